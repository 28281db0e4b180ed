// The validator of clue lists from files: damage named by its line, columns before rows; empty lines pass.
#include <gtest/gtest.h>

#include <functional>

#include "check_fixture.h"

namespace qz {
namespace {

TEST(DamagedClues, AreReportedWithTheLineThatHoldsThem) {
  const struct {
    const char* name;
    std::function<void(PuzzleModel&)> damage;
    const char* text;
  } cases[] = {
      {"nothing", [](PuzzleModel&) {}, ""},
      {"a line without clues is all background", [](PuzzleModel& m) { m.rowClueCount[1] = 0; }, ""},
      {"negative count", [](PuzzleModel& m) { m.columnClueCount[1] = -1; }, "В столбце 2 повреждены параметры!"},
      {"length 0", [](PuzzleModel& m) { m.rowClueLength[2][0] = 0; }, "В строке 3 повреждены параметры!"},
      {"negative length", [](PuzzleModel& m) { m.rowClueLength[0][0] = -4; }, "В строке 1 повреждены параметры!"},
      {"background colour", [](PuzzleModel& m) { m.columnClueColor[0][0] = 1; }, "В столбце 1 повреждены параметры!"},
      {"colour 18", [](PuzzleModel& m) { m.rowClueColor[1][0] = 18; }, "В строке 2 повреждены параметры!"},
      {"columns first",
       [](PuzzleModel& m) {
         m.rowClueLength[0][0] = 0;
         m.columnClueColor[2][0] = 0;
       },
       "В столбце 3 повреждены параметры!"},
      {"width 0", [](PuzzleModel& m) { m.width = 0; }, "Размеры кроссворда 0 x 3 вне пределов 1..127!"},
      {"negative height", [](PuzzleModel& m) { m.height = -3; }, "Размеры кроссворда 3 x -3 вне пределов 1..127!"},
  };
  for (const auto& c : cases) {
    auto model = test::puzzleOfPicture({"aab", "a.b", "bba"});
    c.damage(*model);
    const std::optional<ClueError> error = findDamagedClues(*model);
    EXPECT_EQ(error ? clueErrorText(*error) : "", c.text) << c.name;
  }
}

}  // namespace
}  // namespace qz
