// Solved detection: the filled cells, unknown taken as background, against every clue.
#include <gtest/gtest.h>

#include "play/solved_board.h"
#include "play_fixture.h"

namespace qz {
namespace {

struct SolvedCase {
  const char* name;
  std::vector<std::string> board;
  bool solved;
};

class SolvedTable : public testing::TestWithParam<SolvedCase> {};

// Made from the picture "a..a" / ".a.a" / "..bb"; its clues have a second solution, columns 0 and 1 of
// rows 0 and 1 swapped.
TEST_P(SolvedTable, BoardAgainstTheClues) {
  const test::PlayPuzzle puzzle(std::vector<std::string>{"a..a", ".a.a", "..bb"});
  EXPECT_EQ(boardSolvesClues(puzzle.clues, test::boardOf(GetParam().board)), GetParam().solved);
}

INSTANTIATE_TEST_SUITE_P(Boards, SolvedTable,
                         testing::Values(SolvedCase{"TheStoredPicture", {"a..a", ".a.a", "..bb"}, true},
                                         SolvedCase{"AnotherPictureWithTheSameClues", {".a.a", "a..a", "..bb"}, true},
                                         SolvedCase{"UnknownCellsCountAsBackground", {"a??a", "?a?a", "??bb"}, true},
                                         SolvedCase{"NothingDecided", {"????", "????", "????"}, false},
                                         SolvedCase{"OneCellMissing", {"a..a", ".a.a", "..b?"}, false},
                                         SolvedCase{"OneCellTooMany", {"a..a", ".a.a", ".abb"}, false},
                                         SolvedCase{"RightRunsInTheWrongColour", {"a..a", ".a.a", "..aa"}, false},
                                         SolvedCase{"RowsRightColumnsWrong", {"a..a", "a..a", "..bb"}, false}),
                         [](const testing::TestParamInfo<SolvedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qz
