// The draft file: the ClueArea cells and the column-major picture, byte for byte and round trip.
#include <gtest/gtest.h>

#include "format_test_support.h"
#include "formats/draft_file.h"

namespace qz {
namespace {

using testing_support::pictureModel;
using testing_support::ScratchFolder;

// A draft being edited: typed numbers, an empty cell that keeps a colour, unknown picture cells,
// and nothing outside the picture, as reading one leaves it.
PuzzleModel draftModel() {
  PuzzleModel model = pictureModel({"201", "132", "114"});
  Grid<ColorIndex> picture;
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) picture[x][y] = model.picture[x][y];
  model.picture = picture;
  model.clueAreaHeight = 2;
  model.clueAreaWidth = 1;
  model.columnClueCell[0][0] = 1;
  model.columnClueCell[0][1] = 3;
  model.columnClueCellColor[0][1] = 4;
  model.columnClueCellColor[2][1] = 5;  // colour without a number
  model.rowClueCell[1][0] = 2;
  model.rowClueCellColor[1][0] = 3;
  return model;
}

TEST(DraftFileLayout, ThreeByThreeWithDepthsTwoAndOneIsEightyFiveBytes) {
  const Bytes bytes = serializeDraftFile(draftModel());
  ASSERT_EQ(bytes.size(), 85u);
  EXPECT_EQ(bytes[56], 2);
  EXPECT_EQ(bytes[57], 1);
  // Column cells, row cells, column colours, row colours, then the picture.
  EXPECT_EQ(Bytes(bytes.begin() + 58, bytes.begin() + 64), (Bytes{1, 3, 0, 0, 0, 0}));
  EXPECT_EQ(Bytes(bytes.begin() + 64, bytes.begin() + 67), (Bytes{0, 2, 0}));
  EXPECT_EQ(Bytes(bytes.begin() + 67, bytes.begin() + 73), (Bytes{2, 4, 2, 2, 2, 5}));
  EXPECT_EQ(Bytes(bytes.begin() + 73, bytes.begin() + 76), (Bytes{2, 3, 2}));
  EXPECT_EQ(Bytes(bytes.begin() + 76, bytes.end()), (Bytes{2, 1, 1, 0, 3, 1, 1, 2, 4}));
}

TEST(DraftFileLayout, PictureIsStoredColumnByColumn) {
  PuzzleModel written = pictureModel({"1111", "1111", "1111"});
  written.clueAreaHeight = 0;
  written.clueAreaWidth = 0;
  Bytes bytes = serializeDraftFile(written);
  bytes[58 + 2 * 3 + 1] = 7;  // picture byte x * 3 + y
  PuzzleModel read;
  ASSERT_TRUE(parseDraftFile(bytes, read));
  EXPECT_EQ(read.picture[2][1], 7);
}

TEST(DraftFileRead, ClearsThePictureAndKeepsClueListsAndClueCellsBeyondTheDepths) {
  PuzzleModel read = testing_support::busyModel();
  read.columnClueCell[1][5] = 6;
  PuzzleModel expected = read;
  const PuzzleModel written = draftModel();
  ASSERT_TRUE(parseDraftFile(serializeDraftFile(written), read));

  expected.width = written.width;
  expected.height = written.height;
  expected.picture = written.picture;
  std::copy(written.palette.begin(), written.palette.begin() + ColorSlots, expected.palette.begin());
  expected.clueAreaHeight = 2;
  expected.clueAreaWidth = 1;
  for (int x = 0; x < 3; ++x)
    for (int d = 0; d < 2; ++d) {
      expected.columnClueCell[x][d] = written.columnClueCell[x][d];
      expected.columnClueCellColor[x][d] = written.columnClueCellColor[x][d];
    }
  for (int y = 0; y < 3; ++y) {
    expected.rowClueCell[y][0] = written.rowClueCell[y][0];
    expected.rowClueCellColor[y][0] = written.rowClueCellColor[y][0];
  }
  EXPECT_TRUE(testing_support::sameModel(read, expected));
}

TEST(DraftFileRead, DepthsUpTo255Load) {
  PuzzleModel written = pictureModel({"2"});
  written.clueAreaHeight = 255;
  written.clueAreaWidth = 255;
  written.columnClueCell[0][254] = 5;
  PuzzleModel read;
  ASSERT_TRUE(parseDraftFile(serializeDraftFile(written), read));
  EXPECT_EQ(read.clueAreaHeight, 255);
  EXPECT_EQ(read.columnClueCell[0][254], 5);
}

class DraftFileOnDisk : public ScratchFolder {};

TEST_F(DraftFileOnDisk, WriteThenReadGivesTheSameDraft) {
  const PuzzleModel written = draftModel();
  ASSERT_TRUE(writeDraftFile(path("d.drf"), written));
  PuzzleModel read = written;
  ASSERT_TRUE(readDraftFile(path("d.drf"), read));
  EXPECT_TRUE(testing_support::sameModel(read, written));
}

}  // namespace
}  // namespace qz
