// The colour a number is written in on a fill: white on a dark colour, black on a light one. The
// board, the palette and the printed sheet all write their numbers with it, so that a clue reads
// the same on the screen and on paper.
#pragma once

#include "model/puzzle_model.h"

namespace qz {

constexpr ColorValue contrastTextColor(ColorValue fill) {
  return redOf(fill) + greenOf(fill) + blueOf(fill) <= 400 ? rgb(255, 255, 255) : rgb(0, 0, 0);
}

}  // namespace qz
