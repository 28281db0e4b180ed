// What a SAT search holds: the one measure of memory by which the checks are admitted side by side
// (memory_budget.h) and by which a race decides how many searches it can afford (solution_race.h).
#pragma once

#include <cstddef>

#include "check/cell_sets.h"
#include "check/check_puzzle.h"

namespace qz {

// The most one SAT search of the puzzle holds at its peak, its cells narrowed to `sets`, by the
// variables of its clauses (the blocks' starts and the cells' values), which the clauses grow with,
// four to five a variable. Built, the clauses take about 0.6 kB a variable; within the first seconds
// of searching the solver's peak comes at 1.0 to 1.25 kB a variable, and stays (measured one search
// for 15 s on random puzzles of 30 to 127 cells a side, one to four colours, densities 0.3 and 0.5,
// and the same peaks after 60 s: a 127 x 127 one of four colours has 736,000 variables and peaks at
// 706 MB). A search that ends within a second or two holds about half.
std::size_t searchMemory(const CheckPuzzle& puzzle, const CellSets& sets);

}  // namespace qz
