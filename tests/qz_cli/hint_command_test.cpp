// qz-cli hint: the one line it prints for the player's cells, and its refusals.
#include <gtest/gtest.h>

#include "cli_runner.h"
#include "formats/color_file.h"
#include "formats/parameter_file.h"
#include "play/hint.h"
#include "tests/check/check_fixture.h"

namespace qz {
namespace {

using test::runCli;

std::string writePuzzle(const std::string& name, const PuzzleModel& model) {
  std::string path = testing::TempDir() + name;
  EXPECT_TRUE(writeParameterFile(path, model).ok());
  return path;
}

// The player's cells as a .qzc: '?' unknown (0), '.' marked (1), 'a'.. the colours.
std::string writeCells(const std::string& name, const std::vector<std::string>& rows) {
  auto model = test::puzzleOfPicture(rows);
  std::string path = testing::TempDir() + name;
  EXPECT_TRUE(writeColorFile(path, *model).ok());
  return path;
}

// Row 0 and column 0 are full.
const std::vector<std::string> Comb = {"aaaaa", "a....", "aaa..", "a....", "a...."};

TEST(HintCommand, PrintsTheHintForTheCells) {
  const std::string comb = writePuzzle("comb.qzp", *test::puzzleOfPicture(Comb));
  const struct {
    const char* name;
    std::vector<std::string> cells;  // none: every cell unknown
    std::string line;
  } cases[] = {
      {"from an empty board, the line deciding most", {}, "line row 1 1:1=2 2:1=2 3:1=2 4:1=2 5:1=2"},
      {"then a column", {"aaaaa", "?????", "?????", "?????", "?????"}, "line column 1 1:2=2 1:3=2 1:4=2 1:5=2"},
      {"mistakes before anything else, row by row",
       {"aaaa.", "a..a?", "?????", "?????", ".????"},
       "mistakes 5:1=2 4:2=1 1:5=2"},
      {"solved with background cells unknown", {"aaaaa", "a????", "aaa??", "a????", "a????"}, "solved"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"hint", comb};
    if (!c.cells.empty()) arguments.insert(arguments.end(), {"--cells", writeCells("cells.qzc", c.cells)});
    const auto result = runCli(arguments);
    EXPECT_EQ(result.status, 0) << c.name << ": " << result.err;
    EXPECT_EQ(result.outLines(), std::vector<std::string>{c.line}) << c.name;
  }
}

// Takes hints in process until line reasoning has nothing more, and writes the cells reached.
std::string cellsWhereLinesStop(const std::string& name, const PuzzleModel& model) {
  const CheckPuzzle clues = CheckPuzzle::fromModel(model);
  CheckResult lineReasoningOnly;
  PlayerBoard board(clues.width, clues.height);
  for (Hint hint; (hint = findHint(clues, board, lineReasoningOnly)).kind == HintKind::Line;)
    setCells(board, hint.cells);
  std::vector<std::string> rows(clues.height);
  for (int y = 0; y < clues.height; ++y)
    for (int x = 0; x < clues.width; ++x) rows[y] += test::cellCharacter(board.at(x, y));
  return writeCells(name, rows);
}

TEST(HintCommand, RevealsACellOfAUniqueSolutionAndIsStuckOnSeveral) {
  // Unique, but line reasoning stops with cells unknown.
  const auto unique = test::puzzleOfPicture({"aa...", "...aa", "..aa.", "..aaa", ".aa.."});
  const auto reveal =
      runCli({"hint", writePuzzle("search.qzp", *unique), "--cells", cellsWhereLinesStop("s.qzc", *unique)});
  EXPECT_EQ(reveal.status, 0) << reveal.err;
  ASSERT_EQ(reveal.outLines().size(), 1u);
  int x = 0, y = 0, c = 0;
  ASSERT_EQ(std::sscanf(reveal.outLines()[0].c_str(), "reveal %d:%d=%d", &x, &y, &c), 3) << reveal.out;
  EXPECT_EQ(c, unique->picture[x - 1][y - 1]);
  EXPECT_EQ(c, 2);

  const auto several = test::puzzleOfPicture({"a..a", ".a.a", "..aa"});
  const auto stuck =
      runCli({"hint", writePuzzle("two.qzp", *several), "--cells", cellsWhereLinesStop("t.qzc", *several)});
  EXPECT_EQ(stuck.status, 0) << stuck.err;
  EXPECT_EQ(stuck.outLines(), std::vector<std::string>{"stuck"});
}

TEST(HintCommand, RefusesWithAMessageAndStatusTwo) {
  const std::string comb = writePuzzle("c.qzp", *test::puzzleOfPicture(Comb));
  const std::string none = writePuzzle("none.qzp", *test::puzzleOfClues({"1a", "1a"}, {"2a", "1a"}));
  auto damaged = test::puzzleOfPicture({"a.", "aa"});
  damaged->rowClueLength[1][0] = 0;
  const std::string damagedPath = writePuzzle("d.qzp", *damaged);
  const std::string small = writeCells("small.qzc", {"???", "???"});
  auto preview = test::puzzleOfPicture(Comb);
  preview->picture[2][3] = 20;
  const std::string previewPath = testing::TempDir() + "preview.qzc";
  ASSERT_TRUE(writeColorFile(previewPath, *preview).ok());
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"hint"}, "qz-cli hint: no PUZZLE given. Usage: qz-cli hint PUZZLE [--cells PICTURE]"},
      {{"hint", comb, comb}, "qz-cli hint: one PUZZLE only."},
      {{"hint", comb, "--cells"}, "qz-cli hint: --cells needs a value"},
      {{"hint", comb, "--frobnicate"}, "qz-cli hint: --frobnicate: unknown option (qz-cli hint --help"},
      {{"hint", testing::TempDir() + "missing.qzp"},
       "qz-cli hint: " + testing::TempDir() + "missing.qzp: Can not load"},
      {{"hint", damagedPath}, "qz-cli hint: " + damagedPath + ": В строке 2 повреждены параметры!"},
      {{"hint", none}, "qz-cli hint: " + none + ": no picture has these clues"},
      {{"hint", comb, "--cells", comb}, "qz-cli hint: " + comb + ": the player's cells are a picture"},
      {{"hint", comb, "--cells", small}, "qz-cli hint: " + small + ": the cells are 3 x 2, the puzzle 5 x 5"},
      {{"hint", comb, "--cells", previewPath}, "qz-cli hint: " + previewPath + ": cell 3:4 holds 20"},
  };
  for (const auto& c : cases) EXPECT_TRUE(isOneLineRefusal(runCli(c.arguments), c.message));
}

}  // namespace
}  // namespace qz
