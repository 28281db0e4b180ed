// The read-back check of a file of another program's format, with readers that read the model's
// clues back as they are, with the colours in other slots, or changed.
#include <gtest/gtest.h>

#include "format_test_support.h"
#include "formats/foreign_write_check.h"

namespace qz {
namespace {

using testing_support::pictureModel;

// Rows "2 3" and "3 . 2": colour 2 and colour 3 blocks side by side in row 0.
PuzzleModel twoColourPuzzle() {
  PuzzleModel model = pictureModel({"23", "31"});
  model.deriveCluesFromPicture();
  return model;
}

// Each fake reader reads "the file" as twoColourPuzzle(), then changes it.
struct ReadBackCase {
  const char* name;
  void (*change)(PuzzleModel&);
  const char* why;  // "" when the file holds the puzzle
};

const ReadBackCase ReadBackCases[] = {
    {"SameClues", [](PuzzleModel&) {}, ""},
    {"ColoursInOtherSlots",
     [](PuzzleModel& m) {
       for (int line = 0; line < 2; ++line)
         for (int i = 0; i < 2; ++i) {
           m.rowClueColor[line][i] = ColorIndex(m.rowClueColor[line][i] == 2 ? 9 : 4);
           m.columnClueColor[line][i] = ColorIndex(m.columnClueColor[line][i] == 2 ? 9 : 4);
         }
     },
     ""},
    {"TwoColoursMerged", [](PuzzleModel& m) { m.rowClueColor[0][1] = 2; }, "строка 1 читается иначе"},
    {"ALengthChanged", [](PuzzleModel& m) { m.columnClueLength[1][0] = 2; }, "столбец 2 читается иначе"},
    {"ABlockLost", [](PuzzleModel& m) { m.rowClueCount[1] = 0; }, "строка 2 читается иначе"},
    {"OtherSize", [](PuzzleModel& m) { m.width = 3; }, "размер читается как 3 x 2"},
};

class FileHoldsPuzzle : public testing::TestWithParam<ReadBackCase> {};

TEST_P(FileHoldsPuzzle, WhenItsReaderReadsTheSameCluesUpToTheColoursSlots) {
  static const ReadBackCase* current;
  current = &GetParam();
  const PuzzleParser reader = [](const Bytes&, PuzzleModel& read) {
    read = twoColourPuzzle();
    current->change(read);
    return FileStatus();
  };
  const FileStatus held = checkFileHoldsPuzzle(twoColourPuzzle(), Bytes{}, reader, "xml");
  if (GetParam().why[0] == 0) {
    EXPECT_TRUE(held) << held.reason();
    return;
  }
  ASSERT_FALSE(held);
  EXPECT_EQ(held.failure(), FileFailure::CannotHold);
  EXPECT_EQ(held.reason(), std::string("Формат .xml не может хранить эту головоломку как она есть: ") + GetParam().why);
}

INSTANTIATE_TEST_SUITE_P(Readers, FileHoldsPuzzle, testing::ValuesIn(ReadBackCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileHoldsPuzzleRefusal, GivesTheReadersReason) {
  const PuzzleParser refusing = [](const Bytes&, PuzzleModel&) { return refusal("В строке 1 блоки не помещаются"); };
  const FileStatus held = checkFileHoldsPuzzle(twoColourPuzzle(), Bytes{}, refusing, "non");
  EXPECT_EQ(held.failure(), FileFailure::CannotHold);
  EXPECT_EQ(held.reason(), "Формат .non не может хранить эту головоломку как она есть: В строке 1 блоки не помещаются");
}

}  // namespace
}  // namespace qz
