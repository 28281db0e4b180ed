// Block bounds and the placement test.
#include "solver/block_bounds.h"

namespace qz {

int leftmostStart(const Line& line, const LineClues& clues, int b) {
  if (b <= 0) return 0;
  const int length = line.length();
  int i = 0;
  int j = 0;
  for (;;) {
    if (j > length - clues.length[i]) return 0;
    const int end = j + clues.length[i];
    const bool blocked =
        line.conflicts(j, end, clues.color[i]) > 0 ||
        (i > 0 && j > 0 && clues.color[i] == clues.color[i - 1] && line.filled(j - 1)) ||
        (i < clues.count - 1 && end < length && clues.color[i] == clues.color[i + 1] && line.filled(end));
    if (blocked) {
      ++j;
      continue;
    }
    j = end + (i < clues.count - 1 ? clues.gap(i, i + 1) : 0);
    if (++i >= b) return j;
  }
}

int rightmostStart(const Line& line, const LineClues& clues, int b) {
  const int last = clues.count - 1;
  int s = line.length() - clues.length[last];
  if (b >= last) return s;
  int i = last;
  for (;;) {
    if (s < 0) return 0;
    const int end = s + clues.length[i];
    const bool blocked = line.conflicts(s, end, clues.color[i]) > 0 ||
                         (i > 0 && s > 0 && clues.color[i] == clues.color[i - 1] && line.filled(s - 1)) ||
                         (i < last && clues.color[i] == clues.color[i + 1] && line.filled(end));
    if (blocked) {
      --s;
      continue;
    }
    s -= clues.length[i - 1] + clues.gap(i - 1, i);
    if (--i <= b) return s;
  }
}

bool canPlace(const Line& line, const LineClues& clues, int b, int k) {
  const int end = k + clues.length[b];
  const int last = clues.count - 1;
  if (line.conflicts(k, end, clues.color[b]) > 0) return false;
  if (b >= 1 && clues.color[b] == clues.color[b - 1] && k > 0 && line.filled(k - 1)) return false;
  if (b == 0 && k > 0 && line.filledIn(0, k) > 0) return false;
  if (b < last && clues.color[b] == clues.color[b + 1] && line.filled(end)) return false;
  if (b == last && end < line.length() && line.filledIn(end, line.length()) > 0) return false;
  return true;
}

}  // namespace qz
