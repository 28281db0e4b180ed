// BMP files written in memory for the import tests and the fuzzing seeds.
#pragma once

#include <cstdint>
#include <vector>

#include "formats/file_bytes.h"
#include "model/puzzle_model.h"

namespace qz::testing_support {

// How the file is laid out; the defaults give an ordinary 24-bit BMP with pixels at offset 54.
struct BitmapLayout {
  std::uint32_t headerSize = 40;  // 12, 40, 108 and 124 are the common ones
  bool topDown = false;
  std::uint32_t gapBeforePixels = 0;
  std::uint32_t bytesAfterPixels = 0;
  std::uint16_t bitCount = 24;
  std::uint32_t compression = 0;
};

inline void putLittleEndian(Bytes& bytes, std::size_t offset, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[offset + std::size_t(i)] = std::uint8_t(value >> (8 * i));
}

// `rows` top row first, each an rgb() value a pixel; rows padded to 4 bytes.
inline Bytes makeBitmap(const std::vector<std::vector<ColorValue>>& rows, const BitmapLayout& layout = {}) {
  const std::uint32_t width = rows.empty() ? 0 : std::uint32_t(rows[0].size());
  const std::uint32_t height = std::uint32_t(rows.size());
  const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
  const std::uint32_t pixelOffset = 14 + layout.headerSize + layout.gapBeforePixels;
  Bytes bytes(pixelOffset + stride * height + layout.bytesAfterPixels, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  putLittleEndian(bytes, 2, std::uint32_t(bytes.size()), 4);
  putLittleEndian(bytes, 10, pixelOffset, 4);
  putLittleEndian(bytes, 14, layout.headerSize, 4);
  if (layout.headerSize == 12) {
    putLittleEndian(bytes, 18, width, 2);
    putLittleEndian(bytes, 20, height, 2);
    putLittleEndian(bytes, 22, 1, 2);
    putLittleEndian(bytes, 24, layout.bitCount, 2);
  } else {
    putLittleEndian(bytes, 18, width, 4);
    putLittleEndian(bytes, 22, layout.topDown ? std::uint32_t(-std::int32_t(height)) : height, 4);
    putLittleEndian(bytes, 26, 1, 2);
    putLittleEndian(bytes, 28, layout.bitCount, 2);
    putLittleEndian(bytes, 30, layout.compression, 4);
  }
  for (std::uint32_t y = 0; y < height; ++y) {
    const std::uint32_t fileRow = layout.topDown ? y : height - 1 - y;
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::size_t p = pixelOffset + fileRow * stride + x * 3;
      bytes[p] = std::uint8_t(blueOf(rows[y][x]));
      bytes[p + 1] = std::uint8_t(greenOf(rows[y][x]));
      bytes[p + 2] = std::uint8_t(redOf(rows[y][x]));
    }
  }
  return bytes;
}

}  // namespace qz::testing_support
