// How many SAT searches race: one a processor and at least two, as far as the open cells' solver
// memory allows. What memory allows is a tuning figure; these are the rules that hold whatever it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

#include "check/solution_race.h"

namespace qz {
namespace {

const CellMask BlackAndWhite = maskOf(BackgroundColor) | maskOf(FirstDrawingColor);
const CellMask FourColours = BlackAndWhite | maskOf(3) | maskOf(4) | maskOf(5);
const CellMask Decided = maskOf(BackgroundColor);

TEST(SuitableSearchers, StayWithinOneAndMostSearchersAndNeverExceedTheProcessorsPastTwo) {
  for (int size : {1, 10, 50, 100, 127})
    for (CellMask open : {Decided, BlackAndWhite, FourColours})
      for (int processors : {0, 1, 2, 3, 15, 64}) {
        const int searchers = suitableSearchers(CellSets(size, size, open), processors);
        EXPECT_GE(searchers, 1) << size << " " << int(open) << " " << processors;
        EXPECT_LE(searchers, std::min(MostSearchers, std::max(processors, 2)))
            << size << " " << int(open) << " " << processors;
      }
}

// Decided cells cost no solver memory, and a small grid fits any budget: two race even on one
// processor (or an unknown count), one a processor beyond, up to the most.
TEST(SuitableSearchers, FollowTheProcessorsWhereMemoryIsNoLimit) {
  for (const CellSets& sets : {CellSets(127, 127, Decided), CellSets(2, 2, BlackAndWhite)}) {
    EXPECT_EQ(suitableSearchers(sets, 0), 2);
    EXPECT_EQ(suitableSearchers(sets, 1), 2);
    EXPECT_EQ(suitableSearchers(sets, 3), std::min(3, MostSearchers));
    EXPECT_EQ(suitableSearchers(sets, 64), MostSearchers);
  }
}

// More open values never get more searchers, more processors never fewer; and the largest grids
// get fewer than the processors would allow, or memory would be no rule at all.
TEST(SuitableSearchers, FallAsTheOpenValuesGrowAndRiseWithTheProcessors) {
  EXPECT_LT(suitableSearchers(CellSets(127, 127, FourColours), 64), MostSearchers);
  std::vector<std::pair<int, CellSets>> grids;  // by their open values, fewest first
  for (CellMask open : {BlackAndWhite, FourColours})
    for (int size = 1; size <= 127; size += 6)
      grids.emplace_back(size * size * std::popcount(open), CellSets(size, size, open));
  std::stable_sort(grids.begin(), grids.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (int processors : {1, 2, 4, 15}) {
    int before = MostSearchers;
    for (const auto& [openValues, sets] : grids) {
      const int searchers = suitableSearchers(sets, processors);
      EXPECT_LE(searchers, before) << openValues << " open values, " << processors << " processors";
      before = searchers;
    }
  }
  for (int size : {10, 60, 127}) {
    int before = 1;
    for (int processors = 0; processors <= 16; ++processors) {
      const int searchers = suitableSearchers(CellSets(size, size, FourColours), processors);
      EXPECT_GE(searchers, before) << size << " x " << size << ", " << processors << " processors";
      before = searchers;
    }
  }
}

}  // namespace
}  // namespace qz
