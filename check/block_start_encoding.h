// A line's clauses by the starts of its blocks: each block's start as an integer in order encoding
// ("block j starts at or before cell p"), the blocks kept in order and apart, and each cell's value
// tied to the blocks that may cover it. Unit propagation on it moves the blocks' bounds as line
// reasoning does.
#pragma once

#include "check/check_puzzle.h"
#include "check/line_encoding.h"

namespace qz {

// cellValue[i][v]: the literal of "cell i of the line has value v". REQUIRES: the masks are those
// the line computation left, so every cell allows some placement of the clues. One order variable
// stands for each start the masks allow (a start they rule out shares the variable of the one before
// it), and no variable for "block j covers cell i": the clauses that move the bounds of the blocks
// around a coloured cell already ask a block to cover it.
void encodeBlockStarts(const CheckLine& line, const CellMask* masks, const int* const* cellValue, int length,
                       ClauseSink& sink);

// How many order variables `encodeBlockStarts` makes for the line: the starts the masks allow but the
// latest of each block. The clauses grow with them, so a search's memory does (see search_memory.h).
long startVariables(const CheckLine& line, const CellMask* masks, int length);

}  // namespace qz
