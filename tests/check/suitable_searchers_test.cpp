// How many SAT searches race: one a processor and at least two, as far as the memory of one search
// allows. What memory allows is a tuning figure; these are the rules that hold whatever it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "check/search_memory.h"
#include "check/solution_race.h"
#include "tests/check/check_fixture.h"

namespace qz {
namespace {

constexpr std::size_t MB = std::size_t(1) << 20;

TEST(SuitableSearchers, StayWithinOneAndMostSearchersAndNeverExceedTheProcessorsPastTwo) {
  for (std::size_t bytes : {std::size_t(0), MB, 100 * MB, RaceMemory / 2, RaceMemory, 100 * RaceMemory})
    for (int processors : {0, 1, 2, 3, 15, 64}) {
      const int searchers = suitableSearchers(bytes, processors);
      EXPECT_GE(searchers, 1) << bytes << " " << processors;
      EXPECT_LE(searchers, std::min(MostSearchers, std::max(processors, 2))) << bytes << " " << processors;
    }
}

// A search that holds next to nothing fits any budget: two race even on one processor (or an unknown
// count), one a processor beyond, up to the most.
TEST(SuitableSearchers, FollowTheProcessorsWhereMemoryIsNoLimit) {
  for (std::size_t bytes : {std::size_t(0), std::size_t(1000)}) {
    EXPECT_EQ(suitableSearchers(bytes, 0), 2);
    EXPECT_EQ(suitableSearchers(bytes, 1), 2);
    EXPECT_EQ(suitableSearchers(bytes, 3), std::min(3, MostSearchers));
    EXPECT_EQ(suitableSearchers(bytes, 64), MostSearchers);
  }
}

// A larger search never gets more searchers, more processors never fewer; and what passes the race's
// memory gets one, or memory would be no rule at all.
TEST(SuitableSearchers, FallAsTheSearchGrowsAndRiseWithTheProcessors) {
  EXPECT_EQ(suitableSearchers(RaceMemory + 1, 64), 1);
  for (int processors : {1, 2, 4, 15}) {
    int before = MostSearchers;
    for (std::size_t bytes = 0; bytes <= 2 * RaceMemory; bytes += RaceMemory / 50) {
      const int searchers = suitableSearchers(bytes, processors);
      EXPECT_LE(searchers, before) << bytes << " bytes, " << processors << " processors";
      before = searchers;
    }
  }
  for (std::size_t bytes : {std::size_t(0), RaceMemory / 3, RaceMemory}) {
    int before = 1;
    for (int processors = 0; processors <= 16; ++processors) {
      const int searchers = suitableSearchers(bytes, processors);
      EXPECT_GE(searchers, before) << bytes << " bytes, " << processors << " processors";
      before = searchers;
    }
  }
}

// What a search holds falls as the cells are decided, to nothing when all are; the largest colour
// grids leave room for one search, small ones for every one the processors allow.
TEST(SearchMemory, FallsAsCellsAreDecidedAndDecidesTheRace) {
  const auto large = test::randomThirdColouredPuzzle(127, 4, 7);
  const CheckPuzzle puzzle = CheckPuzzle::fromModel(*large);
  CellSets sets(puzzle.width, puzzle.height, puzzle.valuesInUse);
  const std::size_t unknown = searchMemory(puzzle, sets);
  EXPECT_EQ(suitableSearchers(unknown, 64), 1);
  for (int x = 0; x < puzzle.width / 2; ++x)
    for (int y = 0; y < puzzle.height; ++y) sets.set(x, y, maskOf(large->picture[x][y]));
  const std::size_t half = searchMemory(puzzle, sets);
  EXPECT_LT(half, unknown);
  for (int x = puzzle.width / 2; x < puzzle.width; ++x)
    for (int y = 0; y < puzzle.height; ++y) sets.set(x, y, maskOf(large->picture[x][y]));
  EXPECT_EQ(searchMemory(puzzle, sets), 0u);

  const auto small = test::randomThirdColouredPuzzle(20, 2, 7);
  const CheckPuzzle smallPuzzle = CheckPuzzle::fromModel(*small);
  EXPECT_EQ(suitableSearchers(searchMemory(smallPuzzle, CellSets(20, 20, smallPuzzle.valuesInUse)), 64), MostSearchers);
}

}  // namespace
}  // namespace qz
