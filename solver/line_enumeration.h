// The cells on which every valid placement of a line's blocks agrees.
#pragma once

#include "solver/line.h"

namespace qz {

// Writes into every undecided cell the value that all valid placements of the blocks give it, and
// returns whether it wrote a cell. A line with no valid placement is left unchanged. A valid placement
// puts the blocks in order, same-coloured neighbours at least one cell apart, and agrees with every
// decided cell; the cells outside the blocks are background.
//
// Equivalent to enumerating every placement and intersecting them, but in O(blocks x length): a forward
// and a backward table say for every block count and cell whether the blocks before (after) can be
// placed there, and each cell collects the values that some valid placement gives it.
bool agreeOnPlacements(Line& line, const LineClues& clues);

}  // namespace qz
