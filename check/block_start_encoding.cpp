// The block-start clauses of a line.
#include "check/block_start_encoding.h"

#include <vector>

namespace qz {

namespace {

// Block j may start at p by the masks alone: its cells allow its colour, the cells either side
// allow something else.
bool startFits(const CheckLine& line, int j, int p, const CellMask* masks, int length) {
  const CellMask colour = maskOf(line.color[j]);
  const int end = p + line.length[j];
  if (p < 0 || end > length) return false;
  for (int i = p; i < end; ++i)
    if (!(masks[i] & colour)) return false;
  return (p == 0 || (masks[p - 1] & ~colour)) && (end == length || (masks[end] & ~colour));
}

// The order literals of one block: at(p) is "the block starts at or before p".
struct BlockStart {
  int first = 0;                // earliest start
  int last = -1;                // latest start
  std::vector<int> atOrBefore;  // for first..last-1; at last it is true

  int at(int p) const {
    if (p < first) return ClauseSink::False;
    if (p >= last) return ClauseSink::True;
    return atOrBefore[p - first];
  }
};

// The cells from block j to block j + 1's start: its length and the gap same colours need.
int distanceToNext(const CheckLine& line, int j) {
  return line.length[j] + (line.color[j + 1] == line.color[j] ? 1 : 0);
}

// Each block's earliest and latest start that fit the masks and leave room for the others.
std::vector<BlockStart> startRanges(const CheckLine& line, const CellMask* masks, int length) {
  const int count = line.count();
  std::vector<BlockStart> blocks(count);
  int earliest = 0;
  for (int j = 0; j < count; ++j) {
    int p = earliest;
    while (p + line.length[j] <= length && !startFits(line, j, p, masks, length)) ++p;
    blocks[j].first = p;
    if (j + 1 < count) earliest = p + distanceToNext(line, j);
  }
  int latest = length - (count > 0 ? line.length[count - 1] : 0);
  for (int j = count - 1; j >= 0; --j) {
    int p = latest;
    while (p >= blocks[j].first && !startFits(line, j, p, masks, length)) --p;
    blocks[j].last = p;
    if (j > 0) latest = p - distanceToNext(line, j - 1);
  }
  return blocks;
}

// Redundant clauses that make a coloured cell move the bounds of the blocks around it: with the
// cell of colour v, when blocks 0..k-1 all end before it, the first block of colour v from k on
// starts by it; when block k starts after it, the last block of colour v before k ends at it or later.
// Only the strongest of each are made: the first kind where block k - 1 has colour v (or k is 0), the
// second where block k has it (or k is the count); unit propagation along the blocks' order gives the
// others, and with blocks k - 1 and k both of colour v the two clauses are one.
void encodeCoveringBlockBounds(const CheckLine& line, const std::vector<BlockStart>& blocks, const CellMask* masks,
                               const int* const* cellValue, int length, ClauseSink& sink) {
  const int count = line.count();
  auto endedBefore = [&](int k, int i) { return k == 0 ? ClauseSink::True : blocks[k - 1].at(i - line.length[k - 1]); };
  auto startsBy = [&](int k, int i) { return k >= count ? ClauseSink::False : blocks[k].at(i); };
  for (int i = 0; i < length; ++i)
    forEachValue(masks[i], [&](ColorIndex v) {
      if (v == BackgroundColor) return;
      int previous = -1;
      for (int k = 0; k <= count; ++k) {
        const bool afterColour = k == 0 || line.color[k - 1] == v;
        const bool atColour = k == count || line.color[k] == v;
        int next = k;
        while (next < count && line.color[next] != v) ++next;
        if (afterColour) sink.add({-cellValue[i][v], -endedBefore(k, i), startsBy(next, i)});
        if (atColour && !(next == k && previous == k - 1))
          sink.add(
              {-cellValue[i][v], startsBy(k, i), previous < 0 ? ClauseSink::False : -endedBefore(previous + 1, i)});
        if (k < count && line.color[k] == v) previous = k;
      }
    });
}

}  // namespace

void encodeBlockStarts(const CheckLine& line, const CellMask* masks, const int* const* cellValue, int length,
                       ClauseSink& sink) {
  std::vector<BlockStart> blocks = startRanges(line, masks, length);
  for (int j = 0; j < line.count(); ++j) {
    BlockStart& block = blocks[j];
    if (block.first > block.last) {
      sink.add(std::vector<int>{});  // no placement: the puzzle has no solution
      return;
    }
    for (int p = block.first; p < block.last; ++p) {
      const bool fits = startFits(line, j, p, masks, length);
      // A start the masks rule out: at or before p means at or before p - 1, the same variable.
      block.atOrBefore.push_back(!fits ? block.at(p - 1) : sink.newVariable());
    }
    for (int p = block.first; p < block.last; ++p)
      if (block.at(p) != block.at(p + 1)) sink.add({-block.at(p), block.at(p + 1)});
    if (j == 0) continue;
    // Block j starting at or before p puts block j - 1 at or before p minus the distance.
    const int distance = distanceToNext(line, j - 1);
    for (int p = block.first; p <= block.last; ++p)
      if (p == block.first || block.at(p) != block.at(p - 1)) sink.add({-block.at(p), blocks[j - 1].at(p - distance)});
  }
  encodeCoveringBlockBounds(line, blocks, masks, cellValue, length, sink);
  // A block covering a cell gives it its colour: starts by i and not by i - length.
  for (int j = 0; j < line.count(); ++j)
    for (int i = blocks[j].first; i < blocks[j].last + line.length[j]; ++i)
      sink.add({-blocks[j].at(i), blocks[j].at(i - line.length[j]), cellValue[i][line.color[j]]});
}

long startVariables(const CheckLine& line, const CellMask* masks, int length) {
  long variables = 0;
  const std::vector<BlockStart> blocks = startRanges(line, masks, length);
  for (int j = 0; j < line.count(); ++j)
    for (int p = blocks[j].first; p < blocks[j].last; ++p) variables += startFits(line, j, p, masks, length);
  return variables;
}

}  // namespace qz
