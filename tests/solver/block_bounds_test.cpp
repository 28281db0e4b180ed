// Block bounds and the local placement test.
#include <gtest/gtest.h>

#include "line_fixture.h"
#include "solver/block_bounds.h"

namespace qz {
namespace {

using test::ClueList;
using test::lineOf;

struct BoundsCase {
  const char* name;
  const char* line;
  const char* clues;
  int block;
  int leftmost;
  int rightmost;
};

const BoundsCase kBoundsCases[] = {
    {"SameColourFirstBlock", "??????????", "3a 2a", 0, 0, 4},
    {"SameColourSecondBlock", "??????????", "3a 2a", 1, 4, 8},
    {"OtherColoursTouch", "??????????", "3a 2b", 1, 3, 8},
    {"OtherColoursTouchFromTheRight", "??????????", "3a 2b", 0, 0, 5},
    {"BackgroundPushesFirstBlock", "?.????????", "3a 2a", 1, 6, 8},
    {"LastBlockRightmostIgnoresCells", "??????....", "3a 2a", 1, 4, 8},
    {"FirstBlockLeftmostIsZero", "....??????", "3a 2a", 0, 0, 4},
    {"BoundsMayCross", "aaaaaaaaa.", "3a 2a", 1, 10, 8},
    {"BlocksBeforeDoNotFit", "..........", "3a 2a", 1, 0, 8},
    {"BlocksAfterDoNotFit", "..........", "3a 2a", 0, 0, 0},
    {"FilledCellAfterSameColourBlock", "??a???????", "2a 2a", 1, 4, 8},
};

class BlockBounds : public testing::TestWithParam<BoundsCase> {};

TEST_P(BlockBounds, BoundTheStart) {
  const BoundsCase& c = GetParam();
  const Line line = lineOf(c.line);
  const ClueList clues(c.clues);
  EXPECT_EQ(leftmostStart(line, clues.clues(), c.block), c.leftmost);
  EXPECT_EQ(rightmostStart(line, clues.clues(), c.block), c.rightmost);
}

INSTANTIATE_TEST_SUITE_P(Cases, BlockBounds, testing::ValuesIn(kBoundsCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct PlaceCase {
  const char* name;
  const char* line;
  const char* clues;
  int block;
  int start;
  bool placeable;
};

const PlaceCase kPlaceCases[] = {
    {"OpenLine", "??????????", "3a 2a", 0, 3, true},
    {"FilledBeforeFirstBlock", "?a????????", "3a 2a", 0, 3, false},
    {"FilledAfterLastBlock", "?????????a", "3a 2a", 1, 5, false},
    {"BackgroundInsideSpan", "????.?????", "3a 2a", 0, 3, false},
    {"OtherColourInsideSpan", "???b??????", "3a 2a", 0, 3, false},
    {"OwnColourBeforeWhenPreviousDiffers", "?????a????", "3b 2a", 1, 6, true},
    {"OwnColourBeforeWhenPreviousIsSame", "?????a????", "3a 2a", 1, 6, false},
    {"FilledAfterWhenNextIsSame", "??????a???", "3a 2a", 0, 3, false},
    {"FilledAfterWhenNextDiffers", "??????a???", "3a 2b", 0, 3, true},
    {"SpanPastTheEnd", "??????????", "3a 2a", 1, 9, false},
};

class CanPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(CanPlace, TestsOnlyTheLocalRules) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(canPlace(lineOf(c.line), ClueList(c.clues).clues(), c.block, c.start), c.placeable);
}

INSTANTIATE_TEST_SUITE_P(Cases, CanPlace, testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qz
