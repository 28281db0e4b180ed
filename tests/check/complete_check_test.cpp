// The complete check against a brute force over every small picture, and its verdicts, grades and counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "check_fixture.h"

namespace qz {
namespace {

using test::TextPicture;

// Groups the pictures by their clues; for each group of the shard checks the puzzle of its first
// picture: unique exactly when the group has one picture, and every solution found one of the group.
// depthFirstBudget: 0 leaves everything to the SAT search, 1 hands it over after the first choice
// with the solutions found so far, the default decides small puzzles by itself. searchers: the SAT
// searches raced (one keeps the thousands of checks quick; 0 races as many as the machine suits).
void expectEveryGroupDecided(const std::vector<TextPicture>& pictures, long depthFirstBudget, int searchers = 1,
                             int shard = 0, int shards = 1) {
  std::map<std::string, std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < pictures.size(); ++i) groups[test::clueKey(pictures[i])].push_back(i);
  PuzzleModel model;
  model.loadDefaultPalette(PuzzleType::Colour);
  int failures = 0;
  int group = 0;
  for (const auto& [key, members] : groups) {
    if (group++ % shards != shard) continue;
    const TextPicture& first = pictures[members[0]];
    model.width = std::int8_t(first[0].size());
    model.height = std::int8_t(first.size());
    for (int y = 0; y < model.height; ++y)
      for (int x = 0; x < model.width; ++x) model.picture[x][y] = test::cellValue(first[y][x]);
    model.deriveCluesFromPicture();
    CheckOptions verdictOnly;
    verdictOnly.grade = false;  // graded by the tests below; Solve's run would double the time here
    verdictOnly.depthFirstBudget = depthFirstBudget;
    verdictOnly.searchers = searchers;
    const CheckResult result = test::checkWithoutLimit(model, verdictOnly);
    const CheckVerdict expected = members.size() == 1 ? CheckVerdict::Unique : CheckVerdict::Multiple;
    bool right = result.verdict == expected && result.solutions.size() == std::min<std::size_t>(members.size(), 2);
    for (std::size_t s = 0; right && s < result.solutions.size(); ++s)
      right = test::clueKey(test::textOf(result.solutions[s])) == key;
    if (right && result.solutions.size() == 2) right = !(result.solutions[0] == result.solutions[1]);
    if (!right && ++failures <= 5)
      ADD_FAILURE() << "clues " << key << ": " << members.size() << " pictures, budget " << depthFirstBudget
                    << ", searchers " << searchers;
  }
}

// One part of a sweep over every picture of a size: the groups of clues dealt round the shards, so
// that the sweep's parts run side by side and none takes long.
struct Sweep {
  std::string name;
  int width, height, colours;
  long depthFirstBudget;
  int searchers;
  int shard, shards;
};

class BruteForceSweep : public testing::TestWithParam<Sweep> {};

TEST_P(BruteForceSweep, AgreesOnEveryPuzzle) {
  const Sweep& sweep = GetParam();
  expectEveryGroupDecided(test::everyPicture(sweep.width, sweep.height, sweep.colours), sweep.depthFirstBudget,
                          sweep.searchers, sweep.shard, sweep.shards);
}

// The budgets by name: the SAT search alone, its hand-over after one choice, and the default.
const std::pair<const char*, long> Budgets[] = {
    {"SearchAlone", 0L}, {"HandedOverAfterOneChoice", 1L}, {"DepthFirstFirst", CheckOptions{}.depthFirstBudget}};

std::vector<Sweep> shardsOf(const std::string& name, int width, int height, int colours, long budget, int searchers,
                            int shards) {
  std::vector<Sweep> sweeps;
  sweeps.reserve(shards);
  for (int shard = 0; shard < shards; ++shard)
    sweeps.push_back({name + "_" + std::to_string(shard + 1) + "of" + std::to_string(shards), width, height, colours,
                      budget, searchers, shard, shards});
  return sweeps;
}

std::vector<Sweep> everySweep() {
  std::vector<Sweep> sweeps;
  auto add = [&sweeps](std::vector<Sweep> more) { sweeps.insert(sweeps.end(), more.begin(), more.end()); };
  add(shardsOf(std::string("FourByFourBlackAndWhite_") + Budgets[0].first, 4, 4, 1, Budgets[0].second, 1, 6));
  add(shardsOf(std::string("FourByFourBlackAndWhite_") + Budgets[2].first, 4, 4, 1, Budgets[2].second, 1, 3));
  for (const auto& [budgetName, budget] : Budgets) {
    add(shardsOf(std::string("ThreeByThreeTwoColours_") + budgetName, 3, 3, 2, budget, 1, 2));
    add(shardsOf(std::string("FourByTwoTwoColours_") + budgetName, 4, 2, 2, budget, 1, 1));
  }
  add(shardsOf("ThreeByThreeTwoColours_SearchAloneRaced", 3, 3, 2, 0, 0, 2));
  return sweeps;
}

INSTANTIATE_TEST_SUITE_P(EveryPicture, BruteForceSweep, testing::ValuesIn(everySweep()),
                         [](const testing::TestParamInfo<Sweep>& info) { return info.param.name; });

// A clue one longer or one shorter than the picture's: mostly no solution, sometimes others.
TEST(CompleteCheck, ACluesChangedByOneAgreeWithTheBruteForce) {
  const std::vector<TextPicture> candidates = test::everyPicture(3, 3, 2);
  const TextPicture pictures[] = {{"ab.", ".bb", "aab"}, {"a.a", "bbb", "..a"}, {"aa.", "a.b", "bbb"}};
  int checked = 0;
  for (const TextPicture& picture : pictures)
    for (bool column : {true, false})
      for (int line = 0; line < 3; ++line)
        for (int change : {-1, 1}) {
          auto model = test::puzzleOfPicture(picture);
          auto& length = (column ? model->columnClueLength : model->rowClueLength)[line][0];
          if ((column ? model->columnClueCount : model->rowClueCount)[line] == 0 || length + change < 1) continue;
          length = std::int8_t(length + change);
          const std::vector<TextPicture> matching = test::picturesWithClues(*model, candidates);
          const CheckResult result = test::checkWithoutLimit(*model);
          const CheckVerdict expected = matching.empty()       ? CheckVerdict::None
                                        : matching.size() == 1 ? CheckVerdict::Unique
                                                               : CheckVerdict::Multiple;
          EXPECT_EQ(result.verdict, expected) << picture[0] << "/" << picture[1] << "/" << picture[2] << " line "
                                              << line << (column ? " column" : " row") << " " << change;
          if (expected == CheckVerdict::Unique) EXPECT_EQ(test::textOf(result.solutions[0]), matching[0]);
          ++checked;
        }
  EXPECT_GT(checked, 20);
}

TEST(CompleteCheck, TheTwoColourPuzzleLineReasoningLeavesHalfUndecidedIsUniqueBySearch) {
  const auto model = test::puzzleOfClues({"2a 1b", "2a", "2b", "2b 1a"}, {"2a", "2a 2b", "2b", "1b 1a"});
  const CheckResult result = test::checkWithoutLimit(*model);
  ASSERT_EQ(result.verdict, CheckVerdict::Unique);
  EXPECT_EQ(result.grade, CheckGrade::Search) << "Solve's line reasoning does not finish it";
  EXPECT_EQ(test::textOf(result.solutions[0]), (TextPicture{"aa..", "aabb", "..bb", "b..a"}));
}

TEST(CompleteCheck, APuzzleLineReasoningSolvesIsGradedLine) {
  const auto model = test::puzzleOfPicture({"aaa.", "a..b", "aabb"});
  const CheckResult result = test::checkWithoutLimit(*model);
  ASSERT_EQ(result.verdict, CheckVerdict::Unique);
  EXPECT_EQ(result.grade, CheckGrade::Line);
}

TEST(CompleteCheck, LinesWithoutCluesAreAllBackground) {
  const TextPicture picture = {"a.a", "...", "a.a"};
  const auto model = test::puzzleOfPicture(picture);
  ASSERT_EQ(model->rowClueCount[1], 0);
  const CheckResult result = test::checkWithoutLimit(*model);
  ASSERT_EQ(result.verdict, CheckVerdict::Unique);
  EXPECT_EQ(test::textOf(result.solutions[0]), picture);
  EXPECT_EQ(result.grade, CheckGrade::Line) << "line reasoning decides the rest once the empty lines are background";

  const auto empty = test::puzzleOfPicture({"...", "..."});
  const CheckResult none = test::checkWithoutLimit(*empty);
  ASSERT_EQ(none.verdict, CheckVerdict::Unique) << "an all-background puzzle";
  EXPECT_EQ(test::textOf(none.solutions[0]), (TextPicture{"...", "..."}));
  EXPECT_EQ(none.grade, CheckGrade::Line);
}

TEST(CompleteCheck, CountingStopsAtTheLimitWithDistinctSolutions) {
  // One cell in every line of a 5 x 5 grid: the 120 permutations.
  const std::vector<std::string> ones(5, "1a");
  const auto model = test::puzzleOfClues(ones, ones);
  CheckOptions options;
  options.maxSolutions = 7;
  const CheckResult result = test::checkWithoutLimit(*model, options);
  ASSERT_EQ(result.verdict, CheckVerdict::Multiple);
  ASSERT_EQ(result.solutions.size(), 7u);
  std::vector<std::string> cells;
  for (const CheckSolution& solution : result.solutions) cells.emplace_back(solution.bytes());
  std::sort(cells.begin(), cells.end());
  EXPECT_EQ(std::unique(cells.begin(), cells.end()), cells.end());

  // Two solutions only: a limit above them finds both and no more.
  const CheckResult two = test::checkWithoutLimit(*test::puzzleOfPicture({"a.", ".a"}), options);
  EXPECT_EQ(two.verdict, CheckVerdict::Multiple);
  EXPECT_EQ(two.solutions.size(), 2u);
}

// A count that runs out of time keeps what it found. The depth-first search alone finds solutions
// here, one after another in a fixed order, and the clock passes the limit after a fixed number of
// looks at it, so the stop comes after some solutions whatever the machine's speed.
TEST(CompleteCheck, AnInterruptedCountKeepsTheSolutionsFound) {
  const std::vector<std::string> ones(8, "1a");
  const auto model = test::puzzleOfClues(ones, ones);  // the 40,320 permutations
  const auto start = CheckStop::Clock::now();
  auto readings = std::make_shared<int>(0);
  CheckStop stop([start, readings] { return ++*readings > 400 ? start + std::chrono::hours(2) : start; });
  stop.restart(std::chrono::hours(1));
  CheckOptions options;
  options.maxSolutions = 100000;
  options.depthFirstBudget = 1000000;
  const CheckResult result = checkPuzzle(*model, options, stop);
  EXPECT_EQ(result.verdict, CheckVerdict::Interrupted);
  ASSERT_GE(result.solutions.size(), 2u);
  EXPECT_LT(result.solutions.size(), 40320u);
  for (std::size_t i = 1; i < result.solutions.size(); ++i) EXPECT_NE(result.solutions[i], result.solutions[0]);
  for (const CheckSolution& solution : result.solutions)
    for (int y = 0; y < 8; ++y) {
      int filled = 0;
      for (int x = 0; x < 8; ++x) filled += solution.at(x, y) != BackgroundColor;
      EXPECT_EQ(filled, 1);
    }
}

// The solutions a count keeps, with their clauses in every search, stay within the memory given:
// the count ends there with the ones found.
TEST(CompleteCheck, ACountEndsAtItsMemoryCeiling) {
  const std::vector<std::string> ones(6, "1a");
  const auto model = test::puzzleOfClues(ones, ones);  // the 720 permutations
  CheckOptions options;
  options.maxSolutions = 100000;
  options.depthFirstBudget = 0;
  options.searchers = 2;
  options.solutionMemory = 8 * 1024;
  const CheckResult result = test::checkWithoutLimit(*model, options);
  EXPECT_EQ(result.verdict, CheckVerdict::Multiple);
  EXPECT_TRUE(result.memoryFull);
  EXPECT_GE(result.solutions.size(), 2u);
  EXPECT_LT(result.solutions.size(), 720u);

  options.solutionMemory = SolutionMemoryCeiling;
  const CheckResult all = test::checkWithoutLimit(*model, options);
  EXPECT_FALSE(all.memoryFull);
  EXPECT_EQ(all.solutions.size(), 720u);
}

TEST(CompleteCheck, ContradictingCluesHaveNoSolution) {
  const struct {
    const char* name;
    std::vector<std::string> columns, rows;
  } cases[] = {
      {"colour totals differ", {"1a", "1a"}, {"2a", "1a"}},
      {"a line too short for its clues", {"1a 1a", "1a"}, {"1a", "1a"}},
      {"a colour no crossing line has", {"1a", "1a"}, {"1a", "1b"}},
      {"crossing lines disagree", {"1a", "1a 1a", "1a"}, {"1a 1a", "1a", "1a 1a"}},
  };
  for (const auto& c : cases) {
    const auto model = test::puzzleOfClues(c.columns, c.rows);
    const CheckResult result = test::checkWithoutLimit(*model);
    EXPECT_EQ(result.verdict, CheckVerdict::None) << c.name;
    EXPECT_TRUE(result.solutions.empty()) << c.name;
  }
}

// A typo in one clue number makes the columns and the rows of its colour cover different numbers of
// cells: counting refutes it before any search, so even a check stopped before it began says none.
TEST(CompleteCheck, ATypoInOneNumberIsRefutedByCountingAlone) {
  const TextPicture picture = {"aab.b", "a.bbb", ".aa.a", "bb..a"};
  const struct {
    const char* name;
    bool column;
    int line;
    int clue;
    int change;
  } typos[] = {
      {"a column's first number larger", true, 0, 0, +1},
      {"a column's last number smaller", true, 4, 1, -1},
      {"a row's number larger", false, 1, 1, +1},
      {"a row's number smaller", false, 3, 0, -1},
  };
  CheckStop stopped;
  stopped.requestStop();
  const auto intact = test::puzzleOfPicture(picture);
  EXPECT_EQ(checkPuzzle(*intact, CheckOptions{}, stopped).verdict, CheckVerdict::Interrupted)
      << "the puzzle without a typo waits for the search";
  for (const auto& typo : typos) {
    auto model = test::puzzleOfPicture(picture);
    std::int8_t& length =
        typo.column ? model->columnClueLength[typo.line][typo.clue] : model->rowClueLength[typo.line][typo.clue];
    length = std::int8_t(length + typo.change);
    ASSERT_GE(length, 1) << typo.name;
    const CheckResult result = checkPuzzle(*model, CheckOptions{}, stopped);
    EXPECT_EQ(result.verdict, CheckVerdict::None) << typo.name;
    EXPECT_TRUE(result.solutions.empty()) << typo.name;
  }
}

}  // namespace
}  // namespace qz
