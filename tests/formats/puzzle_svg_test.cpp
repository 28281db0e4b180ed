// The printed puzzle rendered by rsvg-convert: clue cells in their colours, an empty grid with heavier
// fifth lines, the solution's cells filled, black numbers on white for a black-and-white puzzle.
#include <gtest/gtest.h>
#include <png.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <string>
#include <vector>

#include "format_test_support.h"
#include "formats/puzzle_svg.h"

namespace qz {
namespace {

using testing_support::pictureModel;

constexpr int Cell = 20;
constexpr int TitleHeight = 40;

// The picture rendered at one pixel a user unit, red | green << 8 | blue << 16 a pixel.
class Rendered {
 public:
  explicit Rendered(const std::string& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, png.c_str())) return;
    image.format = PNG_FORMAT_RGB;
    pixels_.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels_.data(), 0, nullptr)) return;
    width_ = int(image.width);
    height_ = int(image.height);
  }
  int width() const { return width_; }
  int height() const { return height_; }
  ColorValue at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0xFFFFFFFF;
    const std::size_t i = (std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 3;
    return rgb(pixels_[i], pixels_[i + 1], pixels_[i + 2]);
  }
  // Some pixel of the cell's inside is dark: a number or a fill.
  bool hasDarkPixel(int left, int top) const {
    for (int y = top + 3; y < top + Cell - 3; ++y)
      for (int x = left + 3; x < left + Cell - 3; ++x)
        if (redOf(at(x, y)) + greenOf(at(x, y)) + blueOf(at(x, y)) < 200) return true;
    return false;
  }

 private:
  std::vector<std::uint8_t> pixels_;
  int width_ = 0;
  int height_ = 0;
};

class PuzzleSvg : public testing_support::ScratchFolder {
 protected:
  Rendered render(const PuzzleModel& model, const Grid<ColorIndex>* solution = nullptr) {
    const std::string svg = path("puzzle.svg"), png = path("puzzle.png");
    EXPECT_TRUE(writePuzzleSvg(svg, model, solution));
    const std::string command = std::string(QZ_RSVG_CONVERT) + " -o '" + png + "' '" + svg + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return Rendered(png);
  }
};

// A 6 x 2 picture of red and blue with one clue a row and column: picture origin below and right of one
// clue cell and the margin.
PuzzleModel colourPuzzle() {
  PuzzleModel model = pictureModel({"222111", "111333"});
  model.palette[2] = rgb(250, 10, 10);
  model.palette[3] = rgb(230, 230, 40);
  model.deriveCluesFromPicture();
  return model;
}

constexpr int X0 = 2 * Cell, Y0 = TitleHeight + 2 * Cell;

bool near(ColorValue a, ColorValue b) {
  return std::abs(redOf(a) - redOf(b)) + std::abs(greenOf(a) - greenOf(b)) + std::abs(blueOf(a) - blueOf(b)) < 30;
}

TEST_F(PuzzleSvg, ColourCluesSitInCellsOfTheirColourAboveAnEmptyGrid) {
  const Rendered image = render(colourPuzzle());
  ASSERT_EQ(image.width(), X0 + 7 * Cell);
  ASSERT_EQ(image.height(), Y0 + 3 * Cell);
  // Column 0's clue is red, with its number in white; column 4's is yellow with a black number.
  EXPECT_TRUE(near(image.at(X0 + 3, Y0 - Cell + 3), rgb(250, 10, 10)));
  EXPECT_TRUE(near(image.at(X0 + 4 * Cell + 3, Y0 - Cell + 3), rgb(230, 230, 40)));
  EXPECT_TRUE(image.hasDarkPixel(X0 + 4 * Cell, Y0 - Cell));
  // Row 1's clue, left of the picture, is yellow.
  EXPECT_TRUE(near(image.at(X0 - Cell + 3, Y0 + Cell + 3), rgb(230, 230, 40)));
  // The picture's cells are empty.
  EXPECT_EQ(image.at(X0 + 10, Y0 + 10), rgb(255, 255, 255));
  EXPECT_EQ(image.at(X0 + 5 * Cell + 10, Y0 + Cell + 10), rgb(255, 255, 255));
  // The line after the fifth column is heavier than the one after the fourth.
  EXPECT_TRUE(near(image.at(X0 + 5 * Cell - 1, Y0 + 10), 0));
  EXPECT_FALSE(near(image.at(X0 + 4 * Cell - 1, Y0 + 10), 0));
  EXPECT_FALSE(near(image.at(X0 + 4 * Cell - 1, Y0 + 10), rgb(255, 255, 255))) << "a thin line is still there";
  // The title is printed above the clues.
  EXPECT_TRUE(image.hasDarkPixel(Cell, 5));
}

TEST_F(PuzzleSvg, TheSolutionFillsItsCells) {
  const PuzzleModel model = colourPuzzle();
  const Rendered image = render(model, &model.picture);
  EXPECT_TRUE(near(image.at(X0 + 10, Y0 + 10), rgb(250, 10, 10)));
  EXPECT_TRUE(near(image.at(X0 + 4 * Cell + 10, Y0 + Cell + 10), rgb(230, 230, 40)));
  EXPECT_EQ(image.at(X0 + 4 * Cell + 10, Y0 + 10), rgb(255, 255, 255));
}

TEST_F(PuzzleSvg, BlackAndWhiteCluesAreBlackNumbersOnWhite) {
  PuzzleModel model = pictureModel({"22", "12"}, PuzzleType::BlackAndWhite);
  model.deriveCluesFromPicture();
  const Rendered image = render(model, &model.picture);
  const int x0 = 2 * Cell, y0 = TitleHeight + 2 * Cell;
  EXPECT_EQ(image.at(x0 + 3, y0 - Cell + 3), rgb(255, 255, 255));
  EXPECT_TRUE(image.hasDarkPixel(x0, y0 - Cell));
  EXPECT_TRUE(near(image.at(x0 + 10, y0 + 10), 0)) << "filled cells print black";
  EXPECT_EQ(image.at(x0 + 10, y0 + Cell + 10), rgb(255, 255, 255));
}

// One colour is not black-and-white: a red picture prints red, as the board draws it.
TEST_F(PuzzleSvg, OneColourOtherThanTheBlackAndWhiteOnePrintsInThatColour) {
  PuzzleModel model = pictureModel({"22", "12"});
  model.palette[2] = rgb(250, 10, 10);
  model.deriveCluesFromPicture();
  const Rendered image = render(model, &model.picture);
  const int x0 = 2 * Cell, y0 = TitleHeight + 2 * Cell;
  EXPECT_TRUE(near(image.at(x0 + 3, y0 - Cell + 3), rgb(250, 10, 10))) << "the clue cell";
  EXPECT_TRUE(near(image.at(x0 + 10, y0 + 10), rgb(250, 10, 10))) << "the solution's cell";
}

// A file name may hold any bytes but '/' and NUL; the title must stay well-formed XML whatever they are.
struct TitleCase {
  const char* name;
  std::string title;     // the bytes given
  std::string expected;  // the title's text as an XML parser reads it
  friend void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.name; }
};

#define FFFD "\xEF\xBF\xBD"
const TitleCase TitleCases[] = {
    {"MarkupEscaped", "a<b>&\"'", "a<b>&\"'"},
    {"CyrillicAndAstralKept", "утка\xF0\x9F\xA6\x86", "утка\xF0\x9F\xA6\x86"},
    {"LargestCharactersKept", "\xEF\xBF\xBD\xF4\x8F\xBF\xBF", "\xEF\xBF\xBD\xF4\x8F\xBF\xBF"},
    {"ControlCharacters", "a\x01\tb\x1F", "a" FFFD FFFD "b" FFFD},
    {"NoncharactersFffeAndFfff", "a\xEF\xBF\xBE\xEF\xBF\xBF", "a" FFFD FFFD},
    {"Surrogates", "a\xED\xA0\x80\xED\xBF\xBF", "a" FFFD FFFD FFFD FFFD FFFD FFFD},
    {"OverlongForms", "\xC0\xAF\xC1\xBF\xE0\x80\xAF\xF0\x80\x80\xAF",
     FFFD FFFD FFFD FFFD FFFD FFFD FFFD FFFD FFFD FFFD FFFD},
    {"AboveU10FFFF", "\xF4\x90\x80\x80\xF5\x80", FFFD FFFD FFFD FFFD FFFD FFFD},
    {"StrayAndMissingContinuations", "\x80z\xE2\x82", FFFD "z" FFFD FFFD},
    {"LatinOneBytes", "caf\xE9", "caf" FFFD},
};
#undef FFFD

class PuzzleSvgTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(PuzzleSvgTitle, IsWellFormedXmlWithEveryBadCharacterReplaced) {
  const std::string svg = puzzleSvg(colourPuzzle(), GetParam().title);
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_string(svg.c_str());
  ASSERT_TRUE(parsed) << parsed.description() << "\n" << svg.substr(0, 400);
  const pugi::xml_node root = document.child("svg");
  EXPECT_EQ(std::string(root.child("title").text().get()), GetParam().expected);
  EXPECT_EQ(std::string(root.last_child().text().get()), GetParam().expected) << "the printed heading";
}

INSTANTIATE_TEST_SUITE_P(Names, PuzzleSvgTitle, ::testing::ValuesIn(TitleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzleSvgText, TheTitleIsTheFileNameWithoutFoldersAndExtension) {
  EXPECT_EQ(printTitleOfPath("/home/me/duck.old.svg"), "duck.old");
  EXPECT_EQ(printTitleOfPath(".svg"), ".svg");
}

}  // namespace
}  // namespace qz
