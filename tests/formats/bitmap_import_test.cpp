// BMP import: grouping, the proposed background, the new palette and picture, and the files refused.
#include <gtest/gtest.h>

#include "bitmap_builder.h"
#include "format_test_support.h"
#include "formats/bitmap_import.h"

namespace qz {
namespace {

using testing_support::BitmapLayout;
using testing_support::busyModel;
using testing_support::makeBitmap;
using testing_support::sameModel;
using Rows = std::vector<std::vector<ColorValue>>;

constexpr ColorValue White = rgb(255, 255, 255);
constexpr ColorValue Red = rgb(200, 0, 0);
constexpr ColorValue Black = rgb(0, 0, 0);
constexpr ColorValue Blue = rgb(0, 0, 255);

// Eighteen colours, each at least 180 from every other in the sum of component differences.
constexpr ColorValue DistinctColors[18] = {
    rgb(0, 0, 0),      rgb(0, 0, 180),     rgb(0, 90, 90),     rgb(0, 105, 255), rgb(0, 180, 0), rgb(0, 195, 165),
    rgb(30, 255, 75),  rgb(30, 255, 255),  rgb(90, 0, 90),     rgb(90, 15, 255), rgb(90, 90, 0), rgb(90, 105, 165),
    rgb(120, 165, 75), rgb(120, 165, 255), rgb(120, 255, 165), rgb(135, 255, 0), rgb(180, 0, 0), rgb(180, 0, 180),
};

// Runs an import with a chooser that records what it was offered and answers as told.
struct Import {
  std::optional<int> answer;  // nothing: take the proposal; -1: cancel
  std::vector<ColorGroup> offered;
  int proposed = -1;
  std::vector<std::string> messages;
  PuzzleModel model = busyModel();

  bool run(const Bytes& bytes) {
    return importBitmapBytes(
        bytes, model,
        [this](const std::vector<ColorGroup>& groups, int proposal) -> std::optional<int> {
          offered = groups;
          proposed = proposal;
          if (answer == -1) return std::nullopt;
          return answer.value_or(proposal);
        },
        [this](const std::string& text) { messages.push_back(text); });
  }
};

TEST(BitmapImport, TwoColoursGiveThePaletteAndCellsOfTheGroups) {
  Import import;
  ASSERT_TRUE(import.run(makeBitmap({{White, Red}, {White, White}})));
  EXPECT_EQ(import.proposed, 0);
  ASSERT_EQ(import.offered.size(), 2u);
  EXPECT_EQ(import.offered[0].count, 3);
  EXPECT_EQ(import.offered[1].color, Red);
  const PuzzleModel& model = import.model;
  EXPECT_EQ(model.width, 2);
  EXPECT_EQ(model.height, 2);
  EXPECT_EQ(model.palette[0], rgb(100, 200, 100));
  EXPECT_EQ(model.palette[1], White);
  EXPECT_EQ(model.palette[2], Red);
  for (int slot = 3; slot < ColorSlots; ++slot) EXPECT_EQ(model.palette[slot], 0u) << slot;
  EXPECT_EQ(model.palette[40], busyModel().palette[40]) << "entries from 18 on are not touched";
  EXPECT_EQ(model.picture[1][0], 2);
  EXPECT_EQ(model.picture[0][0], 1);
  EXPECT_EQ(model.picture[1][1], 1);
  EXPECT_TRUE(import.messages.empty());
}

TEST(BitmapImport, ChosenBackgroundTakesSlotOneAndTheOthersFollowInTableOrder) {
  Import import;
  import.answer = 1;
  ASSERT_TRUE(import.run(makeBitmap({{White, Red, Blue}})));
  EXPECT_EQ(import.model.palette[1], Red);
  EXPECT_EQ(import.model.palette[2], White);
  EXPECT_EQ(import.model.palette[3], Blue);
  EXPECT_EQ(import.model.picture[0][0], 2);
  EXPECT_EQ(import.model.picture[1][0], 1);
  EXPECT_EQ(import.model.picture[2][0], 3);
}

TEST(BitmapImport, CancelOrAnIndexOutsideTheTableChangesNothingAndSaysNothing) {
  for (int answer : {-1, 2, 99}) {
    Import import;
    import.answer = answer;
    EXPECT_FALSE(import.run(makeBitmap({{White, Red}})));
    EXPECT_TRUE(import.messages.empty());
    EXPECT_TRUE(sameModel(import.model, busyModel())) << answer;
  }
}

TEST(BitmapImport, TieForTheLargestCountProposesTheColourMetFirstFromTheTopLeft) {
  Import import;
  // The file's first pixel is the bottom-left one, Blue; scanning starts at the top-left, Red.
  ASSERT_TRUE(import.run(makeBitmap({{Red, Blue}, {Blue, Red}})));
  EXPECT_EQ(import.offered[0].color, Red);
  EXPECT_EQ(import.proposed, 0);
}

TEST(BitmapImport, ColoursCloserThan180FormOneGroup) {
  Import close;
  EXPECT_FALSE(close.run(makeBitmap({{rgb(100, 100, 100), rgb(160, 160, 159)}})));  // 179 apart
  EXPECT_EQ(close.messages, std::vector<std::string>{"Необходимо хотя бы 2 цвета."});
  EXPECT_TRUE(sameModel(close.model, busyModel()));

  Import apart;
  EXPECT_TRUE(apart.run(makeBitmap({{rgb(100, 100, 100), rgb(160, 160, 160)}})));  // 180 apart
  EXPECT_EQ(apart.offered.size(), 2u);
}

TEST(BitmapImport, EighteenColoursAreTooManySeventeenUseEverySlot) {
  Import tooMany;
  EXPECT_FALSE(tooMany.run(makeBitmap({Rows::value_type(DistinctColors, DistinctColors + 18)})));
  EXPECT_EQ(tooMany.messages, std::vector<std::string>{"Слишком много цветов."});
  EXPECT_EQ(tooMany.proposed, -1) << "the chooser is never asked";
  EXPECT_TRUE(sameModel(tooMany.model, busyModel()));

  Import seventeen;
  ASSERT_TRUE(seventeen.run(makeBitmap({Rows::value_type(DistinctColors + 1, DistinctColors + 18)})));
  for (int slot = 0; slot < ColorSlots; ++slot) EXPECT_NE(seventeen.model.palette[slot], 0u) << slot;
  EXPECT_EQ(seventeen.model.picture[16][0], 17);
}

TEST(BitmapImport, BlackIsStoredAsOneOneOneAfterTheCellsWereMatched) {
  Import import;
  // (179, 0, 0) is 179 from true black but 180 from RGB(1, 1, 1).
  ASSERT_TRUE(import.run(makeBitmap({{White, White, Black, rgb(179, 0, 0)}})));
  EXPECT_EQ(import.model.palette[2], rgb(1, 1, 1));
  EXPECT_EQ(import.model.picture[2][0], 2);
  EXPECT_EQ(import.model.picture[3][0], 2);
}

TEST(BitmapImport, PixelCloseToTheBackgroundAndAnotherGroupBecomesBackground) {
  const ColorValue grey = rgb(150, 150, 150);
  const ColorValue between = rgb(200, 200, 200);  // 165 from white, 150 from grey
  Import import;
  ASSERT_TRUE(import.run(makeBitmap({{grey, between, White, White, White}})));
  EXPECT_EQ(import.offered[0].count, 2) << "grouping counted it for grey";
  EXPECT_EQ(import.model.picture[1][0], BackgroundColor);
  EXPECT_EQ(import.model.picture[0][0], 2);
}

TEST(BitmapImport, RowsArePaddedToFourBytesAndTheBottomRowOfTheFileIsTheLastRow) {
  const Rows rows = {{White, White, Red}, {Red, Blue, White}};
  const Bytes bytes = makeBitmap(rows);
  ASSERT_EQ(bytes.size(), 54u + 2 * 12) << "stride 12 for 3 pixels";
  Import import;
  ASSERT_TRUE(import.run(bytes));
  EXPECT_EQ(import.model.picture[0][1], 2);
  EXPECT_EQ(import.model.picture[1][1], 3);
  EXPECT_EQ(import.model.picture[2][0], 2);
}

// The same picture written as the common programs write it imports to the same model.
struct LayoutCase {
  const char* name;
  BitmapLayout layout;
};

class BitmapLayouts : public testing::TestWithParam<LayoutCase> {};

TEST_P(BitmapLayouts, GiveTheSamePuzzleAsTheOrdinaryFile) {
  const Rows rows = {{White, Red, Red}, {Blue, White, White}, {White, White, Black}};
  Import ordinary;
  ASSERT_TRUE(ordinary.run(makeBitmap(rows)));
  Import other;
  ASSERT_TRUE(other.run(makeBitmap(rows, GetParam().layout)));
  EXPECT_TRUE(sameModel(other.model, ordinary.model));
}

INSTANTIATE_TEST_SUITE_P(Files, BitmapLayouts,
                         testing::Values(LayoutCase{"TopDown", {.topDown = true}},
                                         LayoutCase{"V5Header138", {.headerSize = 124}},
                                         LayoutCase{"V4Header122TopDown", {.headerSize = 108, .topDown = true}},
                                         LayoutCase{"CoreHeader", {.headerSize = 12}},
                                         LayoutCase{"GapBeforePixels", {.gapBeforePixels = 70}},
                                         LayoutCase{"BytesAfterTheLastRow", {.bytesAfterPixels = 33}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BitmapImport, LastRowWithoutItsPaddingStillImports) {
  Bytes bytes = makeBitmap({{White, Red, Blue}, {Red, Red, Red}});
  bytes.resize(bytes.size() - 3);
  Import import;
  EXPECT_TRUE(import.run(bytes));
}

TEST(BitmapImport, LargestImageImports) {
  Rows rows(127, Rows::value_type(127, White));
  rows[126][126] = Red;
  Import import;
  ASSERT_TRUE(import.run(makeBitmap(rows, {.topDown = true})));
  EXPECT_EQ(import.model.picture[126][126], 2);
}

// Files refused before anything changes, each with a message naming the reason.
struct RefusedCase {
  const char* name;
  Bytes file;
  const char* reason;
};

Bytes withField(Bytes bytes, std::size_t offset, std::uint32_t value, int size = 4) {
  testing_support::putLittleEndian(bytes, offset, value, size);
  return bytes;
}

const Bytes Ordinary = makeBitmap({{White, Red}, {Red, White}});

class RefusedBitmap : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedBitmap, ReportsTheReasonAndChangesNothing) {
  Import import;
  EXPECT_FALSE(import.run(GetParam().file));
  ASSERT_EQ(import.messages.size(), 1u);
  EXPECT_EQ(import.messages[0], std::string("Can not load bitmap: ") + GetParam().reason);
  EXPECT_EQ(import.proposed, -1);
  EXPECT_TRUE(sameModel(import.model, busyModel()));
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedBitmap,
    testing::Values(
        RefusedCase{"Empty", {}, "not a BMP file"},
        RefusedCase{"NoSignature", withField(Ordinary, 0, 0x4D42 ^ 0x2020, 2), "not a BMP file"},
        RefusedCase{"CutInTheHeader", Bytes(Ordinary.begin(), Ordinary.begin() + 40),
                    "damaged or unknown bitmap header"},
        RefusedCase{"UnknownHeaderSize", withField(Ordinary, 14, 20), "damaged or unknown bitmap header"},
        RefusedCase{"PixelsInsideTheHeader", withField(Ordinary, 10, 30), "damaged or unknown bitmap header"},
        RefusedCase{"EightBit", makeBitmap({{White, Red}}, {.bitCount = 8}), "only 24-bit images can be imported"},
        RefusedCase{"ThirtyTwoBit", makeBitmap({{White, Red}}, {.bitCount = 32}), "only 24-bit images can be imported"},
        RefusedCase{"Compressed", makeBitmap({{White, Red}}, {.compression = 1}),
                    "compressed images can not be imported"},
        RefusedCase{"WidthZero", withField(Ordinary, 18, 0), "the image must be 1 to 127 pixels wide and high"},
        RefusedCase{"HeightZero", withField(Ordinary, 22, 0), "the image must be 1 to 127 pixels wide and high"},
        RefusedCase{"NegativeWidth", withField(Ordinary, 18, std::uint32_t(-2)),
                    "the image must be 1 to 127 pixels wide and high"},
        RefusedCase{"Wider", makeBitmap({Rows::value_type(128, White)}),
                    "the image must be 1 to 127 pixels wide and high"},
        RefusedCase{"HigherTopDown", makeBitmap(Rows(128, {White}), {.topDown = true}),
                    "the image must be 1 to 127 pixels wide and high"},
        RefusedCase{"SmallestHeight", withField(Ordinary, 22, 0x80000000u),
                    "the image must be 1 to 127 pixels wide and high"},
        RefusedCase{"ShorterThanItsRows", Bytes(Ordinary.begin(), Ordinary.end() - 3),
                    "the file is shorter than its pixel rows"},
        RefusedCase{"PixelsBeyondTheEnd", withField(Ordinary, 10, 0xFFFFFFF0u),
                    "the file is shorter than its pixel rows"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BitmapImport, UnreadableFileSaysCanNotLoadBitmap) {
  std::vector<std::string> messages;
  PuzzleModel model = busyModel();
  EXPECT_FALSE(importBitmap(
      "/nonexistent/picture.bmp", model, [](const auto&, int proposed) { return std::optional<int>(proposed); },
      [&](const std::string& text) { messages.push_back(text); }));
  EXPECT_EQ(messages,
            std::vector<std::string>{"Can not load bitmap\n/nonexistent/picture.bmp\nФайл или папка не найдены"});
  EXPECT_TRUE(sameModel(model, busyModel()));
}

}  // namespace
}  // namespace qz
