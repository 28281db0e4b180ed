// Guesses by belief and the search near them: what a run of guesses leaves, taking rounds back, a
// stop, and the solver's assumptions.
#include "check/guided_search.h"

#include <gtest/gtest.h>

#include "check/decimation.h"
#include "check/set_propagation.h"
#include "check_fixture.h"

namespace qz {
namespace {

struct Prepared {
  explicit Prepared(const PuzzleModel& model)
      : puzzle(CheckPuzzle::fromModel(model)), sets(puzzle.width, puzzle.height, puzzle.valuesInUse) {
    stop.restart(std::chrono::milliseconds(0));
    SetPropagation(puzzle, stop).run(sets);
  }
  CheckPuzzle puzzle;
  CellSets sets;
  CheckStop stop;
};

// A 20 x 20 picture whose clues leave most cells open: many solutions.
std::unique_ptr<PuzzleModel> loosePuzzle() {
  test::TextPicture rows;
  for (int y = 0; y < 20; ++y) {
    std::string row;
    for (int x = 0; x < 20; ++x) row += (x * 7 + y * 5 + x * y) % 3 == 0 ? 'a' : '.';
    rows.push_back(row);
  }
  return test::puzzleOfPicture(rows);
}

bool sameClues(const PuzzleModel& model, const test::TextPicture& picture) {
  return test::clueKey(model) == test::clueKey(picture);
}

// Whatever a run ends with, its rounds begin in order along the trail, and undoing to the first gives
// the sets back as they came; a run that decides everything holds a solution.
TEST(Decimation, ADecidedRunIsASolutionAndItsRoundsCanBeTakenBack) {
  const auto model = loosePuzzle();
  Prepared prepared(*model);
  ASSERT_FALSE(prepared.sets.allDecided());
  int decided = 0;
  for (const DecimationSettings& settings :
       {DecimationSettings{0.05, 1, true}, DecimationSettings{0.02, 3, false}, DecimationSettings{0.01, 2, true}}) {
    CellSets guessed = prepared.sets;
    guessed.startTrail();
    Decimation decimation(prepared.puzzle, prepared.stop, settings);
    const Decimation::End end = decimation.run(guessed);
    ASSERT_NE(end, Decimation::End::Stopped);
    const std::vector<std::size_t>& starts = decimation.roundStarts();
    ASSERT_FALSE(starts.empty());
    for (std::size_t r = 1; r < starts.size(); ++r) EXPECT_LT(starts[r - 1], starts[r]);
    if (end == Decimation::End::Decided) {
      ++decided;
      EXPECT_TRUE(sameClues(*model, test::textOf(decidedPicture(guessed, prepared.puzzle.valuesInUse))));
    }
    guessed.undoTo(starts.front());
    for (int x = 0; x < guessed.width(); ++x)
      for (int y = 0; y < guessed.height(); ++y) ASSERT_EQ(guessed.at(x, y), prepared.sets.at(x, y)) << x << "," << y;
  }
  EXPECT_GE(decided, 1) << "a puzzle this loose is guessed through by some setting";
}

TEST(Decimation, StopsOnAStopAskedBeforeIt) {
  Prepared prepared(*loosePuzzle());
  CellSets guessed = prepared.sets;
  guessed.startTrail();
  prepared.stop.requestStop();
  EXPECT_EQ(Decimation(prepared.puzzle, prepared.stop).run(guessed), Decimation::End::Stopped);
}

TEST(SolutionSearch, AssumptionsHoldForOneQuestionOnly) {
  // Two solutions: a. / .a and .a / a.
  const auto model = test::puzzleOfPicture({"a.", ".a"});
  Prepared prepared(*model);
  SolutionSearch search(prepared.puzzle, prepared.sets, prepared.stop);
  ASSERT_TRUE(search.build());
  CellSets partial = prepared.sets;
  partial.set(0, 0, maskOf(BackgroundColor));
  CheckSolution solution;
  ASSERT_EQ(search.nextAssuming(partial, 1000, solution), SolutionSearch::Answer::Found);
  EXPECT_EQ(test::textOf(solution), (test::TextPicture{".a", "a."}));
  EXPECT_EQ(search.nextAssuming(partial, 1000, solution), SolutionSearch::Answer::NoMore)
      << "the one solution with that cell is blocked";
  ASSERT_EQ(search.next(solution), SolutionSearch::Answer::Found) << "without the assumption the other is left";
  EXPECT_EQ(test::textOf(solution), (test::TextPicture{"a.", ".a"}));
  EXPECT_EQ(search.next(solution), SolutionSearch::Answer::NoMore);
}

// Every first turn finds solutions of the loose puzzle, each with its clues, and none twice.
TEST(GuidedSearch, FindsDistinctSolutionsFromEveryFirstTurn) {
  const auto model = loosePuzzle();
  Prepared prepared(*model);
  for (int firstTurn = 0; firstTurn < 6; ++firstTurn) {
    SolutionSearch search(prepared.puzzle, prepared.sets, prepared.stop);
    ASSERT_TRUE(search.build());
    CheckSolution first;
    CheckSolution second;
    ASSERT_EQ(findGuided(prepared.puzzle, prepared.sets, prepared.stop, firstTurn, search, first),
              SolutionSearch::Answer::Found);
    ASSERT_EQ(findGuided(prepared.puzzle, prepared.sets, prepared.stop, firstTurn, search, second),
              SolutionSearch::Answer::Found);
    EXPECT_TRUE(sameClues(*model, test::textOf(first))) << "turn " << firstTurn;
    EXPECT_TRUE(sameClues(*model, test::textOf(second))) << "turn " << firstTurn;
    EXPECT_NE(first, second);
  }
}

// The guesses never end a search with a verdict of their own: with both solutions of a. / .a ruled
// out, it is the solver that says none is left.
TEST(GuidedSearch, SaysNoMoreOnlyWhenNoSolutionIsLeft) {
  const auto model = test::puzzleOfPicture({"a.", ".a"});
  Prepared prepared(*model);
  SolutionSearch search(prepared.puzzle, prepared.sets, prepared.stop);
  ASSERT_TRUE(search.build());
  CheckSolution solution;
  for (int found = 0; found < 2; ++found)
    ASSERT_EQ(findGuided(prepared.puzzle, prepared.sets, prepared.stop, found, search, solution),
              SolutionSearch::Answer::Found);
  EXPECT_EQ(findGuided(prepared.puzzle, prepared.sets, prepared.stop, 0, search, solution),
            SolutionSearch::Answer::NoMore);
}

}  // namespace
}  // namespace qz
