// The draft file: sizes, palette, ClueArea depths and cells, then the picture column-major.
#include "formats/draft_file.h"

#include <type_traits>

#include "formats/puzzle_bytes.h"

namespace qz {

namespace {

constexpr const char* Kind = ".drf";

constexpr std::size_t DepthOffset = 2 + PaletteBytes;
constexpr std::size_t HeaderBytes = DepthOffset + 2;

// Lines 0..lines-1 of a ClueArea table, cells d = 0..depth-1 of each.
template <typename Table, typename Visit>
void forEachClueCell(Table& table, int lines, int depth, Visit visit) {
  for (int line = 0; line < lines; ++line)
    for (int d = 0; d < depth; ++d) visit(table[line][d]);
}

// The four ClueArea tables in file order, then the picture column by column.
template <typename Model, typename Visit>
void forEachStoredCell(Model& model, int columnDepth, int rowDepth, Visit visit) {
  forEachClueCell(model.columnClueCell, model.width, columnDepth, visit);
  forEachClueCell(model.rowClueCell, model.height, rowDepth, visit);
  forEachClueCell(model.columnClueCellColor, model.width, columnDepth, visit);
  forEachClueCell(model.rowClueCellColor, model.height, rowDepth, visit);
  forEachClueCell(model.picture, model.width, model.height, visit);
}

}  // namespace

FileStatus parseDraftFile(const Bytes& bytes, PuzzleModel& model) {
  if (bytes.size() < HeaderBytes) return refusedShortFile(Kind);
  const int width = sizeFromByte(bytes[0]);
  const int height = sizeFromByte(bytes[1]);
  if (!isPictureSide(width) || !isPictureSide(height)) return refusedSize(Kind, width, height);
  const int columnDepth = bytes[DepthOffset];
  const int rowDepth = bytes[DepthOffset + 1];
  const int cells = 2 * width * columnDepth + 2 * height * rowDepth + width * height;
  if (bytes.size() < HeaderBytes + std::size_t(cells)) return refusedShortFile(Kind);

  ByteReader in(bytes);
  in.skip(2);
  model.picture.fill(UnknownColor);
  model.width = std::int8_t(width);
  model.height = std::int8_t(height);
  readPaletteSlots(in, model);
  in.skip(2);
  model.clueAreaHeight = columnDepth;
  model.clueAreaWidth = rowDepth;
  forEachStoredCell(model, columnDepth, rowDepth,
                    [&](auto& cell) { cell = std::remove_reference_t<decltype(cell)>(in.next()); });
  return {};
}

Bytes serializeDraftFile(const PuzzleModel& model) {
  const std::uint8_t columnDepth = std::uint8_t(model.clueAreaHeight);
  const std::uint8_t rowDepth = std::uint8_t(model.clueAreaWidth);
  Bytes out{std::uint8_t(model.width), std::uint8_t(model.height)};
  appendPaletteSlots(out, model);
  out.push_back(columnDepth);
  out.push_back(rowDepth);
  forEachStoredCell(model, columnDepth, rowDepth, [&](const auto& cell) { out.push_back(std::uint8_t(cell)); });
  return out;
}

FileStatus readDraftFile(const std::string& path, PuzzleModel& model) { return parseFile(path, model, parseDraftFile); }

FileStatus writeDraftFile(const std::string& path, const PuzzleModel& model) {
  return writeFileAtomically(path, serializeDraftFile(model));
}

}  // namespace qz
