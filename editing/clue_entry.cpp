// Typing clue numbers into the ClueArea with the keyboard while editing: letters choose the
// colour, digits type the number of the cell under the cursor, Delete empties it, Tab and the
// arrows move the cursor and keep it in view.
#include <algorithm>
#include <string>

#include "app/main_frame.h"

namespace qz {

using namespace platform;

namespace {

struct ClueCell {
  std::int8_t& number;
  ColorIndex& color;
};

ClueCell cursorCell(MainFrame& frame) {
  PuzzleModel& model = frame.model;
  const int line = frame.clueCursorLine, depth = frame.clueCursorDepth;
  if (frame.clueCursorInColumns) return {model.columnClueCell[line][depth], model.columnClueCellColor[line][depth]};
  return {model.rowClueCell[line][depth], model.rowClueCellColor[line][depth]};
}

// A ClueArea with no rows (or no columns) of cells leaves the cursor on the margin; what would be
// typed there could never be shown, checked or kept.
bool cursorOnClueArea(const MainFrame& frame) {
  const PuzzleModel& model = frame.model;
  const int line = frame.clueCursorLine, depth = frame.clueCursorDepth;
  if (frame.clueCursorInColumns) return line >= 0 && line < model.width && depth >= 0 && depth < model.clueAreaHeight;
  return line >= 0 && line < model.height && depth >= 0 && depth < model.clueAreaWidth;
}

// Everything but the status bar; the next WM_PAINT copies the back buffer.
void repaint(MainFrame& frame) {
  Size client = frame.clientSize();
  frame.invalidate({0, 0, client.width, client.height - StatusBarHeight});
}

void redrawCursorCell(MainFrame& frame) {
  frame.cursorSprite.restore(frame.backBuffer);
  frame.drawCursorClueCell();
  frame.drawClueAreaCursor();
  repaint(frame);
}

// The cursor cell's left and top edges in board coordinates, margin cell and ClueArea included.
Point cursorBoardPosition(const MainFrame& frame) {
  const int caw = frame.model.clueAreaWidth, cah = frame.model.clueAreaHeight;
  const int line = frame.clueCursorLine, depth = frame.clueCursorDepth;
  if (frame.clueCursorInColumns) return {(caw + 1 + line) * frame.cellWidth, (cah - depth) * frame.cellHeight};
  return {(caw - depth) * frame.cellWidth, (cah + 1 + line) * frame.cellHeight};
}

// The view's offset along one axis moves back to show `edge`, or forward so that `edge` is the
// last board coordinate shown over `extent` pixels; the scroll bar follows a changed offset.
void scrollBackTo(std::int32_t& offset, int edge, ScrollBar& bar) {
  if (edge >= offset) return;
  offset = std::max(0, edge);
  bar.setPos(offset);
}
void scrollForwardTo(std::int32_t& offset, int edge, int extent, ScrollBar& bar) {
  if (edge <= offset + extent) return;
  offset = std::max(0, edge - extent);
  bar.setPos(offset);
}

// Scrolls in the arrow's direction just far enough to show the cursor cell with one cell of margin.
void scrollCursorIntoView(MainFrame& frame, int key) {
  const Point c = cursorBoardPosition(frame);
  const Rect visible = frame.visibleBoardRect();
  const int cw = frame.cellWidth, ch = frame.cellHeight;
  switch (key) {
    case VK_LEFT: scrollBackTo(frame.scrollX, c.x - cw, frame.hScrollBar); break;
    case VK_RIGHT: scrollForwardTo(frame.scrollX, c.x + 2 * cw, visible.width(), frame.hScrollBar); break;
    case VK_UP: scrollBackTo(frame.scrollY, c.y - ch, frame.vScrollBar); break;
    case VK_DOWN: scrollForwardTo(frame.scrollY, c.y + 2 * ch, visible.height(), frame.vScrollBar); break;
    default: break;
  }
}

// One cell in the arrow's direction, unless the cursor is at the ClueArea's bound. In the row area
// the depth grows to the left, in the column area upward.
void stepCursor(MainFrame& frame, int key) {
  const PuzzleModel& model = frame.model;
  std::int32_t& line = frame.clueCursorLine;
  std::int32_t& depth = frame.clueCursorDepth;
  if (frame.clueCursorInColumns) {
    switch (key) {
      case VK_LEFT: if (line > 0) --line; break;
      case VK_RIGHT: if (line < model.width - 1) ++line; break;
      case VK_UP: if (depth < model.clueAreaHeight - 1) ++depth; break;
      case VK_DOWN: if (depth > 0) --depth; break;
      default: break;
    }
  } else {
    switch (key) {
      case VK_LEFT: if (depth < model.clueAreaWidth - 1) ++depth; break;
      case VK_RIGHT: if (depth > 0) --depth; break;
      case VK_UP: if (line > 0) --line; break;
      case VK_DOWN: if (line < model.height - 1) ++line; break;
      default: break;
    }
  }
}

void chooseColorByLetter(MainFrame& frame, char letter) {
  const ColorIndex k = frame.model.colorOfLetterKey(letter);
  if (k == 0) return;
  frame.currentColor = k;
  frame.selectPaletteSlot(k - FirstDrawingColor);
  frame.invalidateToolWindows();
  if (!cursorOnClueArea(frame)) return;
  ClueCell cell = cursorCell(frame);
  if (cell.number == 0) return;
  cell.color = k;
  redrawCursorCell(frame);
}

// The new digit becomes the ones and the old ones the tens, so numbers stay below 100. A negative
// number, which only a damaged draft can bring, counts as empty.
void typeDigit(MainFrame& frame, int digit) {
  if (!cursorOnClueArea(frame)) return;
  ClueCell cell = cursorCell(frame);
  int n = std::max(0, int(cell.number)) % 10;
  n = n * 10 + digit;
  cell.number = std::int8_t(n);
  cell.color = n == 0 ? BackgroundColor : frame.currentColor;
  redrawCursorCell(frame);
}

}  // namespace

void MainFrame::drawCursorClueCell() {
  const Point c = cursorCellOrigin();
  const int five = clueCursorLine % 5;
  // The grid groups lines by fives along the picture's edge, not along the depth.
  const int a = clueCursorInColumns && five == 0, r = clueCursorInColumns && five == 4;
  const int b = !clueCursorInColumns && five == 0, d = !clueCursorInColumns && five == 4;
  const Rect inner{c.x + 1 + a, c.y + 1 + b, c.x + cellWidth - r, c.y + cellHeight - d};
  ClueCell cell = cursorCell(*this);
  if (cell.number == 0) {
    backBuffer.fillRect(inner, model.palette[BackgroundColor]);
    return;
  }
  const Color fill = model.palette[cell.color];
  const std::string text = std::to_string(cell.number);
  backBuffer.fillRect(inner, fill);
  backBuffer.setTextColor(contrastTextColor(fill));
  backBuffer.textOut(c.x + (cellWidth - textWidth(text)) / 2 + 1, c.y + (cellHeight - textHeight) / 2 + 1, text);
}

void MainFrame::keepClueCursorInClueArea() {
  const int lines = clueCursorInColumns ? model.width : model.height;
  const int depths = clueCursorInColumns ? model.clueAreaHeight : model.clueAreaWidth;
  clueCursorLine = std::clamp(clueCursorLine, 0, std::max(0, lines - 1));
  clueCursorDepth = std::clamp(clueCursorDepth, 0, std::max(0, depths - 1));
}

Result MainFrame::onKeyDown(const Message& m) {
  if (!editing) return 0;
  int key = m.key();
  if (key >= 'A' && key <= 'Z') {
    chooseColorByLetter(*this, char(key));
    return 0;
  }
  if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) key = '0' + (key - VK_NUMPAD0);
  if (key >= '0' && key <= '9') {
    typeDigit(*this, key - '0');
  } else if (key == VK_DELETE) {
    if (!cursorOnClueArea(*this)) return 0;
    cursorCell(*this).number = 0;
    redrawCursorCell(*this);
  } else if (key == VK_TAB) {
    clueCursorDepth = 0;
    clueCursorLine = 0;
    clueCursorInColumns = !clueCursorInColumns;
    moveClueAreaCursor();
    repaint(*this);
  } else if (key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN) {
    stepCursor(*this, key);
    moveClueAreaCursor();
    scrollCursorIntoView(*this, key);
    repaint(*this);
  }
  return 0;
}

}  // namespace qz
