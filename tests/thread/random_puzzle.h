// Puzzles and grid copies shared by the worker-thread tests.
#pragma once

#include <memory>
#include <random>
#include <vector>

#include "model/puzzle_model.h"
#include "solver/solver.h"

namespace qz {

// A sparse random picture: many solutions, so the sweeps have long work to do.
inline std::unique_ptr<PuzzleModel> randomPuzzle(int size, double density, unsigned seed) {
  auto model = std::make_unique<PuzzleModel>();
  model->width = std::int8_t(size);
  model->height = std::int8_t(size);
  std::mt19937 random(seed);
  std::bernoulli_distribution filled(density);
  for (int x = 0; x < size; ++x)
    for (int y = 0; y < size; ++y) model->picture[x][y] = filled(random) ? 2 : BackgroundColor;
  // Every line needs a clue: fill the diagonal.
  for (int i = 0; i < size; ++i) model->picture[i][i] = 2;
  model->deriveCluesFromPicture();
  return model;
}

inline std::vector<ColorIndex> copyGrid(const Solver& solver, int size) {
  std::vector<ColorIndex> cells;
  for (int x = 0; x < size; ++x)
    for (int y = 0; y < size; ++y) cells.push_back(solver.cell(x, y));
  return cells;
}

}  // namespace qz
