// The colour puzzle file (.qzc): sizes, palette slots 0..17 and one ColorIndex byte a cell, row by row.
#pragma once

#include <string>

#include "formats/file_bytes.h"
#include "model/puzzle_model.h"

namespace qz {

// Loads width, height, palette[0..17] and the W x H cells; nothing else changes. Refuses (with the reason,
// model unchanged) a width or height byte outside 1..127 and a file that ends before its last cell.
// Bytes after the last cell are ignored; cell values load unchanged.
FileStatus parseColorFile(const Bytes& bytes, PuzzleModel& model);
Bytes serializeColorFile(const PuzzleModel& model);

// Fails when the file cannot be read or is refused by parseColorFile; the model is then unchanged.
FileStatus readColorFile(const std::string& path, PuzzleModel& model);
// Fails when the file cannot be written; whatever was at `path` is then left as it was.
FileStatus writeColorFile(const std::string& path, const PuzzleModel& model);

}  // namespace qz
