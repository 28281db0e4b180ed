// The compact puzzle file: the bit packing byte for byte and what a round trip keeps.
#include <gtest/gtest.h>

#include "format_test_support.h"
#include "formats/compact_file.h"

namespace qz {
namespace {

using testing_support::pictureModel;
using testing_support::ScratchFolder;

Bytes cellBytesOf(const Bytes& file) { return Bytes(file.begin() + 4, file.end()); }

TEST(CompactFileLayout, FirstRowFilledBackgroundFilledGivesA000) {
  const Bytes bytes = serializeCompactFile(pictureModel({"212", "111", "111"}));
  EXPECT_EQ(bytes, (Bytes{'q', 'e', 3, 3, 0xA0, 0x00}));
}

TEST(CompactFileLayout, TheNinthCellOfThreeByThreeIsTheTopBitOfTheSecondByte) {
  EXPECT_EQ(cellBytesOf(serializeCompactFile(pictureModel({"111", "111", "112"}))), (Bytes{0x00, 0x80}));
}

TEST(CompactFileLayout, FourByTwoHasExactlyOneCellByteAndRowsDoNotStartOnBytes) {
  EXPECT_EQ(cellBytesOf(serializeCompactFile(pictureModel({"2111", "1112"}))), (Bytes{0x81}));
}

TEST(CompactFileLayout, UnknownAndEveryDrawingColourCountAsFilled) {
  EXPECT_EQ(cellBytesOf(serializeCompactFile(pictureModel({"01h9", "1111"}))), (Bytes{0xB0}));
}

TEST(CompactFileRead, LoadsBitsAsColourTwoOrBackgroundAndTheBlackAndWhitePalette) {
  PuzzleModel read = testing_support::busyModel();
  ASSERT_TRUE(parseCompactFile(Bytes{'?', '!', 3, 2, 0b10011000}, read));  // any signature loads
  PuzzleModel expected = pictureModel({"211", "221"}, PuzzleType::BlackAndWhite);
  EXPECT_EQ(read.width, 3);
  EXPECT_EQ(read.height, 2);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 2; ++y) EXPECT_EQ(read.picture[x][y], expected.picture[x][y]) << x << "," << y;
  EXPECT_EQ(read.palette, expected.palette) << "every other palette entry is cleared";
  EXPECT_EQ(read.picture[200][200], 9) << "cells outside the picture are not touched";
}

class CompactFileOnDisk : public ScratchFolder {};

TEST_F(CompactFileOnDisk, RoundTripKeepsOnlyFilledOrBackground) {
  const PuzzleModel written = pictureModel({"2301", "1ah2", "1111"});
  ASSERT_TRUE(writeCompactFile(path("p.qze"), written));
  PuzzleModel read;
  read.palette[30] = 5;
  ASSERT_TRUE(readCompactFile(path("p.qze"), read));
  const PuzzleModel expected = pictureModel({"2221", "1222", "1111"}, PuzzleType::BlackAndWhite);
  EXPECT_TRUE(testing_support::samePicture(read, expected));
  EXPECT_EQ(read.palette, expected.palette);
}

}  // namespace
}  // namespace qz
