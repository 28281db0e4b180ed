// The parameter file (.qzp): a puzzle's size, palette slots 0..17 and clue lists, and no cells.
#pragma once

#include <string>

#include "formats/file_bytes.h"
#include "model/puzzle_model.h"

namespace qz {

// Loads a parameter file's bytes into the model: width, height, palette[0..17], the clue lists, and a
// picture of UnknownColor everywhere. Returns false and leaves the model untouched when the width or
// height is outside 1..127 or the bytes end before the last field; trailing bytes are ignored.
// Content that is merely odd (lengths of 0, colours naming empty slots, counts of -1) loads unchanged.
bool parseParameterFile(const Bytes& bytes, PuzzleModel& model);
// The bytes of the model's parameter file: 56 + W + H + 2 x (column blocks + row blocks).
Bytes serializeParameterFile(const PuzzleModel& model);

// False when the file cannot be read or is refused by `parseParameterFile`; the model is then unchanged.
bool readParameterFile(const std::string& path, PuzzleModel& model);
// False when the file cannot be written; an existing file at `path` then stays as it was.
bool writeParameterFile(const std::string& path, const PuzzleModel& model);

}  // namespace qz
