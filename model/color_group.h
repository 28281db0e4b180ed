// One group of like colours in a picture being brought in, as the background question shows them.
#pragma once

#include "model/puzzle_model.h"

namespace qz {

// The first pixel met of the group, and how many pixels joined it.
struct ColorGroup {
  ColorValue color = 0;
  int count = 0;
};

}  // namespace qz
