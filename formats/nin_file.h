// The .nin puzzle file of Jakub Wilk's nonogram solver (read only): "W H", then the clue numbers of
// the H rows and the W columns, one line each, separated by spaces. Black-and-white.
#pragma once

#include <string>

#include "formats/file_bytes.h"
#include "model/puzzle_model.h"

namespace qz {

// Lines starting with '#' are comments wherever they stand; lines after the last clue line are ignored.
// Loads the puzzle as its clue lists, with the black-and-white palette and a picture of UnknownColor.
// Refused, with the model untouched and the reason returned: no size line, a size outside 1..127, too
// few clue lines, a word that is not a number, clues that do not fit their line.
FileStatus parseNinFile(const Bytes& bytes, PuzzleModel& model);
FileStatus readNinFile(const std::string& path, PuzzleModel& model);

}  // namespace qz
