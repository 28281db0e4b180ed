// Snapping of a dragged tool window.
#include "editing/snapping.h"

namespace qz {

namespace {

void shiftHorizontally(ScreenRect& rect, int by) {
  rect.left += by;
  rect.right += by;
}

void shiftVertically(ScreenRect& rect, int by) {
  rect.top += by;
  rect.bottom += by;
}

bool near(int edge, int line) { return line - SnapDistance < edge && edge < line + SnapDistance; }

// Pulls the edge onto its line, unless the pull accumulated along it exceeds the snap distance: then
// the window goes back to the pointer's course and the pull starts again from zero.
template <typename Shift>
void snapEdge(ScreenRect& rect, int edge, int line, int& accumulated, Shift shift) {
  const int pull = line - edge;
  accumulated += pull;
  shift(rect, pull);
  if (accumulated > SnapDistance || accumulated < -SnapDistance) {
    shift(rect, -accumulated);
    accumulated = 0;
  }
}

}  // namespace

void snapRect(SnapState& state, ScreenRect& rect, const ScreenRect& target) {
  const int e = SnapDistance;
  const bool beside = state.outside;
  // Where each edge of the rectangle snaps: the same edge of the target inside it, the opposite one beside it.
  const int x1 = beside ? target.right : target.left;
  const int x2 = beside ? target.left : target.right;
  const int y1 = beside ? target.bottom : target.top;
  const int y2 = beside ? target.top : target.bottom;

  auto verticalSpan = [&] {
    return beside ? rect.bottom > y2 && rect.top < y1 : rect.top >= y1 - e && rect.bottom <= y2 + e;
  };
  auto horizontalSpan = [&] {
    return beside ? rect.right > x2 && rect.left < x1 : rect.left >= x1 - e && rect.right <= x2 + e;
  };

  if (verticalSpan() && near(rect.left, x1)) snapEdge(rect, rect.left, x1, state.accLeft, shiftHorizontally);
  if (horizontalSpan() && near(rect.top, y1)) snapEdge(rect, rect.top, y1, state.accTop, shiftVertically);
  if (verticalSpan() && near(rect.right, x2)) snapEdge(rect, rect.right, x2, state.accRight, shiftHorizontally);
  if (horizontalSpan() && near(rect.bottom, y2)) snapEdge(rect, rect.bottom, y2, state.accBottom, shiftVertically);
}

}  // namespace qz
