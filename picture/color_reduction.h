// Reducing the colours of a picture's cells to a few: seeds by a median cut, refined by k-means,
// all in OKLab, with the background held fixed.
#pragma once

#include <vector>

#include "picture/color_space.h"

namespace qz {

struct ColorClusters {
  // centres[0] is the background as given; the others are the means of their cells. No centre but
  // the background's is without cells.
  std::vector<LabColor> centres;
  // For each cell, the index of its centre.
  std::vector<int> clusterOf;
};

// At most `colors` centres (the background's included), each cell with the nearest of them. Boxes
// are cut where the colours they hold are spread widest, so that a few cells of a colour far from
// all others (a small bright detail) get a centre of their own instead of being averaged away.
// REQUIRES: colors >= 1.
ColorClusters reduceColors(const std::vector<LabColor>& cells, const LabColor& background, int colors);

}  // namespace qz
