// Scaling a picture to the cells of a puzzle by area averaging in linear light.
#pragma once

#include <vector>

#include "picture/color_space.h"
#include "picture/picture_decoding.h"

namespace qz {

// width x height cells, top row first, each row from the left.
struct CellColors {
  int width = 0;
  int height = 0;
  std::vector<LinearColor> cells;
  const LinearColor& at(int x, int y) const { return cells[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// Each cell is the mean of the pixels its rectangle of the picture covers, a pixel the cell covers
// in part counting by the part covered. Means are taken of linear light, so that a cell half black
// and half white is the grey the eye sees from afar, not the darker mean of the sRGB numbers.
// REQUIRES: the picture and both sizes are at least 1.
CellColors scaleToCells(const RgbPicture& picture, int width, int height);

}  // namespace qz
