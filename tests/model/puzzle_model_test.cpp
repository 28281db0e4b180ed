// The model's defaults and whole-model operations.
#include <gtest/gtest.h>

#include "model/puzzle_model.h"

namespace qz {
namespace {

TEST(PuzzleModel, StartsEmptyWithDefaultLetterKeys) {
  PuzzleModel model;
  EXPECT_EQ(model.width, 0);
  EXPECT_EQ(model.height, 0);
  EXPECT_EQ(model.clueAreaWidth, 0);
  for (ColorValue slot : model.palette) EXPECT_EQ(slot, 0u);
  const char* upperRow = "QWERTYUI";
  const char* middleRow = "ASDFGHJK";
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(model.keyColors[upperRow[i] - 'A'], 2 + i) << upperRow[i];
    EXPECT_EQ(model.keyColors[middleRow[i] - 'A'], 10 + i) << middleRow[i];
  }
  int bound = 0;
  for (ColorIndex c : model.keyColors) bound += c != 0;
  EXPECT_EQ(bound, 16);
}

TEST(PuzzleModel, NewPuzzleLoadsThePaletteOfItsType) {
  PuzzleModel model;
  model.palette[40] = 123;
  model.resetForNewPuzzle(PuzzleType::Colour);
  EXPECT_EQ(model.palette[0], rgb(100, 200, 100));
  EXPECT_EQ(model.palette[1], rgb(192, 192, 192));
  EXPECT_EQ(model.palette[2], rgb(250, 10, 10));
  EXPECT_EQ(model.palette[3], rgb(10, 250, 10));
  EXPECT_EQ(model.palette[4], rgb(10, 10, 250));
  for (int slot = 5; slot < capacity; ++slot) EXPECT_EQ(model.palette[slot], 0u) << slot;

  model.resetForNewPuzzle(PuzzleType::BlackAndWhite);
  EXPECT_EQ(model.palette[1], rgb(200, 200, 200));
  EXPECT_EQ(model.palette[2], rgb(130, 130, 130));
  for (int slot = 3; slot < capacity; ++slot) EXPECT_EQ(model.palette[slot], 0u) << slot;
  // Outside the picture in use too: the whole capacity is reset.
  EXPECT_EQ(model.picture[255][255], BackgroundColor);
  EXPECT_EQ(model.columnClueCell[200][7], 0);
  EXPECT_EQ(model.rowClueCellColor[255][0], 2);
}

TEST(PuzzleModel, LetterKeysSelectOnlyColoursInUse) {
  PuzzleModel model;
  model.resetForNewPuzzle(PuzzleType::BlackAndWhite);
  EXPECT_EQ(model.colorOfLetterKey('Q'), 2);
  EXPECT_EQ(model.colorOfLetterKey('W'), 0) << "slot 3 is empty after a black-and-white New";
  EXPECT_EQ(model.colorOfLetterKey('Z'), 0) << "Z has no colour";

  model.palette[3] = rgb(1, 1, 1);  // pure black as the palette stores it
  EXPECT_EQ(model.colorOfLetterKey('W'), 3);
}

TEST(PuzzleModel, BindingALetterTakesItFromEveryOtherColour) {
  PuzzleModel model;
  model.bindLetterToColor('Z', 2);
  EXPECT_EQ(model.keyColors['Z' - 'A'], 2);
  EXPECT_EQ(model.keyColors['Q' - 'A'], 0) << "colour 2 keeps only its new letter";
  model.bindLetterToColor('W', 5);
  EXPECT_EQ(model.keyColors['W' - 'A'], 5);
  EXPECT_EQ(model.keyColors['R' - 'A'], 0);
}

// A 4 x 3 puzzle with columns 2,1,4 / - / 3 / 1,1 (top to bottom) and rows 1 / 2,2 / 3 (left to right).
PuzzleModel modelWithClues() {
  PuzzleModel model;
  model.width = 4;
  model.height = 3;
  const std::int8_t column0[] = {2, 1, 4};
  const ColorIndex colors0[] = {2, 3, 2};
  model.columnClueCount[0] = 3;
  std::copy(column0, column0 + 3, model.columnClueLength[0]);
  std::copy(colors0, colors0 + 3, model.columnClueColor[0]);
  model.columnClueCount[1] = 0;
  model.columnClueCount[2] = 1;
  model.columnClueLength[2][0] = 3;
  model.columnClueColor[2][0] = 2;
  model.columnClueCount[3] = 2;
  model.columnClueLength[3][0] = model.columnClueLength[3][1] = 1;
  model.columnClueColor[3][0] = model.columnClueColor[3][1] = 2;
  model.rowClueCount[0] = 1;
  model.rowClueLength[0][0] = 1;
  model.rowClueColor[0][0] = 4;
  model.rowClueCount[1] = 2;
  model.rowClueLength[1][0] = model.rowClueLength[1][1] = 2;
  model.rowClueColor[1][0] = model.rowClueColor[1][1] = 2;
  model.rowClueCount[2] = 1;
  model.rowClueLength[2][0] = 3;
  model.rowClueColor[2][0] = 2;
  model.columnClueCount[7] = 9;  // beyond the width: never read
  return model;
}

TEST(PuzzleModel, EditStartLaysTheLastBlockNextToThePicture) {
  PuzzleModel model = modelWithClues();
  model.columnClueCell[0][5] = 9;  // stale cells are cleared first
  model.copyCluesToClueArea();
  EXPECT_EQ(model.columnClueCell[0][0], 4);
  EXPECT_EQ(model.columnClueCell[0][1], 1);
  EXPECT_EQ(model.columnClueCell[0][2], 2);
  EXPECT_EQ(model.columnClueCellColor[0][1], 3);
  for (int d = 3; d < capacity; ++d) EXPECT_EQ(model.columnClueCell[0][d], 0) << d;
  EXPECT_EQ(model.columnClueCellColor[0][3], 2) << "empty cells get colour 2";
  EXPECT_EQ(model.columnClueCell[1][0], 0);
  EXPECT_EQ(model.rowClueCell[0][0], 1);
  EXPECT_EQ(model.rowClueCellColor[0][0], 4);
  EXPECT_EQ(model.columnClueCell[7][0], 0);
}

TEST(PuzzleModel, FittingTheClueAreaTakesTheLongestListsInUse) {
  PuzzleModel model = modelWithClues();
  model.fitClueAreaToClues();
  EXPECT_EQ(model.clueAreaHeight, 3) << "column 7 lies outside the picture";
  EXPECT_EQ(model.clueAreaWidth, 2);

  model.columnClueCount.fill(-1);
  model.rowClueCount.fill(0);
  model.fitClueAreaToClues();
  EXPECT_EQ(model.clueAreaHeight, 0) << "negative counts never raise it";
  EXPECT_EQ(model.clueAreaWidth, 0);
}

TEST(PuzzleModel, CleaningTouchesOnlyThePartInUse) {
  PuzzleModel model = modelWithClues();
  model.picture.fill(5);
  model.cleanWorkArea(true);
  EXPECT_EQ(model.picture[3][2], BackgroundColor);
  EXPECT_EQ(model.picture[4][0], 5);
  model.cleanWorkArea(false);
  EXPECT_EQ(model.picture[0][0], UnknownColor);

  model.columnClueCell.fill(7);
  model.columnClueCellColor.fill(9);
  model.clueAreaHeight = 2;
  model.cleanParameters();
  EXPECT_EQ(model.columnClueCell[3][1], 0);
  EXPECT_EQ(model.columnClueCell[3][2], 7) << "beyond the ClueArea depth";
  EXPECT_EQ(model.columnClueCellColor[3][1], 9) << "colours stay";
}

TEST(PuzzleModel, WithoutAPuzzlePerCellOperationsDoNothing) {
  PuzzleModel model;
  model.picture.fill(7);
  model.cleanWorkArea(true);
  model.deriveCluesFromPicture();
  model.copyCluesToClueArea();
  EXPECT_EQ(model.picture[0][0], 7);
  EXPECT_EQ(model.clueAreaHeight, 0);
}

}  // namespace
}  // namespace qz
