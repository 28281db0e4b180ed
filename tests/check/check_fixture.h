// Puzzles and results of the complete check as text, for its tests.
#pragma once

#include <chrono>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "brute_force.h"
#include "check/complete_check.h"
#include "tests/solver/puzzle_fixture.h"

namespace qz::test {

inline TextPicture textOf(const CheckSolution& solution) {
  TextPicture rows(solution.height, std::string(solution.width, '.'));
  for (int y = 0; y < solution.height; ++y)
    for (int x = 0; x < solution.width; ++x) rows[y][x] = cellCharacter(solution.at(x, y));
  return rows;
}

inline CheckResult checkWithoutLimit(const PuzzleModel& model, const CheckOptions& options = {}) {
  CheckStop stop;
  stop.restart(std::chrono::milliseconds(0));
  return checkPuzzle(model, options, stop);
}

// Sets a line's clues from text: "2a 1b" is a block of 2 in colour 2, then one of 1 in colour 3.
inline void setClues(PuzzleModel& model, bool column, int index, const std::string& text) {
  std::istringstream blocks(text);
  std::string block;
  int count = 0;
  std::int8_t* lengths = column ? model.columnClueLength[index] : model.rowClueLength[index];
  ColorIndex* colors = column ? model.columnClueColor[index] : model.rowClueColor[index];
  while (blocks >> block) {
    lengths[count] = std::int8_t(std::stoi(block));
    colors[count] = cellValue(block.back());
    ++count;
  }
  (column ? model.columnClueCount : model.rowClueCount)[index] = std::int8_t(count);
}

// A puzzle given by its clues, columns then rows.
inline std::unique_ptr<PuzzleModel> puzzleOfClues(const std::vector<std::string>& columns,
                                                  const std::vector<std::string>& rows) {
  auto model = std::make_unique<PuzzleModel>();
  model->loadDefaultPalette(PuzzleType::Colour);
  model->width = std::int8_t(columns.size());
  model->height = std::int8_t(rows.size());
  for (std::size_t x = 0; x < columns.size(); ++x) setClues(*model, true, int(x), columns[x]);
  for (std::size_t y = 0; y < rows.size(); ++y) setClues(*model, false, int(y), rows[y]);
  return model;
}

// A random picture of `colours` drawing colours with a third of its cells coloured, as a puzzle.
inline std::unique_ptr<PuzzleModel> randomThirdColouredPuzzle(int size, int colours, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::string> rows(size, std::string(size, '.'));
  for (std::string& row : rows)
    for (char& cell : row)
      if (random() % 3 == 0) cell = char('a' + random() % colours);
  return puzzleOfPicture(rows);
}

}  // namespace qz::test
