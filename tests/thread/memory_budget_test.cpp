// The memory budget of checks side by side, with a small budget given: what fits runs at once, what
// does not waits for a release, and what alone exceeds the budget waits for everything and runs alone.
#include "check/memory_budget.h"

#include <gtest/gtest.h>

#include <atomic>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/check/check_fixture.h"
#include "tests/support/waiting.h"

namespace qz {
namespace {

TEST(MemoryBudget, WorkThatDoesNotFitWaitsForARelease) {
  MemoryBudget budget(100);
  std::optional<MemoryBudget::Admission> first(std::in_place, budget, 60);
  {
    const MemoryBudget::Admission fits(budget, 40);
    EXPECT_FALSE(fits.alone());
  }
  std::atomic<bool> secondAdmitted = false;
  std::thread second([&] {
    const MemoryBudget::Admission admission(budget, 60);
    EXPECT_FALSE(admission.alone());
    secondAdmitted = true;
  });
  ASSERT_TRUE(test::waitUntil([&] { return budget.waiting() == 1; }, "the second waits"));
  EXPECT_FALSE(secondAdmitted);
  first.reset();
  second.join();
  EXPECT_TRUE(secondAdmitted);
  EXPECT_EQ(budget.waiting(), 0);
}

TEST(MemoryBudget, WorkAboveTheBudgetRunsAloneAndOthersWaitForIt) {
  MemoryBudget budget(100);
  std::optional<MemoryBudget::Admission> small(std::in_place, budget, 10);
  std::atomic<bool> largeAdmitted = false;
  std::optional<MemoryBudget::Admission> large;
  std::thread largeThread([&] {
    large.emplace(budget, 250);
    largeAdmitted = true;
  });
  ASSERT_TRUE(test::waitUntil([&] { return budget.waiting() == 1; }, "the large one waits for the small one"));
  EXPECT_FALSE(largeAdmitted);
  small.reset();
  largeThread.join();
  ASSERT_TRUE(large && large->alone());

  std::atomic<bool> nextAdmitted = false;
  std::thread next([&] {
    const MemoryBudget::Admission admission(budget, 10);
    nextAdmitted = true;
  });
  ASSERT_TRUE(test::waitUntil([&] { return budget.waiting() == 1; }, "a small one waits for the large one"));
  EXPECT_FALSE(nextAdmitted);
  large.reset();
  next.join();
  EXPECT_TRUE(nextAdmitted);
}

// Work that would fit never passes work that waits before it: neither one waiting for a release nor
// one waiting to run alone is starved by a stream of small admissions.
TEST(MemoryBudget, AdmissionsEnterInTheOrderTheyCame) {
  for (const std::size_t waitingBytes : {std::size_t(95), std::size_t(250)}) {
    SCOPED_TRACE(waitingBytes);
    MemoryBudget budget(100);
    std::optional<MemoryBudget::Admission> first(std::in_place, budget, 10);
    std::atomic<int> entered = 0;
    std::atomic<int> earlierTurn = 0;
    std::atomic<int> laterTurn = 0;
    std::atomic<bool> releaseEarlier = false;
    std::thread earlier([&] {
      const MemoryBudget::Admission admission(budget, waitingBytes);
      earlierTurn = ++entered;
      EXPECT_TRUE(test::waitUntil([&] { return releaseEarlier.load(); }, "the earlier one is let go"));
    });
    ASSERT_TRUE(test::waitUntil([&] { return budget.waiting() == 1; }, "the earlier one waits"));
    // It fits beside the first, but not beside the earlier one: so the two enter one after the other,
    // and the order their counts show is the admissions' own.
    std::thread later([&] {
      const MemoryBudget::Admission admission(budget, 10);
      laterTurn = ++entered;
    });
    ASSERT_TRUE(test::waitUntil([&] { return budget.waiting() == 2; }, "the later one queues, though it fits"));
    EXPECT_EQ(laterTurn, 0);
    first.reset();
    ASSERT_TRUE(test::waitUntil([&] { return earlierTurn != 0; }, "the earlier one enters first"));
    releaseEarlier = true;
    earlier.join();
    later.join();
    EXPECT_EQ(earlierTurn, 1);
    EXPECT_EQ(laterTurn, 2);
    EXPECT_EQ(budget.waiting(), 0);
  }
}

TEST(MemoryBudget, TheEstimateGrowsWithTheCellsAndColoursLeftToDecide) {
  const auto small = test::puzzleOfPicture({"a.", ".a"});
  auto wide = test::puzzleOfPicture(std::vector<std::string>(40, std::string(40, '.')));
  for (int i = 0; i < 40; ++i) wide->picture[i][(i * 7) % 40] = 2;
  wide->deriveCluesFromPicture();
  auto colours = test::puzzleOfPicture(std::vector<std::string>(40, std::string(40, '.')));
  for (int i = 0; i < 40; ++i) colours->picture[i][(i * 7) % 40] = ColorIndex(2 + i % 3);
  colours->deriveCluesFromPicture();
  EXPECT_LT(estimateCheckMemory(*small), estimateCheckMemory(*wide));
  EXPECT_LT(estimateCheckMemory(*wide), estimateCheckMemory(*colours));
  EXPECT_GT(defaultMemoryBudget(), 0u);
}

// Over random pictures, a third of the cells coloured: more cells or more colours never lower the
// estimate, and the largest of four colours needs many times the smallest.
TEST(MemoryBudget, TheEstimateRisesWithTheSizeAndTheColours) {
  auto estimate = [](int size, int colours) {
    return estimateCheckMemory(*test::randomThirdColouredPuzzle(size, colours, unsigned(size * 10 + colours)));
  };
  const int sizes[] = {10, 30, 60, 90, 127};
  std::size_t table[std::size(sizes)][4];
  for (std::size_t s = 0; s < std::size(sizes); ++s)
    for (int colours = 1; colours <= 4; ++colours) table[s][colours - 1] = estimate(sizes[s], colours);
  for (std::size_t s = 0; s < std::size(sizes); ++s)
    for (int c = 0; c < 4; ++c) {
      if (s > 0) EXPECT_LE(table[s - 1][c], table[s][c]) << sizes[s] << " cells a side, " << c + 1 << " colours";
      if (c > 0) EXPECT_LE(table[s][c - 1], table[s][c]) << sizes[s] << " cells a side, " << c + 1 << " colours";
    }
  EXPECT_LT(table[0][0] * 20, table[std::size(sizes) - 1][3]);
  EXPECT_LT(table[std::size(sizes) - 1][0], table[std::size(sizes) - 1][3]);
}

}  // namespace
}  // namespace qz
