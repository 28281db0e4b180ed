// Painting the picture with the mouse while editing: the left button applies the current tool,
// the right button erases a cell, and a left release on the ClueArea places its cursor.
#include "app/main_frame.h"

namespace qz {

using namespace platform;

namespace {

bool isTool(const MainFrame& frame, ToolId tool) { return frame.currentTool == static_cast<int>(tool); }

// The mouse point in back-buffer pixels relative to the picture's top-left corner.
Point picturePoint(const MainFrame& frame, const Message& m) {
  Point p = m.point(), origin = frame.boardOrigin(), offset = frame.viewOffset();
  return {p.x - origin.x + offset.x, p.y - origin.y + offset.y};
}

bool insidePicture(const MainFrame& frame, Point b) {
  return b.x >= 0 && b.y >= 0 && b.x < frame.model.width * frame.cellWidth && b.y < frame.model.height * frame.cellHeight;
}

PaintTarget paintTarget(MainFrame& frame) {
  return {frame.model, frame.currentColor, [&frame](int column, int row) { frame.drawPictureCell(column, row); }};
}

// Moves the ClueArea cursor to the cell under a release above or left of the picture. Truncation
// toward zero makes the picture's own top row (left column) of pixels count as depth 0.
bool placeClueCursor(MainFrame& frame, Point b) {
  const PuzzleModel& model = frame.model;
  const int cw = frame.cellWidth, ch = frame.cellHeight;
  if (b.x >= 0 && b.y <= 0 && b.x < model.width * cw && b.y > -model.clueAreaHeight * ch) {
    frame.clueCursorInColumns = 1;
    frame.clueCursorLine = b.x / cw;
    frame.clueCursorDepth = -(b.y / ch);
  } else if (b.x <= 0 && b.y >= 0 && b.x > -model.clueAreaWidth * cw && b.y < model.height * ch) {
    frame.clueCursorInColumns = 0;
    frame.clueCursorLine = b.y / ch;
    frame.clueCursorDepth = -(b.x / cw);
  } else {
    return false;
  }
  frame.moveClueAreaCursor();
  return true;
}

}  // namespace

void MainFrame::drawPictureCell(int column, int row) {
  backBuffer.fillRect(pictureCellRect(column, row), model.palette[model.picture[column][row]]);
}

Result MainFrame::onLButtonDown(const Message& m) {
  if (!editing) return 0;
  const Point b = picturePoint(*this, m);
  if (!insidePicture(*this, b)) return 0;
  const int column = b.x / cellWidth, row = b.y / cellHeight;

  // The tests follow one another, so an eyedropper that picks a colour goes on as a pencil.
  if (isTool(*this, ToolId::Eyedropper)) {
    ColorIndex value = model.picture[column][row];
    if (value > BackgroundColor) {
      currentColor = value;
      currentTool = static_cast<int>(ToolId::Pencil);
      selectPaletteSlot(value - FirstDrawingColor);
      invalidateToolWindows();
    }
  }
  if (isTool(*this, ToolId::Pencil)) {
    model.picture[column][row] = currentColor;
    drawPictureCell(column, row);
    dragging = 1;
    lastDragPoint = b;
    setCapture();
    invalidate(visibleBoardRect());
  }
  if (isTool(*this, ToolId::Brush)) {
    stampBrush(paintTarget(*this), brushSize, column, row);
    dragging = 1;
    lastDragPoint = b;
    setCapture();
    invalidate(visibleBoardRect());
  }
  if (isTool(*this, ToolId::Line)) {
    dragging = 1;
    lineAnchor = {column, row};
    setCapture();
    traceLine(paintTarget(*this), lineAnchor, column, row, true);
  }
  if (isTool(*this, ToolId::Fill)) {
    floodFill(paintTarget(*this), column, row);
    invalidate(visibleBoardRect());
  }
  return 0;
}

Result MainFrame::onMouseMove(const Message& m) {
  if (!editing || !dragging) return 0;
  const Point b = picturePoint(*this, m);
  const PaintTarget target = paintTarget(*this);
  if (isTool(*this, ToolId::Pencil) || isTool(*this, ToolId::Brush)) {
    const bool brush = isTool(*this, ToolId::Brush);
    sampleStroke(lastDragPoint.x, lastDragPoint.y, b.x, b.y, cellWidth, cellHeight, [&](int column, int row) {
      if (!target.inside(column, row)) return;
      if (brush) stampBrush(target, brushSize, column, row);
      else target.paintIfDifferent(column, row);
    });
    lastDragPoint = b;
    invalidate(visibleBoardRect());
  } else if (isTool(*this, ToolId::Line)) {
    traceLine(target, lineAnchor, b.x / cellWidth, b.y / cellHeight, true);
    invalidate(visibleBoardRect());
  }
  return 0;
}

Result MainFrame::onLButtonUp(const Message& m) {
  if (!editing) return 0;
  const Point b = picturePoint(*this, m);
  if (isTool(*this, ToolId::Pencil) || isTool(*this, ToolId::Brush)) {
    releaseCapture();
    dragging = 0;
  } else if (isTool(*this, ToolId::Line) && dragging) {
    const CellPoint end{b.x / cellWidth, b.y / cellHeight};
    // Released on the anchor the line is empty; tracing it still takes away any mark a move left
    // behind, so that no preview survives the drag.
    traceLine(paintTarget(*this), lineAnchor, end.column, end.row, false);
    invalidate(visibleBoardRect());
    releaseCapture();
    dragging = 0;
  }
  if (placeClueCursor(*this, b)) invalidate(visibleBoardRect());
  return 0;
}

Result MainFrame::onRButtonUp(const Message& m) {
  if (!editing) return 0;
  const Point b = picturePoint(*this, m);
  if (!insidePicture(*this, b)) return 0;
  const int column = b.x / cellWidth, row = b.y / cellHeight;
  model.picture[column][row] = BackgroundColor;
  drawPictureCell(column, row);
  invalidate(visibleBoardRect());
  return 0;
}

}  // namespace qz
