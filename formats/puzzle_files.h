// Puzzle files chosen by extension, read and completed as Open does, written as Save As does.
#pragma once

#include <optional>
#include <string>

#include "formats/bitmap_import.h"
#include "model/puzzle_model.h"

namespace qz {

enum class PuzzleFormat { Color, Compact, Parameter, Draft, Bitmap };

// The format named by the text after the last dot of the file name, compared case-sensitively
// ("qzc", "qze", "qzp", "drf", "bmp"); nothing for any other name, "X.QZE" included.
std::optional<PuzzleFormat> formatOfPath(const std::string& path);

// Reads the file and completes the model as Open and Open draft do: clues derived from the picture
// for a colour or compact file, the ClueArea fitted to the clue lists for a parameter file, nothing
// more for a draft. False, with the model unchanged, when the file cannot be read or is refused.
// A bitmap is not read here: it needs importPuzzleFromBitmap's chooser.
bool readPuzzleFile(const std::string& path, PuzzleFormat format, PuzzleModel& model);

// Writes the model in the format; false, with the file at `path` as it was, when that fails.
// A bitmap is never written.
bool writePuzzleFile(const std::string& path, PuzzleFormat format, const PuzzleModel& model);

// Import BMP: the bitmap's palette and picture, then the clues derived from it.
bool importPuzzleFromBitmap(const std::string& path, PuzzleModel& model, const BackgroundChooser& chooseBackground,
                            const MessageReporter& report);

}  // namespace qz
