// The XML puzzle file of webpbn (.xml), which pbnsolve and many players share: a <puzzleset> whose
// first <puzzle type="grid"> gives named <color>s with characters and RGB, the default and background
// colours, <clues type="columns"> and <clues type="rows"> of <line>s of <count>s, and possibly a
// <solution type="goal"> image.
#pragma once

#include <string>

#include "formats/file_bytes.h"
#include "model/puzzle_model.h"

namespace qz {

// Loads the first puzzle of the set: its clue lists with a picture of UnknownColor, or, when it has no
// clues, its goal image with the clues derived from it. Nothing outside the file is loaded: a DOCTYPE is
// skipped unread, and entities other than XML's own and character references stay as text. Refused,
// with the model untouched and the reason returned: malformed XML, no puzzle, a puzzle that is not a
// grid, a colour whose RGB text is not 3 or 6 hex digits, a colour named but not declared, a count that
// is not a number, a side outside 1..127, more than 16 colours, clues that do not fit their line.
FileStatus parseWebpbnFile(const Bytes& bytes, PuzzleModel& model);
// One puzzle: the background and every colour in use with its RGB, the clues, and the goal image when
// the picture solves the clues. Black-and-white puzzles name their colours "white" and "black".
Bytes serializeWebpbnFile(const PuzzleModel& model);

FileStatus readWebpbnFile(const std::string& path, PuzzleModel& model);
// Writes nothing, and says why, when the file would not read back as the puzzle (damaged clues, a
// line whose blocks do not fit it).
FileStatus writeWebpbnFile(const std::string& path, const PuzzleModel& model);

}  // namespace qz
