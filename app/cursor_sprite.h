// The pixels under the ClueArea cursor, kept so the cursor can move without a full redraw.
#pragma once

#include "platform/canvas.h"

namespace qz {

class CursorSprite {
 public:
  void init(int w, int h);
  // Copies the w x h pixels at (x, y) of the source; w and h default to the sprite's size.
  void save(int x, int y, const platform::Canvas& source, int w = -1, int h = -1);
  // Puts the saved pixels back where they came from; nothing before the first save.
  void restore(platform::Canvas& target) const;

  int width = 0;
  int height = 0;
  platform::Canvas bitmap;
  int savedX = 0;
  int savedY = 0;
  int savedWidth = 0;
  int savedHeight = 0;
  bool saved = false;
};

}  // namespace qz
