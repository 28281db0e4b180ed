// The draft file (.drf): a puzzle in the middle of editing, with its ClueArea cells one by one.
#pragma once

#include <string>

#include "formats/file_bytes.h"
#include "model/puzzle_model.h"

namespace qz {

// Clears the whole picture, then loads width, height, palette[0..17], the ClueArea depths, the
// ClueArea cells below them and the W x H cells (stored column by column). The clue lists are not
// touched. Refuses (with the reason, model unchanged) a width or height byte outside 1..127 and a file that
// ends before its last field.
FileStatus parseDraftFile(const Bytes& bytes, PuzzleModel& model);
// The depths are stored as their low bytes, and exactly that many cells a line follow them.
Bytes serializeDraftFile(const PuzzleModel& model);

FileStatus readDraftFile(const std::string& path, PuzzleModel& model);
FileStatus writeDraftFile(const std::string& path, const PuzzleModel& model);

}  // namespace qz
