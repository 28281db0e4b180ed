// Puzzles the benchmarks share: random pictures with their derived clues, and the corpus folder.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

#include "model/puzzle_model.h"

namespace qz::bench {

inline std::shared_ptr<PuzzleModel> randomPicture(int size, int colours, double density, unsigned seed) {
  auto model = std::make_shared<PuzzleModel>();
  model->loadDefaultPalette(colours > 1 ? PuzzleType::Colour : PuzzleType::BlackAndWhite);
  model->width = model->height = std::int8_t(size);
  std::mt19937 random(seed);
  std::bernoulli_distribution filled(density);
  std::uniform_int_distribution<int> colour(0, colours - 1);
  for (int x = 0; x < size; ++x)
    for (int y = 0; y < size; ++y)
      model->picture[x][y] = filled(random) ? ColorIndex(FirstDrawingColor + colour(random)) : BackgroundColor;
  model->deriveCluesFromPicture();
  return model;
}

// QZ_CORPUS, else the shared corpus beside the source tree.
inline std::filesystem::path corpusDir() {
  if (const char* dir = std::getenv("QZ_CORPUS")) return dir;
  return std::filesystem::path(QZ_SOURCE_DIR_AT_BUILD).parent_path() / "shared" / "corpus";
}

}  // namespace qz::bench
