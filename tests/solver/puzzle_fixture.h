// Puzzles for the solver's tests: pictures as rows of text ('.' background, 'a'.. colours), clues derived.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "line_fixture.h"
#include "model/puzzle_model.h"
#include "solver/solver.h"

namespace qz::test {

inline std::unique_ptr<PuzzleModel> puzzleOfPicture(const std::vector<std::string>& rows) {
  auto model = std::make_unique<PuzzleModel>();
  model->loadDefaultPalette(PuzzleType::Colour);
  model->width = std::int8_t(rows[0].size());
  model->height = std::int8_t(rows.size());
  for (int y = 0; y < model->height; ++y)
    for (int x = 0; x < model->width; ++x) model->picture[x][y] = cellValue(rows[y][x]);
  model->deriveCluesFromPicture();
  return model;
}

// The solver's grid as rows of text ('?' undecided).
inline std::vector<std::string> gridRows(const Solver& solver) {
  std::vector<std::string> rows(solver.rowCount);
  for (int y = 0; y < solver.rowCount; ++y)
    for (int x = 0; x < solver.columnCount; ++x) rows[y] += cellCharacter(solver.cell(x, y));
  return rows;
}

}  // namespace qz::test
