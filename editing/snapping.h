// Snapping of a dragged tool window to the board area and to the other tool windows.
#pragma once

namespace qz {

// A whole window's rectangle in screen pixels; right and bottom exclusive.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const ScreenRect&) const = default;
};

constexpr int SnapDistance = 15;

// The pull that snapping has added along each edge of one moving window kind against one target.
// Lives for the whole run and is never reset: a remainder carries into later snaps and drags.
struct SnapState {
  int accLeft = 0;
  int accTop = 0;
  int accRight = 0;
  int accBottom = 0;
  bool outside = false;  // false: dock inside the target; true: dock beside it
};

// Adjusts the proposed rectangle of a dragged window in place: an edge that comes within
// SnapDistance of its snap line jumps onto it, and stays there until the pointer has pulled it more
// than SnapDistance away in total, when the window jumps to where the pointer alone puts it.
void snapRect(SnapState& state, ScreenRect& rect, const ScreenRect& target);

}  // namespace qz
