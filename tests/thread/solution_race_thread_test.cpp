// The race of SAT searches under ThreadSanitizer: every number of searchers gives the same count,
// solutions found before are ruled out in each search, the ones found side by side are counted once
// and all, and a stop returns at once while the searches end on their own copies after the caller's
// data is gone.
#include "check/solution_race.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>

#include "check/background_work.h"
#include "check/set_propagation.h"
#include "random_puzzle.h"
#include "tests/support/test_clock.h"
#include "tests/support/waiting.h"

namespace qz {
namespace {

// The puzzle's clues and the sets propagation leaves, as the search expects them.
struct Prepared {
  explicit Prepared(const PuzzleModel& model)
      : puzzle(CheckPuzzle::fromModel(model)), sets(puzzle.width, puzzle.height, puzzle.valuesInUse) {
    CheckStop none;
    none.restart(std::chrono::milliseconds(0));
    SetPropagation(puzzle, none).run(sets);
  }
  CheckPuzzle puzzle;
  CellSets sets;
};

// Whether the picture has exactly the model's clues.
bool holdsClues(const PuzzleModel& model, const CheckSolution& solution) {
  PuzzleModel drawn = model;
  for (int x = 0; x < solution.width; ++x)
    for (int y = 0; y < solution.height; ++y) drawn.picture[x][y] = solution.at(x, y);
  drawn.deriveCluesFromPicture();
  const CheckPuzzle expected = CheckPuzzle::fromModel(model);
  const CheckPuzzle found = CheckPuzzle::fromModel(drawn);
  for (bool column : {true, false})
    for (int i = 0; i < (column ? model.width : model.height); ++i)
      if (expected.line(column, i).length != found.line(column, i).length ||
          expected.line(column, i).color != found.line(column, i).color)
        return false;
  return true;
}

bool raceUnstopped(const Prepared& prepared, int limit, int searchers, std::vector<CheckSolution>& solutions) {
  CheckStop none;
  none.restart(std::chrono::milliseconds(0));
  return raceSolutionSearches(prepared.puzzle, prepared.sets, limit, SolutionMemoryCeiling, searchers, none,
                              solutions) == RaceEnd::Counted;
}

TEST(SolutionRace, EveryNumberOfSearchersCountsAlike) {
  for (unsigned seed = 1; seed <= 4; ++seed) {
    const auto model = randomPuzzle(14, 0.5, seed);
    const Prepared prepared(*model);
    std::size_t counted = 0;
    for (int searchers = 1; searchers <= MostSearchers; ++searchers) {
      std::vector<CheckSolution> solutions;
      ASSERT_TRUE(raceUnstopped(prepared, 3, searchers, solutions));
      if (searchers == 1) counted = solutions.size();
      EXPECT_EQ(solutions.size(), counted) << "seed " << seed << ", " << searchers << " searchers";
      for (std::size_t i = 0; i < solutions.size(); ++i) {
        EXPECT_TRUE(holdsClues(*model, solutions[i])) << "seed " << seed << ", solution " << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(solutions[i], solutions[j]);
      }
    }
    EXPECT_GE(counted, 1U) << "the puzzle's picture is one solution";
  }
}

TEST(SolutionRace, SolutionsFoundBeforeAreRuledOutInEverySearch) {
  auto model = std::make_unique<PuzzleModel>();
  model->width = model->height = 2;
  model->picture[0][0] = model->picture[1][1] = 2;
  model->picture[0][1] = model->picture[1][0] = BackgroundColor;
  model->deriveCluesFromPicture();  // each line one cell: the two diagonals
  const Prepared prepared(*model);
  for (int searchers = 1; searchers <= MostSearchers; ++searchers) {
    std::vector<CheckSolution> solutions;
    ASSERT_TRUE(raceUnstopped(prepared, 1, searchers, solutions));
    ASSERT_EQ(solutions.size(), 1U);
    ASSERT_TRUE(raceUnstopped(prepared, 3, searchers, solutions));
    ASSERT_EQ(solutions.size(), 2U) << searchers << " searchers: the known one kept, the other found";
    EXPECT_NE(solutions[0], solutions[1]);
  }
}

// One cell in every line of 4 x 4: the 24 permutation pictures. The searches find them side by side and
// share them, so each is counted once, none past the limit, and all 24 under a larger one.
TEST(SolutionRace, SolutionsFoundSideBySideAreCountedOnceAndAll) {
  auto model = std::make_unique<PuzzleModel>();
  model->width = model->height = 4;
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y) model->picture[x][y] = x == y ? 2 : BackgroundColor;
  model->deriveCluesFromPicture();
  const Prepared prepared(*model);
  for (int searchers = 1; searchers <= MostSearchers; ++searchers)
    for (int limit : {5, 24, 100}) {
      std::vector<CheckSolution> solutions;
      ASSERT_TRUE(raceUnstopped(prepared, limit, searchers, solutions));
      ASSERT_EQ(solutions.size(), std::min<std::size_t>(limit, 24)) << searchers << " searchers, limit " << limit;
      for (std::size_t i = 0; i < solutions.size(); ++i) {
        EXPECT_TRUE(holdsClues(*model, solutions[i]));
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(solutions[i], solutions[j]) << i << " and " << j;
      }
    }
}

// One cell in every line of 30 x 30: 30! solutions, far more than a search counts before the stop.
TEST(SolutionRace, AStopReturnsAndTheSearchesEndAfterTheCallersDataIsGone) {
  std::vector<CheckSolution> solutions;
  std::weak_ptr<int> heldWhileSearching;
  {
    auto model = std::make_unique<PuzzleModel>();
    model->width = model->height = 30;
    for (int x = 0; x < 30; ++x)
      for (int y = 0; y < 30; ++y) model->picture[x][y] = x == y ? 2 : BackgroundColor;
    model->deriveCluesFromPicture();
    const auto prepared = std::make_unique<Prepared>(*model);
    // The stop is asked while the race waits on its searches: their caller's look at the clock
    // is held meanwhile (a limit the standing clock never reaches makes it look at every poll).
    test::TestClock clock;
    CheckStop stop(clock.reader());
    stop.restart(std::chrono::hours(1));
    std::atomic<bool> armed = false;
    std::thread stopper([&] {
      clock.holdTheNextReading();
      armed = true;
      EXPECT_TRUE(clock.waitForAHeldReading());
      stop.requestStop();
      clock.resume();
    });
    EXPECT_TRUE(test::waitUntil([&armed] { return armed.load(); }, "the clock holds its next reading"));
    // What the caller hands the searches to hold (a memory budget's admission) is let go when they end.
    auto held = std::make_shared<int>(0);
    heldWhileSearching = held;
    EXPECT_EQ(raceSolutionSearches(prepared->puzzle, prepared->sets, 1000000, SolutionMemoryCeiling, MostSearchers,
                                   stop, solutions, std::move(held)),
              RaceEnd::Stopped);
    stopper.join();
  }
  // The ones found before the stop, each once and each with one cell in every line.
  for (std::size_t i = 0; i < solutions.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(solutions[i], solutions[j]) << i << " and " << j;
    for (int x = 0; x < 30; ++x) {
      int filled = 0;
      for (int y = 0; y < 30; ++y) filled += solutions[i].at(x, y) != BackgroundColor;
      EXPECT_EQ(filled, 1) << "solution " << i << " column " << x;
    }
  }
  waitForBackgroundWork();
  EXPECT_FALSE(backgroundWorkRunning());
  EXPECT_TRUE(heldWhileSearching.expired());
}

}  // namespace
}  // namespace qz
