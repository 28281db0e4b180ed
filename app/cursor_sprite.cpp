// The cursor sprite: one cell of saved back-buffer pixels.
#include "app/cursor_sprite.h"

namespace qz {

void CursorSprite::init(int w, int h) {
  width = w;
  height = h;
  bitmap.resize(w, h);
}

void CursorSprite::save(int x, int y, const platform::Canvas& source, int w, int h) {
  if (w < 0) w = width;
  if (h < 0) h = height;
  source.copyTo(bitmap, 0, 0, platform::Rect::fromSize(x, y, w, h));
  savedX = x;
  savedY = y;
  savedWidth = w;
  savedHeight = h;
  saved = true;
}

void CursorSprite::restore(platform::Canvas& target) const {
  if (!saved) return;
  bitmap.copyTo(target, savedX, savedY, platform::Rect::fromSize(0, 0, savedWidth, savedHeight));
}

}  // namespace qz
