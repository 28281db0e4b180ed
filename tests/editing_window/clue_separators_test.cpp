// The grid line between two touching dark clue cells is mid grey, in both views and as typing
// changes the cells; every other grid pixel of the clue areas stays black.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "editing_fixture.h"
#include "tests/app/main_frame_testing.h"

namespace qz {
namespace {

using platform::Point;
using platform::Rect;

constexpr platform::Color MidGrey = rgb(128, 128, 128);

class ClueSeparatorsTest : public EditingTest {
 protected:
  // Colour 2 dark, colour 3 light; a 10 x 10 picture with a ClueArea of 3 x 3.
  void startWithDarkAndLightColours() {
    startEditing(10, 10, 3, 3);
    inside(*frame).model().palette[2] = rgb(1, 1, 1);
    inside(*frame).model().palette[3] = rgb(250, 250, 0);
  }
  void typeAt(bool inColumns, int line, int depth, int number, ColorIndex color) {
    PuzzleModel& m = inside(*frame).model();
    (inColumns ? m.columnClueCell : m.rowClueCell)[line][depth] = std::int8_t(number);
    (inColumns ? m.columnClueCellColor : m.rowClueCellColor)[line][depth] = color;
  }

  // Every pixel of the grid lines inside both clue areas, the picture's border left out.
  std::set<std::pair<int, int>> clueGridPixels() const {
    const Point o = frame->boardOrigin();
    const PuzzleModel& m = inside(*frame).model();
    std::set<std::pair<int, int>> pixels;
    auto acrossLine = [](int offset) {
      const int r = ((offset % 75) + 75) % 75;
      return offset % 15 == 0 || r == 1 || r == 74;
    };
    for (int x = o.x - 15 * m.clueAreaWidth; x < o.x; ++x)
      for (int y = o.y + 1; y < o.y + 15 * m.height; ++y)
        if ((x - o.x) % 15 == 0 || acrossLine(y - o.y)) pixels.insert({x, y});
    for (int x = o.x + 1; x < o.x + 15 * m.width; ++x)
      for (int y = o.y - 15 * m.clueAreaHeight; y < o.y; ++y)
        if ((y - o.y) % 15 == 0 || acrossLine(x - o.x)) pixels.insert({x, y});
    return pixels;
  }

  static void addRect(std::set<std::pair<int, int>>& to, Rect r) {
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) to.insert({x, y});
  }

  ::testing::AssertionResult greyExactlyAt(const std::set<std::pair<int, int>>& grey) {
    for (auto [x, y] : clueGridPixels()) {
      const bool isGrey = inside(*frame).board().backBuffer.getPixel(x, y) == MidGrey;
      if (isGrey != (grey.count({x, y}) != 0))
        return ::testing::AssertionFailure() << (isGrey ? "grey" : "not grey") << " at " << x << "," << y;
    }
    for (auto [x, y] : grey)
      if (inside(*frame).board().backBuffer.getPixel(x, y) != MidGrey)
        return ::testing::AssertionFailure() << "expected grey at " << x << "," << y;
    return ::testing::AssertionSuccess();
  }
};

TEST_F(ClueSeparatorsTest, OnlyLinesBetweenTwoDarkNumberCellsAreGrey) {
  startWithDarkAndLightColours();
  typeAt(false, 0, 1, 13, 2);  // "13 18" in row 0
  typeAt(false, 0, 0, 18, 2);
  typeAt(false, 1, 0, 5, 2);  // below 18
  typeAt(false, 2, 1, 4, 2);  // diagonal to 5 only
  typeAt(true, 4, 0, 12, 2);  // across the three-pixel line after column 5
  typeAt(true, 5, 0, 11, 2);
  typeAt(true, 5, 1, 3, 3);  // light, above 11
  typeAt(true, 6, 1, 9, 2);  // dark beside the light one
  frame->redrawEditView();

  const Point o = frame->boardOrigin();
  std::set<std::pair<int, int>> grey;
  addRect(grey, {o.x - 15, o.y + 2, o.x - 14, o.y + 15});  // 13 | 18, below row 0's wide line
  addRect(grey, {o.x - 14, o.y + 15, o.x, o.y + 16});      // 18 over 5
  addRect(grey, {o.x + 74, o.y - 14, o.x + 77, o.y});      // 12 | 11, all three pixels
  EXPECT_TRUE(greyExactlyAt(grey));

  // The numbers on the right of a shown puzzle: the solve view's clue lists follow the same rule.
  inside(*frame).model().rowClueCount[3] = 2;
  inside(*frame).model().rowClueLength[3][0] = 13;
  inside(*frame).model().rowClueLength[3][1] = 18;
  inside(*frame).model().rowClueColor[3][0] = inside(*frame).model().rowClueColor[3][1] = 2;
  inside(*frame).redrawSolveView();
  EXPECT_EQ(inside(*frame).board().backBuffer.getPixel(o.x - 15, o.y + 3 * 15 + 7), MidGrey);
  EXPECT_EQ(inside(*frame).board().backBuffer.getPixel(o.x - 30, o.y + 3 * 15 + 7), platform::Color(GridColor))
      << "left of 13";
}

TEST_F(ClueSeparatorsTest, TypingAndDeletingTurnTheLinesGreyAndBackAsAFullRedrawWould) {
  startWithDarkAndLightColours();
  typeAt(false, 0, 0, 18, 2);
  frame->redrawEditView();
  click(clientPoint(-15 - 7, 7));  // row 0, depth 1
  ASSERT_EQ(inside(*frame).editSession().clueCursorDepth, 1);
  keys({'1', '3'});
  const Point o = frame->boardOrigin();
  EXPECT_EQ(inside(*frame).board().backBuffer.getPixel(o.x - 15, o.y + 7), MidGrey);
  expectBoardAsRedrawn();
  keys({platform::VK_DELETE});
  EXPECT_EQ(inside(*frame).board().backBuffer.getPixel(o.x - 15, o.y + 7), platform::Color(GridColor));
  expectBoardAsRedrawn();
}

}  // namespace
}  // namespace qz
