// A puzzle as the files of other nonogram programs describe it (colour keys, clue lines, a goal
// picture), the checks it must pass and the way it becomes the model; the writers' view of a model.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/file_bytes.h"
#include "model/puzzle_model.h"

namespace qz {

// The most drawing colours a puzzle has: palette slots 2..17.
constexpr int MostForeignColors = LastDrawingColor - FirstDrawingColor + 1;

// One block of a clue line: its length and the index of its colour in the puzzle's colour list.
struct ForeignBlock {
  int length = 0;
  int color = 0;
};
using ForeignLine = std::vector<ForeignBlock>;

// A goal cell that is background.
constexpr int ForeignBackground = -1;

class ForeignPuzzle {
 public:
  struct Color {
    std::string key;  // the file's name or character of the colour
    std::optional<ColorValue> rgb;
  };

  int width = 0;
  int height = 0;
  std::optional<ColorValue> backgroundRgb;
  // One line per column (top to bottom) and per row (left to right); both empty when the file gives
  // only a picture.
  std::vector<ForeignLine> columns;
  std::vector<ForeignLine> rows;
  // Row by row from the top, ForeignBackground or a colour index; empty when the file has none.
  std::vector<int> goal;

  // The index of the colour with this key; a key met for the first time is added at the end, so that
  // colours keep the order in which the file first names them.
  int colorIndex(const std::string& key);
  // Adds the colour when new, and gives it this RGB.
  void setColorRgb(const std::string& key, ColorValue rgb) { colors_[std::size_t(colorIndex(key))].rgb = rgb; }
  bool hasColor(const std::string& key) const;
  const std::vector<Color>& colors() const { return colors_; }

 private:
  std::vector<Color> colors_;
};

// Checks the puzzle and, when it passes, makes it the model: the sizes; palette slot 0 the unknown
// colour, slot 1 the background and slots 2.. the colours in their order, with their RGB where the file
// gives it (pure black kept as rgb(1, 1, 1)); then the clue lists with a picture of UnknownColor and the
// ClueArea fitted to them (and the goal, when it solves them, as the model's knownSolution), or,
// without clue lines, the goal picture with the clues derived from it. Refused, with the model untouched and the reason
// returned: a side outside 1..127, more than 16 colours, clue lines that do not fit their line, no clues and no
// picture.
FileStatus storeForeignPuzzle(const ForeignPuzzle& puzzle, PuzzleModel& model);

// The puzzle has clue lines and a goal of its size whose runs, line by line, are exactly those clues.
bool goalSolvesClueLines(const ForeignPuzzle& puzzle);

// "rrggbb" or "rgb" in hexadecimal, with or without a leading '#'.
std::optional<ColorValue> parseHexColor(std::string_view text);
// The colour as "rrggbb" in lower-case hexadecimal.
std::string hexColor(ColorValue value);

// Parses the bytes with `parse`, then stores the puzzle; the refusal, with the model untouched, when
// either refuses it.
FileStatus storeParsedPuzzle(const Bytes& bytes, PuzzleModel& model, FileStatus (*parse)(const Bytes&, ForeignPuzzle&));

// Every clue of the model is of colour 2: the puzzle can go to a file without colours.
bool hasOnlyFirstColor(const PuzzleModel& model);
// The drawing slots a writer names: those in use in the palette and those the clues name, in order.
std::vector<ColorIndex> colorSlotsInUse(const PuzzleModel& model);

}  // namespace qz
