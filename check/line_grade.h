// Whether Solve's line reasoning alone decides a puzzle: the grade of a unique puzzle.
#pragma once

#include <optional>

#include "check/check_stop.h"
#include "model/puzzle_model.h"

namespace qz {

// Runs the engine of Solve > Start to its fixpoint; nullopt when stopped first. The engine polls the
// check's stop before every line, as it polls Solve > Stop.
std::optional<bool> lineReasoningSolves(const PuzzleModel& model, const CheckStop& stop);

}  // namespace qz
