// The colour puzzle file: 56 bytes of sizes and palette, then the cells row-major.
#include "formats/color_file.h"

#include "formats/puzzle_bytes.h"

namespace qz {

namespace {

constexpr const char* Kind = ".qzc";

constexpr std::size_t HeaderBytes = 2 + PaletteBytes;

}  // namespace

FileStatus parseColorFile(const Bytes& bytes, PuzzleModel& model) {
  if (bytes.size() < 2) return refusedShortFile(Kind);
  const int width = sizeFromByte(bytes[0]);
  const int height = sizeFromByte(bytes[1]);
  if (!isPictureSide(width) || !isPictureSide(height)) return refusedSize(Kind, width, height);
  if (bytes.size() < HeaderBytes + std::size_t(width * height)) return refusedShortFile(Kind);

  ByteReader in(bytes);
  in.skip(2);
  model.width = std::int8_t(width);
  model.height = std::int8_t(height);
  readPaletteSlots(in, model);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) model.picture[x][y] = in.next();
  return {};
}

Bytes serializeColorFile(const PuzzleModel& model) {
  Bytes out{std::uint8_t(model.width), std::uint8_t(model.height)};
  appendPaletteSlots(out, model);
  for (int y = 0; y < model.height; ++y)
    for (int x = 0; x < model.width; ++x) out.push_back(model.picture[x][y]);
  return out;
}

FileStatus readColorFile(const std::string& path, PuzzleModel& model) { return parseFile(path, model, parseColorFile); }

FileStatus writeColorFile(const std::string& path, const PuzzleModel& model) {
  return writeFileAtomically(path, serializeColorFile(model));
}

}  // namespace qz
