// Puzzle files chosen by extension, read and completed as Open does, written as Save As does.
#pragma once

#include <optional>
#include <string>

#include "formats/bitmap_import.h"
#include "model/puzzle_model.h"

namespace qz {

// Qz's own formats, then those of other nonogram programs (webpbn XML, .non, .nin) and the printable SVG.
enum class PuzzleFormat { Color, Compact, Parameter, Draft, Bitmap, Xml, Non, Nin, Svg };

// The format named by the text after the last dot of the file name, compared case-sensitively
// ("qzc", "qze", "qzp", "drf", "bmp", "xml", "non", "nin", "svg"); nothing for any other name,
// "X.QZE" included.
std::optional<PuzzleFormat> formatOfPath(const std::string& path);

// Reads the file and completes the model as Open and Open draft do: clues derived from the picture
// for a colour or compact file, the ClueArea fitted to the clue lists for a parameter file, nothing
// more for a draft. Fails, with the model unchanged and the cause, when the file cannot be read or is
// refused. A bitmap is not read here: it needs importPuzzleFromBitmap's chooser. The formats of other
// programs bring their clue lists with a picture of UnknownColor, or their picture with the clues
// derived from it. An SVG is never read.
FileStatus readPuzzleFile(const std::string& path, PuzzleFormat format, PuzzleModel& model);

// Writes the model in the format; fails, with the file at `path` as it was, when the system refuses
// or the format cannot hold the puzzle (a colour puzzle as .non). A bitmap and a .nin are never
// written; an SVG is the printable puzzle without its solution.
FileStatus writePuzzleFile(const std::string& path, PuzzleFormat format, const PuzzleModel& model);

// Import BMP: the bitmap's palette and picture, then the clues derived from it.
bool importPuzzleFromBitmap(const std::string& path, PuzzleModel& model, const BackgroundChooser& chooseBackground,
                            const MessageReporter& report);

}  // namespace qz
