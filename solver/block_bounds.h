// Bounds for where a block of a line can start, and the local test of one start.
#pragma once

#include "solver/line.h"

namespace qz {

// leftmostStart and rightmostStart of every block at once, from one greedy packing each: the packing
// for block b is the start of the packing for every later (earlier) block. `left` and `right` hold
// clues.count entries.
void blockBounds(const Line& line, const LineClues& clues, int* left, int* right);

// A start no greater than block b's start in any solution consistent with the line; 0 when the blocks
// before b do not fit. Greedy packing of blocks 0..b-1 to the left.
int leftmostStart(const Line& line, const LineClues& clues, int b);
// A start no smaller than block b's start in any solution; 0 when the blocks after b do not fit.
// Greedy packing of blocks n-1..b+1 to the right.
int rightmostStart(const Line& line, const LineClues& clues, int b);
// Whether block b may start at cell k by local rules only: a necessary condition, not a sufficient one.
bool canPlace(const Line& line, const LineClues& clues, int b, int k);

}  // namespace qz
