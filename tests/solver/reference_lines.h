// Slow line algorithms written step by step as the solver's line reasoning was first defined, kept as
// the reference that the fast ones must match exactly.
#pragma once

#include "solver/line.h"

namespace qz::test {

// The odometer over every placement of the blocks between their bounds, intersecting the valid ones.
bool enumerateByOdometer(Line& line, const LineClues& clues);
// The overlap step painting one trial line per accepted start.
bool overlapByTrialLines(Line& line, const LineClues& clues);

}  // namespace qz::test
