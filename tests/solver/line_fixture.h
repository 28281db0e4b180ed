// Lines and clues written as text for the solver's tests: "??a.b" is undecided, undecided, colour 2,
// background, colour 3; "3a 2b" is a block of 3 in colour 2 and a block of 2 in colour 3.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "solver/line.h"

namespace qz::test {

inline char cellCharacter(ColorIndex c) {
  if (c == UnknownColor) return '?';
  if (c == BackgroundColor) return '.';
  return char('a' + c - FirstDrawingColor);
}

inline ColorIndex cellValue(char c) {
  if (c == '?') return UnknownColor;
  if (c == '.') return BackgroundColor;
  return ColorIndex(FirstDrawingColor + (c - 'a'));
}

inline std::vector<ColorIndex> cellsOf(const std::string& text) {
  std::vector<ColorIndex> cells;
  for (char c : text) cells.push_back(cellValue(c));
  return cells;
}

inline std::string textOf(const ColorIndex* cells, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += cellCharacter(cells[i]);
  return text;
}

inline std::string textOf(const Line& line) { return textOf(line.cells(), line.length()); }

inline Line lineOf(const std::string& text) {
  const auto cells = cellsOf(text);
  return Line(cells.data(), int(cells.size()));
}

// Owns the arrays a LineClues points into.
struct ClueList {
  std::vector<std::int8_t> length;
  std::vector<ColorIndex> color;
  std::vector<int> minEnd;

  ClueList(std::vector<std::int8_t> lengths, std::vector<ColorIndex> colors)
      : length(std::move(lengths)), color(std::move(colors)) {
    for (size_t j = 0; j < length.size(); ++j)
      minEnd.push_back((j == 0 ? 0 : minEnd[j - 1] + (color[j] == color[j - 1])) + length[j]);
  }
  explicit ClueList(const std::string& text) : ClueList(parse(text)) {}

  LineClues clues() const { return {int(length.size()), length.data(), color.data(), minEnd.data()}; }

 private:
  static ClueList parse(const std::string& text) {
    std::vector<std::int8_t> lengths;
    std::vector<ColorIndex> colors;
    std::istringstream in(text);
    std::string block;
    while (in >> block) {
      lengths.push_back(std::int8_t(std::stoi(block)));
      colors.push_back(cellValue(block.back()));
    }
    return ClueList(lengths, colors);
  }
};

}  // namespace qz::test
