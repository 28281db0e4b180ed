// Whether a file of another program's format holds the puzzle as it is: the file is read back as
// its reader reads it, before anything is written.
#pragma once

#include <string>

#include "formats/file_bytes.h"
#include "model/puzzle_model.h"

namespace qz {

using PuzzleParser = FileStatus (*)(const Bytes&, PuzzleModel&);

// Success when `bytes`, read back with `parse`, give the model's puzzle: the same sizes and, line by
// line, the same blocks, with the colours told apart as the model tells them (the file may give
// them other slots). CannotHold, naming the format by its `extension` and saying why, when the
// model's clues are damaged (a negative length, a block of the background colour or of a colour
// outside the palette, which the format cannot state), when the reader refuses the file (a line
// whose blocks do not fit it), or when it reads other clues.
FileStatus checkFileHoldsPuzzle(const PuzzleModel& model, const Bytes& bytes, PuzzleParser parse,
                                const std::string& extension);

}  // namespace qz
