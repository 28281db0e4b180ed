// Decoding every format a picture comes in, and the refusals of what is no picture or too large.
#include <gtest/gtest.h>

#include <functional>

#include "picture/picture_decoding.h"
#include "picture_writers.h"

namespace qz {
namespace {

using testing_support::DrawnPicture;
using testing_support::drawPicture;

// Four colours, odd width: rows of 1-, 4- and 8-bit BMPs end inside a byte and get padding.
DrawnPicture fourColors() { return drawPicture({"#.rg.", ".rg.#", "g.#r."}, "#=000000 .=FFFFFF r=E01010 g=20A040"); }

DrawnPicture twoColors() { return drawPicture({"#..#.", ".##..", "#...#"}, "#=102030 .=F0E0D0"); }

std::vector<ColorValue> pixelsOf(const RgbPicture& picture) {
  std::vector<ColorValue> pixels;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const std::uint8_t* p = picture.pixel(x, y);
      pixels.push_back(rgb(p[0], p[1], p[2]));
    }
  return pixels;
}

std::optional<RgbPicture> decode(const std::vector<std::uint8_t>& bytes, std::string& error) {
  return decodePicture(bytes.data(), bytes.size(), error);
}

struct LosslessCase {
  const char* name;
  std::function<DrawnPicture()> draw;
  std::function<std::vector<std::uint8_t>(const DrawnPicture&)> write;
};

class LosslessFormat : public ::testing::TestWithParam<LosslessCase> {};

TEST_P(LosslessFormat, DecodesEveryPixelExactly) {
  const DrawnPicture drawn = GetParam().draw();
  std::string error;
  const std::optional<RgbPicture> picture = decode(GetParam().write(drawn), error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->width(), drawn.width);
  EXPECT_EQ(picture->height(), drawn.height);
  EXPECT_EQ(pixelsOf(*picture), drawn.pixels);
}

using namespace testing_support;
INSTANTIATE_TEST_SUITE_P(
    Pictures, LosslessFormat,
    ::testing::Values(LosslessCase{"Png", fourColors, [](const DrawnPicture& p) { return writePng(p); }},
                      LosslessCase{"Gif", fourColors, writeGif},
                      LosslessCase{"Bmp1", twoColors, [](const DrawnPicture& p) { return writeBmp(p, 1); }},
                      LosslessCase{"Bmp4", fourColors, [](const DrawnPicture& p) { return writeBmp(p, 4); }},
                      LosslessCase{"Bmp8", fourColors, [](const DrawnPicture& p) { return writeBmp(p, 8); }},
                      LosslessCase{"Bmp24", fourColors, [](const DrawnPicture& p) { return writeBmp(p, 24); }},
                      LosslessCase{"Bmp32", fourColors, [](const DrawnPicture& p) { return writeBmp(p, 32); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureDecoding, JpegKeepsFlatAreasCloseToTheirColours) {
  // 8 x 8 blocks are what JPEG codes on its own; flat ones come back nearly as they were.
  std::vector<std::string> rows(16);
  for (int y = 0; y < 16; ++y)
    rows[std::size_t(y)] = (y < 8 ? std::string(8, 'r') + std::string(8, '.') : std::string(16, 'b'));
  const DrawnPicture drawn = drawPicture(rows, "r=C02020 .=FFFFFF b=2030A0");
  std::string error;
  const std::optional<RgbPicture> picture = decode(writeJpeg(drawn), error);
  ASSERT_TRUE(picture) << error;
  ASSERT_EQ(picture->width(), 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const ColorValue expected = drawn.at(x, y);
      const std::uint8_t* p = picture->pixel(x, y);
      EXPECT_NEAR(p[0], redOf(expected), 12) << x << "," << y;
      EXPECT_NEAR(p[1], greenOf(expected), 12) << x << "," << y;
      EXPECT_NEAR(p[2], blueOf(expected), 12) << x << "," << y;
    }
}

TEST(PictureDecoding, TransparencyIsLaidOverWhite) {
  DrawnPicture drawn = drawPicture({"rrr"}, "r=FF0000");
  drawn.opacity = {255, 0, 128};
  std::string error;
  const std::optional<RgbPicture> picture = decode(writePng(drawn), error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(pixelsOf(*picture), (std::vector<ColorValue>{rgb(255, 0, 0), rgb(255, 255, 255), rgb(255, 127, 127)}));
}

// The PNG of the four colours with its header's width and height replaced. Its checksum is then
// wrong, which the size check must not wait for.
std::vector<std::uint8_t> pngClaiming(std::uint32_t width, std::uint32_t height) {
  std::vector<std::uint8_t> bytes = writePng(fourColors());
  for (std::size_t i = 0; i < 4; ++i) {
    bytes[16 + i] = std::uint8_t(width >> (24 - 8 * i));
    bytes[20 + i] = std::uint8_t(height >> (24 - 8 * i));
  }
  return bytes;
}

std::vector<std::uint8_t> withLittleEndian(std::vector<std::uint8_t> bytes, std::size_t at, std::uint32_t value,
                                           int size) {
  for (int i = 0; i < size; ++i) bytes[at + std::size_t(i)] = std::uint8_t(value >> (8 * i));
  return bytes;
}

struct RefusalCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  const char* message;  // a part of the message
};

class PictureRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PictureRefusal, SaysWhy) {
  std::string error;
  EXPECT_FALSE(decode(GetParam().bytes, error));
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

std::vector<std::uint8_t> textBytes(const std::string& text) { return {text.begin(), text.end()}; }

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureRefusal,
    ::testing::Values(
        RefusalCase{"Empty", {}, "не является картинкой"},
        RefusalCase{"Text", textBytes("<puzzle>not a picture</puzzle>\n"), "не является картинкой"},
        RefusalCase{"HundredThousandSquare", pngClaiming(100000, 100000), "слишком велика: 100000 × 100000"},
        RefusalCase{"WiderThanTheLargestSide", pngClaiming(16385, 1), "слишком велика"},
        RefusalCase{"OverHundredMegapixels", pngClaiming(10000, 10001), "слишком велика"},
        RefusalCase{"PngOfZeroWidth", pngClaiming(0, 3), "нет ни одной точки"},
        RefusalCase{"BmpOfZeroHeight", withLittleEndian(writeBmp(fourColors(), 24), 22, 0, 4), "нет ни одной точки"},
        RefusalCase{"GifOfZeroWidth", withLittleEndian(writeGif(fourColors()), 6, 0, 2), "нет ни одной точки"},
        RefusalCase{"BmpOfHugeHeight", withLittleEndian(writeBmp(fourColors(), 24), 22, 0x7FFFFFFF, 4),
                    "слишком велика"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureDecoding, EveryCutShortPngIsRefusedWithAMessage) {
  const std::vector<std::uint8_t> whole = writePng(fourColors());
  // The last chunk, IEND, holds no pixels: a file cut inside it has lost nothing of the picture.
  const std::size_t pixelsEnd = whole.size() - 12;
  for (std::size_t length = 0; length < pixelsEnd; ++length) {
    std::string error;
    const std::vector<std::uint8_t> prefix(whole.begin(), whole.begin() + std::ptrdiff_t(length));
    EXPECT_FALSE(decode(prefix, error)) << length;
    EXPECT_FALSE(error.empty()) << length;
  }
}

TEST(PictureDecoding, LimitsAreTheCallersToChoose) {
  const std::vector<std::uint8_t> bytes = writePng(fourColors());
  std::string error;
  EXPECT_FALSE(decodePicture(bytes.data(), bytes.size(), error, PictureLimits{4, 100}));
  EXPECT_NE(error.find("не больше 4 точек по стороне"), std::string::npos) << error;
  EXPECT_TRUE(decodePicture(bytes.data(), bytes.size(), error, PictureLimits{5, 15}));
}

TEST(PictureDecoding, AFileThatCannotBeReadIsSaidToBeSo) {
  std::string error;
  EXPECT_FALSE(readPicture("/nonexistent/picture.png", error));
  EXPECT_NE(error.find("Не удаётся прочитать файл /nonexistent/picture.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace qz
