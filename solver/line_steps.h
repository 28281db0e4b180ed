// The deduction steps on one line. Each returns true when it changed a cell of the line.
#pragma once

#include "solver/line.h"

namespace qz {

// The overlap of the first block, and of the last when the line has three or more blocks, written
// whatever the cells hold. Run once per solve on an all-undecided grid.
bool firstStrokesLine(Line& line, const LineClues& clues);
// For each block in turn, the cells on which every accepted start agrees (block cells, the background
// before the first block and after the last, the separating cells of same-coloured neighbours).
bool overlapLine(Line& line, const LineClues& clues);
// Background between the latest start of block b and the earliest start of block b+1.
bool gapLine(Line& line, const LineClues& clues);
// Every undecided cell becomes background once the filled cells add up to the clue total.
bool countLine(Line& line, const LineClues& clues);
// Anchors blocks from the start of the line while everything before them is decided.
bool leadingEdgeLine(Line& line, const LineClues& clues);
// The mirror of `leadingEdgeLine`, from the end of the line.
bool trailingEdgeLine(Line& line, const LineClues& clues);

}  // namespace qz
