// The deduction steps on one line, each on the lines that show what it decides.
#include <gtest/gtest.h>

#include "line_fixture.h"
#include "solver/line_enumeration.h"
#include "solver/line_steps.h"

namespace qz {
namespace {

using test::ClueList;
using test::lineOf;
using test::textOf;

using LineStep = bool (*)(Line&, const LineClues&);

struct StepCase {
  const char* name;
  LineStep step;
  const char* clues;
  const char* before;
  const char* after;
};

const StepCase kStepCases[] = {
    {"FirstStrokesOneLongBlock", firstStrokesLine, "7a", "??????????", "???aaaa???"},
    {"FirstStrokesNoFreeSpaceSkipsLastSeparator", firstStrokesLine, "3a 1a 4a", "??????????", "aaa???aaa?"},
    {"FirstStrokesTwoBlocksOnlyFirst", firstStrokesLine, "3a 5a", "??????????", "?aa???????"},
    {"OverlapSettlesAFullLine", overlapLine, "3a 1a 4a", "aaa???aaa?", "aaa.a.aaaa"},
    {"OverlapOfOtherColoursTouching", overlapLine, "3a 2b", "?????", "aaabb"},
    {"OverlapNoAcceptedStartChangesNothing", overlapLine, "3a", "?.?.?", "?.?.?"},
    {"GapBetweenBlocks", gapLine, "2a 2a", "?a??????a?", "?a?....?a?"},
    {"CountFillsTheRest", countLine, "1a 2a", "?a??aa???", ".a..aa..."},
    {"CountShortOfTheTotal", countLine, "2a 2a", "?a??aa???", "?a??aa???"},
    {"LeadingEdgeAnchorsFirstBlock", leadingEdgeLine, "3a 2a", "..a???????", "..aaa.????"},
    {"LeadingEdgeShortGapIsBackground", leadingEdgeLine, "3a 2a", "??.???????", "...???????"},
    {"LeadingEdgeGapLongEnough", leadingEdgeLine, "2a 2a", "??.???????", "??.???????"},
    {"LeadingEdgeEndsAtLastBlock", leadingEdgeLine, "2a", ".a???a????", ".aa??a????"},
    {"TrailingEdgeAnchorsLastBlock", trailingEdgeLine, "2a 3a", "???????a..", "????.aaa.."},
    {"TrailingEdgeShortGapIsBackground", trailingEdgeLine, "2a 3a", "???????.??", "???????..."},
    {"EnumerationAgreesOnNothing", agreeOnPlacements, "1a 1b", ".???.", ".???."},
    {"EnumerationWithoutValidPlacement", agreeOnPlacements, "1a", "a.a.a", "a.a.a"},
    {"EnumerationAgreesOnSomeCells", agreeOnPlacements, "2a 1b", "???b.", "?a?b."},
    {"EnumerationBeyondOverlap", agreeOnPlacements, "1a 1a", "?a???a?", ".a...a."},
};

class LineSteps : public testing::TestWithParam<StepCase> {};

TEST_P(LineSteps, DecideTheCellsTheyShould) {
  const StepCase& c = GetParam();
  Line line = lineOf(c.before);
  const bool changed = c.step(line, ClueList(c.clues).clues());
  EXPECT_EQ(textOf(line), c.after);
  EXPECT_EQ(changed, std::string(c.before) != c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineSteps, testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qz
