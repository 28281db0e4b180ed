// The compact puzzle file: the cells as one continuous bit sequence, most significant bit first.
#include "formats/compact_file.h"

#include "formats/puzzle_bytes.h"

namespace qz {

namespace {

constexpr const char* Kind = ".qze";

constexpr std::size_t HeaderBytes = 4;
constexpr ColorIndex FilledColor = FirstDrawingColor;

std::size_t cellBytes(int width, int height) { return (std::size_t(width * height) + 7) / 8; }

}  // namespace

FileStatus parseCompactFile(const Bytes& bytes, PuzzleModel& model) {
  if (bytes.size() < HeaderBytes) return refusedShortFile(Kind);
  const int width = sizeFromByte(bytes[2]);
  const int height = sizeFromByte(bytes[3]);
  if (!isPictureSide(width) || !isPictureSide(height)) return refusedSize(Kind, width, height);
  if (bytes.size() < HeaderBytes + cellBytes(width, height)) return refusedShortFile(Kind);

  model.width = std::int8_t(width);
  model.height = std::int8_t(height);
  for (int i = 0; i < width * height; ++i) {
    const bool filled = bytes[HeaderBytes + std::size_t(i / 8)] & (0x80 >> (i % 8));
    model.picture[i % width][i / width] = filled ? FilledColor : BackgroundColor;
  }
  model.loadDefaultPalette(PuzzleType::BlackAndWhite);
  return {};
}

Bytes serializeCompactFile(const PuzzleModel& model) {
  Bytes out{'q', 'e', std::uint8_t(model.width), std::uint8_t(model.height)};
  const int width = model.width;
  const int cells = width > 0 && model.height > 0 ? width * model.height : 0;
  out.resize(HeaderBytes + (std::size_t(cells) + 7) / 8, 0);
  for (int i = 0; i < cells; ++i)
    if (model.picture[i % width][i / width] != BackgroundColor)
      out[HeaderBytes + std::size_t(i / 8)] |= std::uint8_t(0x80 >> (i % 8));
  return out;
}

FileStatus readCompactFile(const std::string& path, PuzzleModel& model) {
  return parseFile(path, model, parseCompactFile);
}

FileStatus writeCompactFile(const std::string& path, const PuzzleModel& model) {
  return writeFileAtomically(path, serializeCompactFile(model));
}

}  // namespace qz
