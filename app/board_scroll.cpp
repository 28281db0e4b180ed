// The scroll bars' layout and the view's moves along them.
#include "app/board_scroll.h"

#include "platform/messages.h"

namespace qz {

using namespace platform;

void BoardScroll::create(Window& parent, Size client, Size board) {
  const int wc = client.width, hc = client.height, bar = ScrollBarThickness;
  horizontalBar.create(parent, ScrollBar::Orientation::Horizontal, {0, hc - bar, wc - bar, hc}, HScrollBarId);
  horizontalBar.setRange(0, board.width);
  horizontalBar.setPage(board.width);
  verticalBar.create(parent, ScrollBar::Orientation::Vertical, {wc - bar, 0, wc, hc - bar}, VScrollBarId);
  verticalBar.setRange(0, board.height);
  verticalBar.setPage(board.height);
  cornerBox.create(parent, "", {wc - bar, hc - bar, wc, hc}, CornerBoxId);
  cornerBox.enable(false);
  cornerBox.show(false);
  horizontalBar.show(false);
  verticalBar.show(false);
}

void BoardScroll::restart(Size board) {
  x_ = y_ = 0;
  horizontalBar.setPos(0);
  verticalBar.setPos(0);
  horizontalBar.setRange(0, board.width);
  verticalBar.setRange(0, board.height);
}

void BoardScroll::layOut(Size client, bool horizontal, bool vertical) {
  const int wc = client.width, hc = client.height, bar = ScrollBarThickness;
  const int barsTop = hc - bar - StatusBar::Height;
  x_ = y_ = 0;
  horizontalBar.move(Rect::fromSize(0, barsTop, wc - bar, bar));
  verticalBar.move(Rect::fromSize(wc - bar, 0, bar, barsTop));
  cornerBox.move(Rect::fromSize(wc - bar, barsTop, bar, bar));
  horizontalBar.show(true);
  verticalBar.show(true);
  cornerBox.show(true);
  hPage_ = vPage_ = 0;

  if (!horizontal) horizontalBar.show(false);
  if (!vertical) verticalBar.show(false);
  if (!(horizontal && vertical)) cornerBox.show(false);
  if (vertical && !horizontal) {
    verticalBar.move(Rect::fromSize(wc - bar, 0, bar, hc - StatusBar::Height));
    vPage_ = hc - StatusBar::Height;
  } else if (horizontal && !vertical) {
    horizontalBar.move(Rect::fromSize(0, barsTop, wc, bar));
    hPage_ = wc;
  } else if (horizontal && vertical) {
    vPage_ = barsTop;
    hPage_ = wc - bar;
  }
  horizontalBar.setPage(hPage_ + 1);
  verticalBar.setPage(vPage_ + 1);
}

void BoardScroll::scrollAlong(int code, int thumbPos, int& offset, int cell, int board, int page, ScrollBar& bar) {
  int step = 0;
  switch (code) {
    case SB_LINELEFT: step = -cell; break;
    case SB_LINERIGHT: step = cell; break;
    case SB_PAGELEFT: step = -3 * cell; break;
    case SB_PAGERIGHT: step = 3 * cell; break;
    case SB_THUMBTRACK: step = thumbPos - offset; break;
    default: break;
  }
  // Only the thumb reaches the last pixels.
  const int moved = offset + step;
  if (moved >= 0 && moved <= board - page) offset = moved;
  bar.setPos(offset);
}

void BoardScroll::scrollHorizontally(int code, int thumbPos, int cell, int board) {
  scrollAlong(code, thumbPos, x_, cell, board, hPage_, horizontalBar);
}

void BoardScroll::scrollVertically(int code, int thumbPos, int cell, int board) {
  scrollAlong(code, thumbPos, y_, cell, board, vPage_, verticalBar);
}

void BoardScroll::moveHorizontallyTo(int x) {
  x_ = x;
  horizontalBar.setPos(x);
}

void BoardScroll::moveVerticallyTo(int y) {
  y_ = y;
  verticalBar.setPos(y);
}

int BoardScroll::wheelNotches(bool horizontal, int turnTowardsEnd) {
  int& turned = horizontal ? wheelTurnedRight_ : wheelTurnedDown_;
  turned += turnTowardsEnd;
  const int notches = turned / WHEEL_DELTA;
  turned -= notches * WHEEL_DELTA;
  return notches;
}

}  // namespace qz
