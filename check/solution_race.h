// Several SAT searches count the solutions of one puzzle at once, each its own way (solver settings,
// guesses first or not; see guided_search.h) and on its own copies, in threads of their own, sharing the
// solutions they find: the count ends when the searches have found `limit` between them or one has found
// that no other is left, and the others are told to stop. The caller waits on its stop for a few
// milliseconds at most: a search still busy in the solver (a large solver can take seconds to notice a stop
// and to free its memory) finishes in the background.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "check/cell_sets.h"
#include "check/check_stop.h"
#include "check/line_encoding.h"
#include "check/solution_search.h"

namespace qz {

// The most searches a race runs: one for each plan of searching.
constexpr int MostSearchers = 4;

// The solver memory the searches of a race may hold between them, each by searchMemory: four race on
// random puzzles up to 50 x 50 of four colours (about 55 MB a search), two or three on 80 x 80 ones,
// one on 100 x 100 colour ones and larger; every corpus puzzle left to a search races four.
constexpr std::size_t RaceMemory = std::size_t(500) << 20;

// How many searches suit a puzzle whose one search holds `searchBytes` (searchMemory) on this many
// processors: one a processor and at least two, up to MostSearchers, as many as fit in RaceMemory
// between them, and always one.
int suitableSearchers(std::size_t searchBytes, int processors);

// How much memory the solutions a count keeps may take by default, with the clause that rules each
// out in every search: a count that would pass it ends there. A 127 x 127 puzzle with
// every cell open raced four ways would pass it at about 500 solutions, one with a hundred cells open
// at about 80,000.
constexpr std::size_t SolutionMemoryCeiling = std::size_t(256) << 20;

// Counted: every solution is found, or `limit` of them. MemoryFull: the solutions found reached the
// memory ceiling first. Stopped: the stop came first.
enum class RaceEnd { Counted, MemoryFull, Stopped };

// Counts up to `limit` solutions, or as many as `memoryCeiling` bytes hold: `solutions` holds the
// ones already found (ruled out in every search) and gets the new ones after them, also those found
// before a stop. `heldWhileSearching` is let go when the last search has ended and given its memory
// back, also after a stop. REQUIRES: 1 <= searchers <= MostSearchers.
RaceEnd raceSolutionSearches(const CheckPuzzle& puzzle, const CellSets& sets, int limit, std::size_t memoryCeiling,
                             int searchers, const CheckStop& stop, std::vector<CheckSolution>& solutions,
                             std::shared_ptr<const void> heldWhileSearching = {});

}  // namespace qz
