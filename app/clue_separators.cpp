// The grid lines between clue cells: mid grey where both cells are dark, so that their white
// numbers do not run together ("13 18" read as "1318"), black everywhere else.
#include "app/main_frame.h"
#include "model/contrast_color.h"

namespace qz {

using namespace platform;

namespace {

constexpr Color DarkCellSeparatorColor = rgb(128, 128, 128);

}  // namespace

bool MainFrame::darkClueCell(bool inColumns, int line, int depth, bool editView) const {
  const int lines = inColumns ? model.width : model.height;
  const int depths = inColumns ? model.clueAreaHeight : model.clueAreaWidth;
  if (line < 0 || line >= lines || depth < 0 || depth >= depths) return false;
  ColorIndex color = 0;
  if (editView) {
    const std::int8_t number = inColumns ? model.columnClueCell[line][depth] : model.rowClueCell[line][depth];
    if (number == 0) return false;
    color = inColumns ? model.columnClueCellColor[line][depth] : model.rowClueCellColor[line][depth];
  } else {
    // The clue list is laid out with its last block next to the picture.
    const std::int8_t count = inColumns ? model.columnClueCount[line] : model.rowClueCount[line];
    if (depth >= count) return false;
    const int block = count - 1 - depth;
    color = inColumns ? model.columnClueColor[line][block] : model.rowClueColor[line][block];
  }
  return contrastTextColor(model.palette[color]) == rgb(255, 255, 255);
}

void MainFrame::drawClueCellEdges(bool inColumns, int line, int depth, bool editView) {
  const int lines = inColumns ? model.width : model.height;
  const int depths = inColumns ? model.clueAreaHeight : model.clueAreaWidth;
  if (line < 0 || line >= lines || depth < 0 || depth >= depths) return;
  const Point o = boardOrigin();
  const int cw = board.cellWidth, ch = board.cellHeight;
  const bool self = darkClueCell(inColumns, line, depth, editView);
  auto edge = [&](int neighbourLine, int neighbourDepth, const Rect& r) {
    const bool grey = self && darkClueCell(inColumns, neighbourLine, neighbourDepth, editView);
    board.backBuffer.fillRect(r, grey ? DarkCellSeparatorColor : GridColor);
  };
  // Lines across the picture's edge are three pixels wide at every fifth one; lines along the
  // depth are one pixel. Each edge runs along the cell's inside, the crossings stay black.
  const int five = line % 5, wide = five == 0 ? 1 : 0, last = five == 4 ? 1 : 0;
  if (inColumns) {
    const int left = o.x + line * cw, top = o.y - (depth + 1) * ch;
    if (line > 0) edge(line - 1, depth, {left - wide, top + 1, left + 1 + wide, top + ch});
    if (depth + 1 < model.clueAreaHeight) edge(line, depth + 1, {left + 1 + wide, top, left + cw - last, top + 1});
    const int nextLeft = left + cw, nextWide = (line + 1) % 5 == 0 ? 1 : 0;
    if (line + 1 < model.width)
      edge(line + 1, depth, {nextLeft - nextWide, top + 1, nextLeft + 1 + nextWide, top + ch});
    if (depth > 0) edge(line, depth - 1, {left + 1 + wide, top + ch, left + cw - last, top + ch + 1});
  } else {
    const int left = o.x - (depth + 1) * cw, top = o.y + line * ch;
    if (line > 0) edge(line - 1, depth, {left + 1, top - wide, left + cw, top + 1 + wide});
    if (depth + 1 < model.clueAreaWidth) edge(line, depth + 1, {left, top + 1 + wide, left + 1, top + ch - last});
    const int nextTop = top + ch, nextWide = (line + 1) % 5 == 0 ? 1 : 0;
    if (line + 1 < model.height)
      edge(line + 1, depth, {left + 1, nextTop - nextWide, left + cw, nextTop + 1 + nextWide});
    if (depth > 0) edge(line, depth - 1, {left + cw, top + 1 + wide, left + cw + 1, top + ch - last});
  }
}

void MainFrame::drawClueSeparators(bool editView) {
  for (int x = 0; x < model.width; ++x)
    for (int d = 0; d < model.clueAreaHeight; ++d)
      if (darkClueCell(true, x, d, editView)) drawClueCellEdges(true, x, d, editView);
  for (int y = 0; y < model.height; ++y)
    for (int d = 0; d < model.clueAreaWidth; ++d)
      if (darkClueCell(false, y, d, editView)) drawClueCellEdges(false, y, d, editView);
}

}  // namespace qz
