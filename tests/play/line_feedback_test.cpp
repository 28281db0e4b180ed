// Clue feedback: the state of a line by the exact line computation, and updates of only the touched lines.
#include <gtest/gtest.h>

#include <random>

#include "play/line_feedback.h"
#include "play_fixture.h"

namespace qz {
namespace {

CheckLine lineOfClues(const std::string& text) {
  const test::ClueList list(text);
  CheckLine line;
  line.length = list.length;
  line.color = list.color;
  line.minEnd = list.minEnd;
  return line;
}

struct LineCase {
  const char* name;
  std::string clues;
  std::string cells;
  LineState expected;
};

class LineStateTable : public testing::TestWithParam<LineCase> {};

TEST_P(LineStateTable, StateOfTheLine) {
  const LineCase& c = GetParam();
  const std::vector<ColorIndex> cells = test::cellsOf(c.cells);
  LineSolver solver;
  EXPECT_EQ(lineState(lineOfClues(c.clues), cells.data(), int(cells.size()), solver), c.expected);
}

const std::string Long127 = std::string(127, 'a');
std::string alternating(int length) {
  std::string cells;
  for (int i = 0; i < length; ++i) cells += i % 2 == 0 ? 'a' : '.';
  return cells;
}
std::string ones(int count) {
  std::string clues;
  for (int i = 0; i < count; ++i) clues += "1a ";
  return clues;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineStateTable,
    testing::Values(LineCase{"UnknownCellsThatFit", "3a", "?????", LineState::Open},
                    LineCase{"PartlyFilledThatFits", "3a", "??a??", LineState::Open},
                    LineCase{"EveryCellDecidedAsTheClues", "2a 1a", "aa.a.", LineState::Done},
                    LineCase{"TouchingColoursDone", "1a 1b", ".ab..", LineState::Done},
                    LineCase{"EveryCellDecidedButRunsDiffer", "2a", "a.a..", LineState::Contradicted},
                    LineCase{"MoreFilledThanTheClues", "1a", "?a?a?", LineState::Contradicted},
                    // Counting fails to see these: two filled cells fit a block of 3, but not that far apart.
                    LineCase{"FilledCellsTooFarApart", "3a", "a???a", LineState::Contradicted},
                    LineCase{"SameColourBlocksTouching", "1a 1a", "?aa?", LineState::Contradicted},
                    LineCase{"MarksLeaveNoRoomForTheBlock", "3a", "?.?.?", LineState::Contradicted},
                    LineCase{"ColourTheCluesDoNotName", "2a", "??b??", LineState::Contradicted},
                    LineCase{"FilledAsTheCluesWithUnknownLeft", "2a", "aa???", LineState::Open},
                    LineCase{"NoCluesAllMarked", "", ".....", LineState::Done},
                    LineCase{"NoCluesUnknown", "", "?????", LineState::Open},
                    LineCase{"NoCluesOneFilled", "", "??a??", LineState::Contradicted},
                    LineCase{"LongestLineDone", "127a", Long127, LineState::Done},
                    LineCase{"LongestLineOneMarkWrong", "127a", "." + Long127.substr(1), LineState::Contradicted},
                    LineCase{"LongestLineOfSingleCells", ones(64), alternating(127), LineState::Done},
                    LineCase{"LongestLineOneBlockTooMany", ones(63), alternating(127), LineState::Contradicted}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// A 3 x 3 puzzle: columns 1a, 3a, 1a; rows 1a, 3a, 1a (a plus sign).
test::PlayPuzzle plusPuzzle() { return test::PlayPuzzle(std::vector<std::string>{".a.", "aaa", ".a."}); }

TEST(LineFeedback, UpdateReportsTheLinesWhoseStateChanged) {
  const test::PlayPuzzle puzzle = plusPuzzle();
  PlayerBoard board = puzzle.emptyBoard();
  LineFeedback feedback;
  feedback.recompute(puzzle.clues, board);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(feedback.column(i), LineState::Open);

  // Both top corners filled: row 0 (1a) cannot hold two filled cells; columns 0 and 2 (1a) may still
  // have their block at the top, so they stay open and are not reported.
  const std::vector<CellChange> wrong = setCells(board, std::vector<CellPosition>{{0, 0}, {2, 0}}, 2);
  EXPECT_EQ(feedback.update(puzzle.clues, board, wrong), (std::vector<LineId>{{false, 0}}));
  EXPECT_EQ(feedback.row(0), LineState::Contradicted);
  EXPECT_EQ(feedback.column(0), LineState::Open);

  undoChanges(board, wrong);
  EXPECT_EQ(feedback.update(puzzle.clues, board, wrong), (std::vector<LineId>{{false, 0}}));
  EXPECT_EQ(feedback.row(0), LineState::Open);

  // Row 1 all filled: row 1 is done; the columns stay open.
  const std::vector<CellChange> middle = setCells(board, std::vector<CellPosition>{{0, 1}, {1, 1}, {2, 1}}, 2);
  EXPECT_EQ(feedback.update(puzzle.clues, board, middle), (std::vector<LineId>{{false, 1}}));
  EXPECT_EQ(feedback.row(1), LineState::Done);
  // Marking around column 0's block finishes column 0 only.
  const std::vector<CellChange> marks = setCells(board, std::vector<CellPosition>{{0, 0}, {0, 2}}, BackgroundColor);
  EXPECT_EQ(feedback.update(puzzle.clues, board, marks), (std::vector<LineId>{{true, 0}}));
  EXPECT_EQ(feedback.column(0), LineState::Done);
  EXPECT_EQ(feedback.row(0), LineState::Open);
}

// After any run of changes, the lines updated change by change hold what computing every line gives.
TEST(LineFeedback, UpdatesAgreeWithARecomputationAfterRandomChanges) {
  const std::vector<std::string> picture = {"ab..a", ".bbaa", "a...b", "aab.b"};
  const test::PlayPuzzle puzzle(picture);
  PlayerBoard board = puzzle.emptyBoard();
  LineFeedback updated;
  updated.recompute(puzzle.clues, board);
  std::mt19937 random(7);
  const ColorIndex values[] = {UnknownColor, BackgroundColor, 2, 3};
  int contradicted = 0, done = 0;
  for (int step = 0; step < 400; ++step) {
    // Mostly the picture's own values, so that lines get done as well as contradicted.
    std::vector<PlacedCell> cells;
    const int count = 1 + int(random() % 3);
    for (int i = 0; i < count; ++i) {
      const int x = int(random() % 5), y = int(random() % 4);
      const ColorIndex right = test::cellValue(picture[y][x]);
      cells.push_back({x, y, random() % 4 != 0 ? right : values[random() % 4]});
    }
    const std::vector<CellChange> changes = setCells(board, cells);
    updated.update(puzzle.clues, board, changes);
    LineFeedback fresh;
    fresh.recompute(puzzle.clues, board);
    for (int x = 0; x < 5; ++x) ASSERT_EQ(updated.column(x), fresh.column(x)) << "step " << step;
    for (int y = 0; y < 4; ++y) {
      ASSERT_EQ(updated.row(y), fresh.row(y)) << "step " << step;
      contradicted += fresh.row(y) == LineState::Contradicted;
      done += fresh.row(y) == LineState::Done;
    }
  }
  // The walk went through every kind of state, so the agreement is not only on open lines.
  EXPECT_GT(contradicted, 0);
  EXPECT_GT(done, 0);
}

}  // namespace
}  // namespace qz
