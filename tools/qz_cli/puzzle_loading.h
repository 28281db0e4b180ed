// What the solving subcommands of qz-cli share: loading a puzzle file and writing a picture as text.
#pragma once

#include <optional>
#include <string>

#include "model/puzzle_model.h"

namespace qz::cli {

// Loads a puzzle file into the model by its extension, as Open does: the clues come from a
// parameter file, or are derived from the picture of a colour or compact file. Returns the error
// text, with the reader's reason, on failure.
std::optional<std::string> loadPuzzle(const std::string& path, PuzzleModel& model);

// '.' background, 'a' to 'p' the colours 2 to 17, '?' anything else (an undecided cell).
char cellCharacter(ColorIndex c);

}  // namespace qz::cli
