// Prefix counts over one line's cells.
#include "solver/line.h"

#include <algorithm>
#include <cassert>

namespace qz {

Line::Line(const ColorIndex* cells, int length) : length_(std::clamp(length, 0, MaxLineLength)) {
  std::copy(cells, cells + length_, cells_.begin());
}

void Line::set(int i, ColorIndex value) {
  assert(i >= 0 && i < length_);
  if (cells_[i] == value) return;
  cells_[i] = value;
  stale_ = true;
}

void Line::refresh() const {
  if (!stale_) return;
  for (int i = 0; i < length_; ++i) {
    decidedBefore_[i + 1] = decidedBefore_[i] + (cells_[i] != UnknownColor);
    filledBefore_[i + 1] = filledBefore_[i] + (cells_[i] >= FirstDrawingColor);
  }
  valuesCounted_ = 0;
  stale_ = false;
}

int Line::countOf(ColorIndex value, int from, int to) const {
  if (value >= ColorSlots) {
    int count = 0;
    for (int i = from; i < to; ++i) count += cells_[i] == value;
    return count;
  }
  auto& before = valueBefore_[value];
  if (!(valuesCounted_ & 1u << value)) {
    for (int i = 0; i < length_; ++i) before[i + 1] = before[i] + (cells_[i] == value);
    valuesCounted_ |= 1u << value;
  }
  return before[to] - before[from];
}

int Line::conflicts(int from, int to, ColorIndex color) const {
  if (to <= from) return 0;
  refresh();
  const int outside = std::max(0, std::min(to, 0) - from) + std::max(0, to - std::max(from, length_));
  const int a = std::clamp(from, 0, length_);
  const int b = std::clamp(to, 0, length_);
  const int decided = decidedBefore_[b] - decidedBefore_[a];
  const int same = color == UnknownColor ? 0 : countOf(color, a, b);
  return outside + decided - same;
}

int Line::filledIn(int from, int to) const {
  refresh();
  const int a = std::clamp(from, 0, length_);
  const int b = std::clamp(to, 0, length_);
  return b > a ? filledBefore_[b] - filledBefore_[a] : 0;
}

bool Line::allDecided() const {
  refresh();
  return decidedBefore_[length_] == length_;
}

}  // namespace qz
