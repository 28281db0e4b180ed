// Area averaging in linear light, and the sizes that keep a picture's aspect.
#include <gtest/gtest.h>

#include "picture/picture_import.h"
#include "picture/picture_scaling.h"
#include "picture_writers.h"

namespace qz {
namespace {

RgbPicture pictureOf(const testing_support::DrawnPicture& drawn) {
  std::vector<std::uint8_t> rgbBytes;
  for (ColorValue c : drawn.pixels) {
    rgbBytes.push_back(std::uint8_t(redOf(c)));
    rgbBytes.push_back(std::uint8_t(greenOf(c)));
    rgbBytes.push_back(std::uint8_t(blueOf(c)));
  }
  return RgbPicture(drawn.width, drawn.height, rgbBytes);
}

std::vector<ColorValue> valuesOf(const CellColors& cells) {
  std::vector<ColorValue> values;
  for (const LinearColor& c : cells.cells) values.push_back(valueOfLinear(c));
  return values;
}

TEST(PictureScaling, OnePixelACellKeepsEveryPixel) {
  const auto drawn = testing_support::drawPicture({"#.r", "r#."}, "#=000000 .=FFFFFF r=C81E3C");
  EXPECT_EQ(valuesOf(scaleToCells(pictureOf(drawn), 3, 2)), drawn.pixels);
}

TEST(PictureScaling, EachCellIsTheMeanOfItsBlockInLinearLight) {
  // Halving: each cell is a 2 x 2 block. Red and blue mixed half and half are (188, 0, 188) in
  // linear light, where the mean of the sRGB numbers would be the darker (128, 0, 128).
  const auto drawn = testing_support::drawPicture({"rbkkww", "brkkww"}, "r=FF0000 b=0000FF k=000000 w=FFFFFF");
  EXPECT_EQ(valuesOf(scaleToCells(pictureOf(drawn), 3, 1)),
            (std::vector<ColorValue>{rgb(188, 0, 188), rgb(0, 0, 0), rgb(255, 255, 255)}));
}

TEST(PictureScaling, APixelSplitBetweenTwoCellsCountsByItsPartInEach) {
  // Three pixels into two cells: the middle one is half in each, so each cell is 2/3 of its outer
  // pixel's light and 1/3 of the middle one's.
  const auto drawn = testing_support::drawPicture({"wkk"}, "w=FFFFFF k=000000");
  const CellColors cells = scaleToCells(pictureOf(drawn), 2, 1);
  EXPECT_NEAR(cells.at(0, 0).red, 2.0F / 3.0F, 1e-6);
  EXPECT_NEAR(cells.at(1, 0).red, 0.0F, 1e-6);
}

TEST(PictureScaling, EnlargingRepeatsPixels) {
  const auto drawn = testing_support::drawPicture({"#.", ".#"}, "#=000000 .=FFFFFF");
  const std::vector<ColorValue> values = valuesOf(scaleToCells(pictureOf(drawn), 4, 2));
  const ColorValue k = rgb(0, 0, 0), w = rgb(255, 255, 255);
  EXPECT_EQ(values, (std::vector<ColorValue>{k, k, w, w, w, w, k, k}));
}

RgbPicture blank(int width, int height) {
  return RgbPicture(width, height, std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 3, 0));
}

TEST(PictureAspect, TheOtherSideIsRoundedToTheNearestAndKeptInRange) {
  struct Case {
    int pixelsWide, pixelsHigh, side, otherSide;
  };
  // Height from a width.
  const Case byWidth[] = {
      {4000, 3000, 50, 38},                     // 37.5 rounds up
      {3000, 4000, 50, 67},                     // 66.67
      {100, 100, 40, 40},   {1000, 10, 40, 1},  // 0.4 would be no row at all
      {10, 1000, 40, 127},                      // 4000 is more than a side can be
  };
  for (const Case& c : byWidth)
    EXPECT_EQ(heightForAspect(blank(c.pixelsWide, c.pixelsHigh), c.side), c.otherSide)
        << c.pixelsWide << " x " << c.pixelsHigh;
  // Width from a height.
  const Case byHeight[] = {{4000, 3000, 38, 51}, {3000, 4000, 67, 50}, {10, 1000, 40, 1}};
  for (const Case& c : byHeight)
    EXPECT_EQ(widthForAspect(blank(c.pixelsWide, c.pixelsHigh), c.side), c.otherSide)
        << c.pixelsWide << " x " << c.pixelsHigh;
}

TEST(PictureAspect, TheDefaultSizeGivesTheLongerSideFortyCellsOrThePicturesPixels) {
  const PictureImportSettings wide = defaultImportSettings(blank(400, 300));
  EXPECT_EQ(wide.width, 40);
  EXPECT_EQ(wide.height, 30);
  const PictureImportSettings tall = defaultImportSettings(blank(30, 400));
  EXPECT_EQ(tall.width, 3);
  EXPECT_EQ(tall.height, 40);
  const PictureImportSettings small = defaultImportSettings(blank(12, 7));
  EXPECT_EQ(small.width, 12);
  EXPECT_EQ(small.height, 7);
}

}  // namespace
}  // namespace qz
