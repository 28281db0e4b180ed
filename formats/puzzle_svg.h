// The printable picture of a puzzle as SVG: its name as the title, the clue numbers as the board shows
// them and an empty grid, or the grid filled with the solved picture.
#pragma once

#include <string>

#include "formats/file_status.h"
#include "model/puzzle_model.h"

namespace qz {

// The SVG text. Each clue number sits in a cell of its colour, written in the colour's contrast colour;
// a puzzle whose clues are all of colour 2 is printed as black numbers on white. The grid has a heavier
// line every fifth line and round the picture. With a `solution` (solution[x][y], every cell background
// or a drawing colour) its cells are filled: the palette's colours, black for a black-and-white puzzle.
// The title may be any bytes: it is escaped, and every byte that is not well-formed UTF-8 and every
// character XML 1.0 does not allow (control characters, U+FFFE, U+FFFF) becomes U+FFFD.
std::string puzzleSvg(const PuzzleModel& model, const std::string& title, const Grid<ColorIndex>* solution = nullptr);

// The title of a printed file: its name without the folders and the extension ("duck" for "/a/duck.svg").
std::string printTitleOfPath(const std::string& path);

// Writes puzzleSvg with the title of `path`; on failure the file at `path` stays as it was.
FileStatus writePuzzleSvg(const std::string& path, const PuzzleModel& model,
                          const Grid<ColorIndex>* solution = nullptr);

}  // namespace qz
