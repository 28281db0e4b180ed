// The puzzle model's defaults and whole-model operations.
#include "model/puzzle_model.h"

namespace qz {

namespace {

struct LetterKey {
  char letter;
  ColorIndex color;
};

// The two upper letter rows of a QWERTY keyboard select the 16 drawing colours.
constexpr LetterKey DefaultLetterKeys[] = {
    {'Q', 2},  {'W', 3},  {'E', 4},  {'R', 5},  {'T', 6},  {'Y', 7},  {'U', 8},  {'I', 9},
    {'A', 10}, {'S', 11}, {'D', 12}, {'F', 13}, {'G', 14}, {'H', 15}, {'J', 16}, {'K', 17},
};

bool isLetter(char letter) { return letter >= 'A' && letter <= 'Z'; }

}  // namespace

PuzzleModel::PuzzleModel() { resetKeyColors(); }

void PuzzleModel::resetKeyColors() {
  keyColors.fill(0);
  for (const LetterKey& key : DefaultLetterKeys) keyColors[key.letter - 'A'] = key.color;
}

void PuzzleModel::loadDefaultPalette(PuzzleType type) {
  palette.fill(0);
  palette[0] = rgb(100, 200, 100);
  if (type == PuzzleType::Colour) {
    palette[1] = rgb(192, 192, 192);
    palette[2] = rgb(250, 10, 10);
    palette[3] = rgb(10, 250, 10);
    palette[4] = rgb(10, 10, 250);
  } else {
    palette[1] = rgb(200, 200, 200);
    palette[2] = BlackAndWhiteFilledColor;
  }
}

namespace {

void clearClueAreaCells(PuzzleModel& model) {
  model.columnClueCell.fill(0);
  model.columnClueCellColor.fill(FirstDrawingColor);
  model.rowClueCell.fill(0);
  model.rowClueCellColor.fill(FirstDrawingColor);
}

// Lays one line's clue list into its ClueArea cells: the last block sits at d = 0.
void layOutLine(int count, const std::int8_t* lengths, const ColorIndex* colors, std::int8_t* cells,
                ColorIndex* cellColors) {
  for (int d = 0; d < count; ++d) {
    cells[d] = lengths[count - 1 - d];
    cellColors[d] = colors[count - 1 - d];
  }
}

int largestCount(const std::array<std::int8_t, capacity>& counts, int lines) {
  int largest = 0;
  for (int i = 0; i < lines; ++i) largest = std::max(largest, int(counts[i]));
  return largest;
}

}  // namespace

void PuzzleModel::resetForNewPuzzle(PuzzleType type) {
  knownSolution.reset();
  loadDefaultPalette(type);
  picture.fill(BackgroundColor);
  clearClueAreaCells(*this);
}

void PuzzleModel::copyCluesToClueArea() {
  clearClueAreaCells(*this);
  for (int x = 0; x < width; ++x)
    layOutLine(columnClueCount[x], columnClueLength[x], columnClueColor[x], columnClueCell[x], columnClueCellColor[x]);
  for (int y = 0; y < height; ++y)
    layOutLine(rowClueCount[y], rowClueLength[y], rowClueColor[y], rowClueCell[y], rowClueCellColor[y]);
}

void PuzzleModel::fitClueAreaToClues() {
  clueAreaHeight = largestCount(columnClueCount, width);
  clueAreaWidth = largestCount(rowClueCount, height);
}

void PuzzleModel::cleanWorkArea(bool editing) {
  const ColorIndex value = editing ? BackgroundColor : UnknownColor;
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) picture[x][y] = value;
}

void PuzzleModel::cleanParameters() {
  for (int x = 0; x < width; ++x)
    for (int d = 0; d < clueAreaHeight && d < capacity; ++d) columnClueCell[x][d] = 0;
  for (int y = 0; y < height; ++y)
    for (int d = 0; d < clueAreaWidth && d < capacity; ++d) rowClueCell[y][d] = 0;
}

void PuzzleModel::clearPictureForSolving() { cleanWorkArea(false); }

void PuzzleModel::bindLetterToColor(char letter, ColorIndex c) {
  if (!isLetter(letter)) return;
  for (ColorIndex& key : keyColors)
    if (key == c) key = 0;
  keyColors[letter - 'A'] = c;
}

ColorIndex PuzzleModel::colorOfLetterKey(char letter) const {
  if (!isLetter(letter)) return 0;
  const ColorIndex c = keyColors[letter - 'A'];
  return c != 0 && palette[c] != 0 ? c : 0;
}

namespace {

template <typename CellTest>
bool anyPictureCell(const PuzzleModel& model, CellTest test) {
  for (int x = 0; x < model.width; ++x)
    for (int y = 0; y < model.height; ++y)
      if (test(model.picture[x][y])) return true;
  return false;
}

}  // namespace

bool pictureHasUnknownCell(const PuzzleModel& model) {
  return anyPictureCell(model, [](ColorIndex c) { return c == UnknownColor; });
}

bool pictureHasColorsBeyondBlackAndWhite(const PuzzleModel& model) {
  return anyPictureCell(
      model, [&](ColorIndex c) { return c >= FirstDrawingColor && model.palette[c] != BlackAndWhiteFilledColor; });
}

}  // namespace qz
