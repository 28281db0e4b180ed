// Decoding a picture file (PNG, JPEG, GIF, BMP of any depth, and whatever else stb_image reads)
// into 8-bit sRGB pixels, with its size checked from the header before anything is decoded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qz {

// The largest picture taken in: a header asking for more is refused before any pixel memory is
// given, so a small file cannot make the program claim gigabytes (a decompression bomb).
struct PictureLimits {
  int largestSide = 16384;
  std::int64_t mostPixels = 100'000'000;
};

// Pixels top row first, each row from the left, three bytes each (red, green, blue). Transparent
// pixels are laid over white, as a viewer shows them on a page.
class RgbPicture {
 public:
  RgbPicture() = default;
  // A picture whose pixels are the given bytes, 3 * width * height of them.
  RgbPicture(int width, int height, const std::vector<std::uint8_t>& rgb);

  int width() const { return width_; }
  int height() const { return height_; }
  // REQUIRES: 0 <= x < width, 0 <= y < height.
  const std::uint8_t* pixel(int x, int y) const {
    return pixels_.get() + (std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 3;
  }
  const std::uint8_t* row(int y) const { return pixel(0, y); }

 private:
  friend struct PictureDecoder;
  int width_ = 0;
  int height_ = 0;
  // Freed as they were allocated: by stb_image's own free, or by std::free.
  std::unique_ptr<std::uint8_t, void (*)(void*)> pixels_{nullptr, std::free};
};

// Whether the file's name ends as a PNG, JPEG or GIF does, in any case: the names taken as pictures
// without a look inside (a BMP may be a bitmap for Import BMP as well).
bool hasPictureExtension(const std::string& path);

// The picture in the bytes, or nothing with a message for the user in `error`: not a picture, a
// size of zero, a size over the limits, or a picture whose data is damaged or cut short.
std::optional<RgbPicture> decodePicture(const std::uint8_t* data, std::size_t size, std::string& error,
                                        const PictureLimits& limits = {});
// The same for a file, with a message when it cannot be read.
std::optional<RgbPicture> readPicture(const std::string& path, std::string& error, const PictureLimits& limits = {});

}  // namespace qz
