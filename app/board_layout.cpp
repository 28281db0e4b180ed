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
  scrollX = scrollY = 0;
  hScrollBar.setPos(0);
  vScrollBar.setPos(0);
  boardWidth = cellWidth * (model.width + model.clueAreaWidth + 2);
  boardHeight = cellHeight * (model.height + model.clueAreaHeight + 2);
  hScrollBar.setRange(0, boardWidth);
  vScrollBar.setRange(0, boardHeight);
  // The caller redraws the board into the new bitmap right away.
  backBuffer.resize(std::max(boardWidth, screenWidth), std::max(boardHeight, screenHeight));
  postMessage(WM_SIZE, SIZE_RESTORED, 0);
}

Result MainFrame::onSize(const Message&) {
  Size client = clientSize();
  const int wc = client.width, hc = client.height, bar = ScrollBarThickness;
  const int barsTop = hc - bar - StatusBar::Height;
  scrollX = scrollY = 0;
  hScrollBar.move(Rect::fromSize(0, barsTop, wc - bar, bar));
  vScrollBar.move(Rect::fromSize(wc - bar, 0, bar, barsTop));
  cornerBox.move(Rect::fromSize(wc - bar, barsTop, bar, bar));
  hScrollBar.show(true);
  vScrollBar.show(true);
  cornerBox.show(true);
  hScrollPage = vScrollPage = 0;

  bool horizontal = needsHScrollBar(), vertical = needsVScrollBar();
  if (!horizontal) hScrollBar.show(false);
  if (!vertical) vScrollBar.show(false);
  if (!(horizontal && vertical)) cornerBox.show(false);
  if (vertical && !horizontal) {
    vScrollBar.move(Rect::fromSize(wc - bar, 0, bar, hc - StatusBar::Height));
    vScrollPage = hc - StatusBar::Height;
  } else if (horizontal && !vertical) {
    hScrollBar.move(Rect::fromSize(0, barsTop, wc, bar));
    hScrollPage = wc;
  } else if (horizontal && vertical) {
    vScrollPage = barsTop;
    hScrollPage = wc - bar;
  }
  hScrollBar.setPage(hScrollPage + 1);
  vScrollBar.setPage(vScrollPage + 1);
  status.followResize();
  return 0;
}

void MainFrame::scrollView(int code, int thumbPos, std::int32_t& offset, int cell, int board, int page,
                           ScrollBar& bar) {
  int step = 0;
  switch (code) {
    case SB_LINELEFT: step = -cell; break;
    case SB_LINERIGHT: step = cell; break;
    case SB_PAGELEFT: step = -3 * cell; break;
    case SB_PAGERIGHT: step = 3 * cell; break;
    case SB_THUMBTRACK: step = thumbPos - offset; break;
    default: break;
  }
  // A step past either end is dropped, not shortened: only the thumb reaches the last pixels.
  int moved = offset + step;
  if (moved >= 0 && moved <= board - page) offset = moved;
  bar.setPos(offset);
  repaintBoard();
}

void MainFrame::scrollHorizontallyTo(int x) {
  scrollX = x;
  hScrollBar.setPos(x);
}

void MainFrame::scrollVerticallyTo(int y) {
  scrollY = y;
  vScrollBar.setPos(y);
}

void MainFrame::repaintBoard() {
  Size client = clientSize();
  invalidate({0, 0, client.width, client.height - StatusBar::Height});
}

Result MainFrame::onHScroll(const Message& m) {
  scrollView(m.scrollCode(), m.scrollPos(), scrollX, cellWidth, boardWidth, hScrollPage, hScrollBar);
  return 0;
}

Result MainFrame::onVScroll(const Message& m) {
  scrollView(m.scrollCode(), m.scrollPos(), scrollY, cellHeight, boardHeight, vScrollPage, vScrollBar);
  return 0;
}

Result MainFrame::onMouseWheel(const Message& m) {
  const bool horizontal = m.message == WM_MOUSEHWHEEL || (m.wheelKeys() & MK_SHIFT) != 0;
  // Counted towards the bottom or the right: a vertical turn away from the user scrolls up (or
  // left, with Shift), a horizontal turn to the right scrolls right.
  std::int32_t& turned = horizontal ? wheelTurnedRight : wheelTurnedDown;
  turned += m.message == WM_MOUSEHWHEEL ? m.wheelDelta() : -m.wheelDelta();
  // A fine wheel's parts of a notch add up until they make a whole one.
  const int notches = turned / WHEEL_DELTA;
  turned -= notches * WHEEL_DELTA;
  const int code = notches > 0 ? SB_LINEDOWN : SB_LINEUP;
  for (int step = 0; step < WheelStepsPerNotch * std::abs(notches); ++step)
    sendMessage(horizontal ? WM_HSCROLL : WM_VSCROLL, WParam(code));
  return 0;
}

}  // namespace qz
