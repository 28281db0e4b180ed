// The colour puzzle file: layout byte for byte and the round trip through the disk.
#include <gtest/gtest.h>

#include "format_test_support.h"
#include "formats/color_file.h"

namespace qz {
namespace {

using testing_support::pictureModel;
using testing_support::ScratchFolder;

TEST(ColorFileLayout, SizesThenPaletteThenTheCellsRowByRow) {
  PuzzleModel model = pictureModel({"234", "567"});
  const Bytes bytes = serializeColorFile(model);
  ASSERT_EQ(bytes.size(), 62u);
  EXPECT_EQ(bytes[0], 3);
  EXPECT_EQ(bytes[1], 2);
  // Slot 2 of the colour defaults, RGB(250, 10, 10), as red, green, blue.
  EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 11), (Bytes{0xFA, 0x0A, 0x0A}));
  EXPECT_EQ(Bytes(bytes.begin() + 56, bytes.end()), (Bytes{2, 3, 4, 5, 6, 7}));
}

TEST(ColorFileLayout, ReadsTheCellAtFiftySixPlusRowTimesWidthPlusColumn) {
  PuzzleModel written = pictureModel({"1111", "1111", "1111"});
  Bytes bytes = serializeColorFile(written);
  bytes[56 + 2 * 4 + 1] = 9;
  PuzzleModel read;
  ASSERT_TRUE(parseColorFile(bytes, read));
  EXPECT_EQ(read.picture[1][2], 9);
}

TEST(ColorFileRead, ReplacesOnlyTheStoredFields) {
  PuzzleModel read = testing_support::busyModel();
  PuzzleModel expected = read;
  const PuzzleModel written = pictureModel({"0h9", "1i2"});  // unknown cells and a slot above 17 included
  ASSERT_TRUE(parseColorFile(serializeColorFile(written), read));
  expected.width = 3;
  expected.height = 2;
  std::copy(written.palette.begin(), written.palette.begin() + ColorSlots, expected.palette.begin());
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 2; ++y) expected.picture[x][y] = written.picture[x][y];
  EXPECT_TRUE(testing_support::sameModel(read, expected));
}

class ColorFileOnDisk : public ScratchFolder {};

TEST_F(ColorFileOnDisk, WriteThenReadGivesTheSamePicture) {
  PuzzleModel written = pictureModel({"2301", "1ah2", "3333"});
  written.palette[17] = rgb(9, 8, 7);
  ASSERT_TRUE(writeColorFile(path("p.qzc"), written));
  PuzzleModel read;
  ASSERT_TRUE(readColorFile(path("p.qzc"), read));
  EXPECT_TRUE(testing_support::samePicture(read, written));
}

TEST_F(ColorFileOnDisk, MissingFileIsFalse) {
  PuzzleModel model;
  EXPECT_FALSE(readColorFile(path("none.qzc"), model));
}

}  // namespace
}  // namespace qz
