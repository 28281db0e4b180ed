// The solved picture of a puzzle, as a printed solution shows it: the puzzle's own picture when it
// solves the clues, else its known solution (a file's goal) when that does, else the one solution the
// complete check proves.
#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "check/check_stop.h"
#include "model/puzzle_model.h"

namespace qz {

// How long a printed solution may search before it gives up: the user waits for it.
constexpr std::chrono::milliseconds SolvedPictureTimeLimit{10000};

struct SolvedPicture {
  // Found with `picture`; the others without one. Interrupted: the stop came first (a time limit
  // passed or a stop was asked).
  enum class End { Found, Damaged, Multiple, None, Interrupted };
  End end = End::Interrupted;
  std::unique_ptr<Grid<ColorIndex>> picture;  // picture[x][y], background or a drawing colour
  std::optional<ClueError> damage;            // what damages the clues, for Damaged
};

// Damaged clues are refused before anything else looks at them.
SolvedPicture solvedPicture(const PuzzleModel& model, const CheckStop& stop);

}  // namespace qz
