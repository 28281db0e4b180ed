// The compact puzzle file (.qze): "qe", sizes and one bit a cell; black and white only.
#pragma once

#include <string>

#include "formats/file_bytes.h"
#include "model/puzzle_model.h"

namespace qz {

// Loads width, height and the W x H cells (bit 1: ColorIndex 2, bit 0: background) and resets the
// palette to the black-and-white defaults. The signature bytes are not looked at. Refuses (with the reason,
// model unchanged) a width or height byte outside 1..127 and a file that ends before its last cell.
FileStatus parseCompactFile(const Bytes& bytes, PuzzleModel& model);
// Every cell that is not background is stored as filled, so colours are lost.
Bytes serializeCompactFile(const PuzzleModel& model);

FileStatus readCompactFile(const std::string& path, PuzzleModel& model);
FileStatus writeCompactFile(const std::string& path, const PuzzleModel& model);

}  // namespace qz
