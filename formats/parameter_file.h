// The parameter file (.qzp): a puzzle's size, palette slots 0..17 and clue lists, and no cells.
#pragma once

#include <string>

#include "formats/file_bytes.h"
#include "model/puzzle_model.h"

namespace qz {

// Loads a parameter file's bytes into the model: width, height, palette[0..17], the clue lists, and a
// picture of UnknownColor everywhere. Refuses, with the reason and the model untouched, a width or
// height outside 1..127 and bytes that end before the last field; trailing bytes are ignored.
// Content that is merely odd (lengths of 0, colours naming empty slots, counts of -1) loads unchanged.
FileStatus parseParameterFile(const Bytes& bytes, PuzzleModel& model);
// The bytes of the model's parameter file: 56 + W + H + 2 x (column blocks + row blocks).
Bytes serializeParameterFile(const PuzzleModel& model);

// Fails when the file cannot be read or is refused by `parseParameterFile`; the model is then unchanged.
FileStatus readParameterFile(const std::string& path, PuzzleModel& model);
// Fails when the file cannot be written; an existing file at `path` then stays as it was.
FileStatus writeParameterFile(const std::string& path, const PuzzleModel& model);

}  // namespace qz
