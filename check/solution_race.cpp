// The race of SAT searches.
#include "check/solution_race.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "check/background_work.h"
#include "check/freed_memory.h"
#include "check/guided_search.h"
#include "check/search_memory.h"
#include "model/thread_safety.h"

namespace qz {

namespace {

// How often the caller looks at its stop while the searches run.
constexpr std::chrono::milliseconds StopPoll(5);

// A search of the race: its solver settings, and whether its first solution is looked for near guesses
// by belief, from which of the guessing turns on. In the order they join: a single search is the first.
// Which guessing turn reaches a solution soon differs from puzzle to puzzle (on random 50 x 50 colour
// puzzles at 0.3, one needs turn 2 and takes 0.6 s with it, tens of seconds from turn 0), so the guided
// searches start at different turns; the plain one decides what guessing does not help. The first two
// complement each other most: measured one search each on random 50 x 50 puzzles (colour at 0.3 seeds
// 1-12, black-and-white at 0.5 and 0.3), these two decide 18 of 20 within 10 s, 16 within 1 s, as all
// four do; the first with the plain one 16 and 14.
struct SearchPlan {
  SolverSettings settings;
  bool guided;
  int firstTurn;
};
constexpr SearchPlan RacedPlans[] = {{SolverSettings::Tuned, true, 0},
                                     {SolverSettings::Defaults, true, 2},
                                     {SolverSettings::Tuned, false, 0},
                                     {SolverSettings::Tuned, true, 1}};
static_assert(std::size(RacedPlans) == MostSearchers);
// A search alone because no second one would fit: its rounds of guesses cost most there, and the turn
// that decides a fixed share of the cells each round has the fewest rounds.
constexpr SearchPlan LargeGridPlan = {SolverSettings::Tuned, true, 1};

long openCells(const CellSets& sets) {
  long open = 0;
  for (int x = 0; x < sets.width(); ++x)
    for (int y = 0; y < sets.height(); ++y) open += !singleValue(sets.at(x, y));
  return open;
}

// What the searches share; each holds it, so it lives as long as the last of them.
struct Race {
  Race(const CheckPuzzle& puzzle, const CellSets& sets, int limit, std::size_t memoryCeiling,
       const std::vector<CheckSolution>& known, int searchers, std::shared_ptr<const void> held)
      : puzzle(puzzle),
        sets(sets),
        limit(limit),
        memoryCeiling(memoryCeiling),
        heldWhileSearching(std::move(held)),
        running(searchers) {
    // A solution holds its packed cells and an entry of the index; each search holds a clause with a
    // literal for every open cell (CaDiCaL keeps a literal and its share of the watches in 8 bytes).
    bytesPerSolution = CheckSolution(puzzle.width, puzzle.height, puzzle.valuesInUse).byteSize() + 64 +
                       std::size_t(searchers) * std::size_t(openCells(sets)) * 8;
    // No search has started yet; the lock costs nothing and keeps the rule without exceptions.
    const MutexLock lock(mutex);
    for (const CheckSolution& solution : known) addFound(solution);
    knownCount = int(found.size());
  }

  // Keeps a solution unless it was found before.
  void addFound(const CheckSolution& solution) QZ_REQUIRES(mutex) {
    const std::size_t key = cellsKey(solution);
    const auto [first, last] = foundByKey.equal_range(key);
    for (auto entry = first; entry != last; ++entry)
      if (found[entry->second] == solution) return;
    foundByKey.emplace(key, found.size());
    found.push_back(solution);
  }
  // The count must end: `limit` solutions found, or their memory at the ceiling.
  bool full() QZ_REQUIRES(mutex) {
    if (int(found.size()) >= limit) return true;
    memoryFull = found.size() * bytesPerSolution >= memoryCeiling;
    return memoryFull;
  }
  // Ends the race with the solutions found.
  void finish() QZ_REQUIRES(mutex) {
    finished = true;
    cancel.requestStop();
  }

  static std::size_t cellsKey(const CheckSolution& solution) { return std::hash<std::string_view>()(solution.bytes()); }

  const CheckPuzzle puzzle;
  const CellSets sets;
  const int limit;
  const std::size_t memoryCeiling;
  const std::shared_ptr<const void> heldWhileSearching;
  std::size_t bytesPerSolution = 0;
  bool memoryFull QZ_GUARDED_BY(mutex) = false;
  int knownCount = 0;  // how many of `found` the caller knew
  // Asked when the race has finished or the caller stopped.
  CheckStop cancel;

  Mutex mutex;
  std::condition_variable ended;
  int running QZ_GUARDED_BY(mutex);
  bool finished QZ_GUARDED_BY(mutex) = false;
  // Every solution found by any search, the known ones first, each once. Each search rules out the others'
  // before its next question, so that two searches that find different solutions first count both: a
  // puzzle with several solutions is told when the quickest two searches have found one each.
  std::vector<CheckSolution> found QZ_GUARDED_BY(mutex);
  std::unordered_multimap<std::size_t, std::size_t> foundByKey QZ_GUARDED_BY(mutex);  // cellsKey -> index in `found`
};

// One search's count, until it has found every solution, the race has `limit` of them, or the race has
// finished otherwise.
void count(Race& race, const SearchPlan& plan) {
  SolutionSearch search(race.puzzle, race.sets, race.cancel, plan.settings);
  if (!search.build()) return;
  std::size_t ruledOut = 0;  // of race.found
  for (;;) {
    {
      const MutexLock lock(race.mutex);
      if (race.finished) return;
      if (race.full()) return race.finish();
      for (; ruledOut < race.found.size(); ++ruledOut) search.exclude(race.found[ruledOut]);
    }
    CheckSolution solution;
    const bool first = int(ruledOut) == race.knownCount;
    const SolutionSearch::Answer answer =
        plan.guided && first ? findGuided(race.puzzle, race.sets, race.cancel, plan.firstTurn, search, solution)
                             : search.next(solution);
    if (answer == SolutionSearch::Answer::Stopped) return;
    const MutexLock lock(race.mutex);
    if (race.finished) return;
    // No more: every solution is among the ones this search ruled out, all of them found.
    if (answer == SolutionSearch::Answer::NoMore) return race.finish();
    race.addFound(solution);
    // Within the same hold of the mutex, so that no other search adds one past the limit.
    if (race.full()) return race.finish();
  }
}

void runSearch(const std::shared_ptr<Race>& race, const SearchPlan& plan) {
  count(*race, plan);
  // The solver's memory is freed by now, but scattered among what this thread's allocator keeps.
  returnFreedMemory();
  const MutexLock lock(race->mutex);
  --race->running;
  race->ended.notify_all();
}

}  // namespace

int suitableSearchers(std::size_t searchBytes, int processors) {
  // Two even on one processor: the first two plans complement each other, so that sharing it decides
  // more than the first plan alone (measured on random 50 x 50 puzzles: 18 of 20 within 10 s against
  // 16, each at about half the speed). More than the processors only slow each other down.
  const std::size_t affordable = RaceMemory / std::max<std::size_t>(1, searchBytes);
  return int(std::clamp<std::size_t>(std::min<std::size_t>(affordable, std::size_t(std::max(processors, 2))), 1,
                                     MostSearchers));
}

RaceEnd raceSolutionSearches(const CheckPuzzle& puzzle, const CellSets& sets, int limit, std::size_t memoryCeiling,
                             int searchers, const CheckStop& stop, std::vector<CheckSolution>& solutions,
                             std::shared_ptr<const void> heldWhileSearching) {
  auto race =
      std::make_shared<Race>(puzzle, sets, limit, memoryCeiling, solutions, searchers, std::move(heldWhileSearching));
  const bool alone = searchers == 1 && suitableSearchers(searchMemory(puzzle, sets), MostSearchers) == 1;
  for (int i = 0; i < searchers; ++i)
    startBackgroundWork([race, plan = alone ? LargeGridPlan : RacedPlans[i]] { runSearch(race, plan); });
  MutexLock lock(race->mutex);
  while (!race->finished && race->running > 0) {
    if (stop.shouldStop()) break;
    race->ended.wait_for(lock.waitable(), StopPoll);
  }
  solutions = race->found;
  if (!race->finished) {
    race->cancel.requestStop();
    return RaceEnd::Stopped;
  }
  return race->memoryFull ? RaceEnd::MemoryFull : RaceEnd::Counted;
}

}  // namespace qz
