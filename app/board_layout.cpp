// How the client area is shared between the board, the scroll bars, the corner box and the status
// bar, and how the board scrolls.
#include <algorithm>
#include <cstdlib>

#include "app/main_frame.h"

namespace qz {

using namespace platform;

// Both tests leave room for both bars and the status bar, whether the other bar shows or not.
bool MainFrame::needsHScrollBar() const { return boardWidth >= clientSize().width - ScrollBarThickness; }
bool MainFrame::needsVScrollBar() const {
  return boardHeight >= clientSize().height - ScrollBarThickness - StatusBar::Height;
}

Rect MainFrame::visibleBoardRect() const {
  Size client = clientSize();
  bool horizontal = needsHScrollBar(), vertical = needsVScrollBar();
  return {0, 0, vertical ? client.width - ScrollBarThickness : client.width,
          horizontal ? client.height - ScrollBarThickness - StatusBar::Height : client.height - StatusBar::Height};
}

void MainFrame::resetLayout() {
  boardWidth = cellWidth * (model.width + model.clueAreaWidth + 2);
  boardHeight = cellHeight * (model.height + model.clueAreaHeight + 2);
  scroll.restart({boardWidth, boardHeight});
  // The caller redraws the board into the new bitmap right away.
  backBuffer.resize(std::max(boardWidth, screenWidth), std::max(boardHeight, screenHeight));
  postMessage(WM_SIZE, SIZE_RESTORED, 0);
}

Result MainFrame::onSize(const Message&) {
  scroll.layOut(clientSize(), needsHScrollBar(), needsVScrollBar());
  status.followResize();
  return 0;
}

void MainFrame::scrollHorizontallyTo(int x) { scroll.moveHorizontallyTo(x); }
void MainFrame::scrollVerticallyTo(int y) { scroll.moveVerticallyTo(y); }

void MainFrame::repaintBoard() {
  Size client = clientSize();
  invalidate({0, 0, client.width, client.height - StatusBar::Height});
}

Result MainFrame::onHScroll(const Message& m) {
  scroll.scrollHorizontally(m.scrollCode(), m.scrollPos(), cellWidth, boardWidth);
  repaintBoard();
  return 0;
}

Result MainFrame::onVScroll(const Message& m) {
  scroll.scrollVertically(m.scrollCode(), m.scrollPos(), cellHeight, boardHeight);
  repaintBoard();
  return 0;
}

Result MainFrame::onMouseWheel(const Message& m) {
  const bool horizontal = m.message == WM_MOUSEHWHEEL || (m.wheelKeys() & MK_SHIFT) != 0;
  // Counted towards the bottom or the right: a vertical turn away from the user scrolls up (or
  // left, with Shift), a horizontal turn to the right scrolls right.
  const int notches = scroll.wheelNotches(horizontal, m.message == WM_MOUSEHWHEEL ? m.wheelDelta() : -m.wheelDelta());
  const int code = notches > 0 ? SB_LINEDOWN : SB_LINEUP;
  for (int step = 0; step < WheelStepsPerNotch * std::abs(notches); ++step)
    sendMessage(horizontal ? WM_HSCROLL : WM_VSCROLL, WParam(code));
  return 0;
}

}  // namespace qz
