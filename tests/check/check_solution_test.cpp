// Packed solutions: every value of the puzzle's values reads back where it was set, across the words.
#include <gtest/gtest.h>

#include <random>

#include "check/check_solution.h"

namespace qz {
namespace {

TEST(CheckSolution, EveryCellReadsBackTheValueSetThere) {
  const CellMask blackAndWhite = maskOf(BackgroundColor) | maskOf(2);
  const CellMask three = maskOf(BackgroundColor) | maskOf(5) | maskOf(17);
  CellMask all = 0;
  for (int v = BackgroundColor; v <= LastDrawingColor; ++v) all |= maskOf(ColorIndex(v));
  std::mt19937 random(3);
  for (const CellMask values : {blackAndWhite, three, all}) {
    std::vector<ColorIndex> choices;
    for (int v = BackgroundColor; v <= LastDrawingColor; ++v)
      if (values & maskOf(ColorIndex(v))) choices.push_back(ColorIndex(v));
    // 13 x 11 cells: five-bit cells straddle word boundaries.
    CheckSolution solution(13, 11, values);
    std::vector<ColorIndex> expected(13 * 11);
    for (int pass = 0; pass < 2; ++pass)  // set twice, so that a second value overwrites the first
      for (ColorIndex& cell : expected) {
        cell = choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
        solution.setCell(int(&cell - expected.data()), cell);
      }
    for (int x = 0; x < 13; ++x)
      for (int y = 0; y < 11; ++y) ASSERT_EQ(solution.at(x, y), expected[x * 11 + y]) << values << " " << x << "," << y;
    CheckSolution other = solution;
    EXPECT_EQ(other, solution);
    other.setCell(0, expected[0] == choices[0] ? choices[1] : choices[0]);
    EXPECT_NE(other, solution);
  }
}

TEST(CheckSolution, AOneValuePuzzleHoldsNoBits) {
  CheckSolution empty(127, 127, maskOf(BackgroundColor));
  EXPECT_EQ(empty.at(126, 126), BackgroundColor);
  EXPECT_EQ(empty.byteSize(), sizeof(CheckSolution));
}

}  // namespace
}  // namespace qz
