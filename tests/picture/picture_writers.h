// Pictures drawn in code and written as PNG, JPEG, GIF and BMP of 1, 4, 8, 24 and 32 bits, for the
// import tests, the fuzzing seeds and the benchmarks.
#pragma once

#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/puzzle_model.h"

namespace qz::testing_support {

// Pixels top row first as rgb() values, with an opacity for each (255 opaque) where needed.
struct DrawnPicture {
  int width = 0;
  int height = 0;
  std::vector<ColorValue> pixels;
  std::vector<std::uint8_t> opacity;  // empty: all opaque
  ColorValue at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// A picture from rows of characters, each character's colour given as in "#=000000 .=FFFFFF".
inline DrawnPicture drawPicture(const std::vector<std::string>& rows, const std::string& colors) {
  DrawnPicture picture{int(rows[0].size()), int(rows.size()), {}, {}};
  for (const std::string& row : rows)
    for (char c : row) {
      const std::size_t at = colors.find(std::string(1, c) + "=");
      const unsigned long value = std::stoul(colors.substr(at + 2, 6), nullptr, 16);
      picture.pixels.push_back(rgb(int(value >> 16 & 0xFF), int(value >> 8 & 0xFF), int(value & 0xFF)));
    }
  return picture;
}

// 2 x 2 pixels a cell at 5 x 3 cells: a red bar over a blue one on white, the picture that
// the import dialog's and qz-cli's tests both scale.
inline DrawnPicture barsPicture() {
  return drawPicture(
      {
          "wwwwwwwwww",
          "wwwwwwwwww",
          "wwrrrrrrww",
          "wwrrrrrrww",
          "bbbbwwwwww",
          "bbbbwwwwww",
      },
      "w=FFFFFF r=D02020 b=2040C0");
}

inline std::vector<std::uint8_t> rgbaOf(const DrawnPicture& picture) {
  std::vector<std::uint8_t> rgba;
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    rgba.push_back(std::uint8_t(redOf(picture.pixels[i])));
    rgba.push_back(std::uint8_t(greenOf(picture.pixels[i])));
    rgba.push_back(std::uint8_t(blueOf(picture.pixels[i])));
    rgba.push_back(picture.opacity.empty() ? 255 : picture.opacity[i]);
  }
  return rgba;
}

inline void appendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

inline std::vector<std::uint8_t> writePng(const DrawnPicture& picture) {
  std::vector<std::uint8_t> out;
  const std::vector<std::uint8_t> rgba = rgbaOf(picture);
  stbi_write_png_to_func(appendBytes, &out, picture.width, picture.height, 4, rgba.data(), picture.width * 4);
  return out;
}

inline std::vector<std::uint8_t> writeJpeg(const DrawnPicture& picture, int quality = 95) {
  std::vector<std::uint8_t> out;
  const std::vector<std::uint8_t> rgba = rgbaOf(picture);
  stbi_write_jpg_to_func(appendBytes, &out, picture.width, picture.height, 4, rgba.data(), quality);
  return out;
}

inline void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

// The picture's colours in the order first met.
inline std::vector<ColorValue> paletteOf(const DrawnPicture& picture) {
  std::vector<ColorValue> palette;
  for (ColorValue c : picture.pixels)
    if (std::find(palette.begin(), palette.end(), c) == palette.end()) palette.push_back(c);
  return palette;
}

inline std::size_t indexIn(const std::vector<ColorValue>& palette, ColorValue c) {
  return std::size_t(std::find(palette.begin(), palette.end(), c) - palette.begin());
}

// A BMP of 1, 4 or 8 bits (with a colour table of the picture's colours, which must fit) or of 24
// or 32 bits, bottom row first, rows padded to 4 bytes.
inline std::vector<std::uint8_t> writeBmp(const DrawnPicture& picture, int bits) {
  const std::vector<ColorValue> palette = bits <= 8 ? paletteOf(picture) : std::vector<ColorValue>{};
  const std::uint32_t stride = (std::uint32_t(picture.width) * std::uint32_t(bits) + 31) / 32 * 4;
  const std::uint32_t offset = 14 + 40 + std::uint32_t(palette.size()) * 4;
  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  put(out, offset + stride * std::uint32_t(picture.height), 4);
  put(out, 0, 4);
  put(out, offset, 4);
  put(out, 40, 4);
  put(out, std::uint32_t(picture.width), 4);
  put(out, std::uint32_t(picture.height), 4);
  put(out, 1, 2);
  put(out, std::uint32_t(bits), 2);
  put(out, 0, 4);  // no compression
  put(out, stride * std::uint32_t(picture.height), 4);
  put(out, 2835, 4);
  put(out, 2835, 4);
  put(out, std::uint32_t(palette.size()), 4);
  put(out, 0, 4);
  for (ColorValue c : palette) put(out, std::uint32_t(blueOf(c) | greenOf(c) << 8 | redOf(c) << 16), 4);
  for (int y = picture.height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(stride, 0);
    for (int x = 0; x < picture.width; ++x) {
      const ColorValue c = picture.at(x, y);
      if (bits <= 8) {
        const std::size_t bit = std::size_t(x) * std::size_t(bits);
        row[bit / 8] |= std::uint8_t(indexIn(palette, c) << (8 - bits - bit % 8));
      } else {
        const std::size_t p = std::size_t(x) * std::size_t(bits / 8);
        row[p] = std::uint8_t(blueOf(c));
        row[p + 1] = std::uint8_t(greenOf(c));
        row[p + 2] = std::uint8_t(redOf(c));
        if (bits == 32) row[p + 3] = 255;
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

// A GIF with a 256-entry colour table. Its LZW data is written without compression: a clear code
// before the code table would grow to 10 bits, so every code is 9 bits and a pixel's index.
inline std::vector<std::uint8_t> writeGif(const DrawnPicture& picture) {
  const std::vector<ColorValue> palette = paletteOf(picture);
  std::vector<std::uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
  put(out, std::uint32_t(picture.width), 2);
  put(out, std::uint32_t(picture.height), 2);
  out.push_back(0xF7);  // a global colour table of 256 entries
  out.push_back(0);
  out.push_back(0);
  for (int i = 0; i < 256; ++i) {
    const ColorValue c = std::size_t(i) < palette.size() ? palette[std::size_t(i)] : 0;
    out.push_back(std::uint8_t(redOf(c)));
    out.push_back(std::uint8_t(greenOf(c)));
    out.push_back(std::uint8_t(blueOf(c)));
  }
  out.push_back(0x2C);
  put(out, 0, 4);
  put(out, std::uint32_t(picture.width), 2);
  put(out, std::uint32_t(picture.height), 2);
  out.push_back(0);
  out.push_back(8);  // the smallest code size
  std::vector<std::uint8_t> codes;
  std::uint32_t buffer = 0;
  int filled = 0;
  auto emit = [&](std::uint32_t code) {
    buffer |= code << filled;
    filled += 9;
    while (filled >= 8) {
      codes.push_back(std::uint8_t(buffer));
      buffer >>= 8;
      filled -= 8;
    }
  };
  constexpr std::uint32_t Clear = 256, End = 257;
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    if (i % 200 == 0) emit(Clear);
    emit(std::uint32_t(indexIn(palette, picture.pixels[i])));
  }
  emit(End);
  if (filled > 0) codes.push_back(std::uint8_t(buffer));
  for (std::size_t at = 0; at < codes.size(); at += 255) {
    const std::size_t length = std::min<std::size_t>(255, codes.size() - at);
    out.push_back(std::uint8_t(length));
    out.insert(out.end(), codes.begin() + std::ptrdiff_t(at), codes.begin() + std::ptrdiff_t(at + length));
  }
  out.push_back(0);
  out.push_back(0x3B);
  return out;
}

}  // namespace qz::testing_support
