// Reading and writing the parameter file.
#include "formats/parameter_file.h"

#include <array>
#include <vector>

#include "formats/puzzle_bytes.h"

namespace qz {

namespace {

constexpr const char* Kind = ".qzp";

// One family's clue lists as the file holds them; negative counts carry no entries.
struct FamilyClues {
  std::vector<std::int8_t> counts;
  std::vector<std::vector<std::int8_t>> lengths;
  std::vector<std::vector<ColorIndex>> colors;

  void readCounts(ByteReader& reader, int lines) {
    counts.resize(lines);
    for (auto& count : counts) count = std::int8_t(reader.next());
    lengths.resize(lines);
    colors.resize(lines);
  }
  void readLengths(ByteReader& reader) {
    for (int line = 0; line < int(counts.size()); ++line)
      for (int i = 0; i < counts[line]; ++i) lengths[line].push_back(std::int8_t(reader.next()));
  }
  void readColors(ByteReader& reader) {
    for (int line = 0; line < int(counts.size()); ++line)
      for (int i = 0; i < counts[line]; ++i) colors[line].push_back(reader.next());
  }
  void store(std::array<std::int8_t, capacity>& modelCounts, Grid<std::int8_t>& modelLengths,
             Grid<ColorIndex>& modelColors) const {
    for (int line = 0; line < int(counts.size()); ++line) {
      modelCounts[line] = counts[line];
      for (int i = 0; i < counts[line]; ++i) {
        modelLengths[line][i] = lengths[line][i];
        modelColors[line][i] = colors[line][i];
      }
    }
  }
};

bool isPictureSize(std::int8_t size) { return size >= 1; }  // a signed byte is at most 127

void appendLengths(Bytes& bytes, int lines, const std::array<std::int8_t, capacity>& counts,
                   const Grid<std::int8_t>& lengths) {
  for (int line = 0; line < lines; ++line)
    for (int i = 0; i < counts[line]; ++i) bytes.push_back(std::uint8_t(lengths[line][i]));
}

void appendColors(Bytes& bytes, int lines, const std::array<std::int8_t, capacity>& counts,
                  const Grid<ColorIndex>& colors) {
  for (int line = 0; line < lines; ++line)
    for (int i = 0; i < counts[line]; ++i) bytes.push_back(colors[line][i]);
}

}  // namespace

FileStatus parseParameterFile(const Bytes& bytes, PuzzleModel& model) {
  ByteReader reader(bytes);
  const auto width = std::int8_t(reader.next());
  const auto height = std::int8_t(reader.next());
  if (reader.ranOut()) return refusedShortFile(Kind);
  if (!isPictureSize(width) || !isPictureSize(height)) return refusedSize(Kind, width, height);
  std::array<ColorValue, ColorSlots> palette{};
  for (auto& slot : palette) {
    const int red = reader.next();
    const int green = reader.next();
    const int blue = reader.next();
    slot = rgb(red, green, blue);
  }
  FamilyClues columns;
  FamilyClues rows;
  columns.readCounts(reader, width);
  rows.readCounts(reader, height);
  columns.readLengths(reader);
  rows.readLengths(reader);
  columns.readColors(reader);
  rows.readColors(reader);
  if (reader.ranOut()) return refusedShortFile(Kind);

  model.picture.fill(UnknownColor);
  model.width = width;
  model.height = height;
  std::copy(palette.begin(), palette.end(), model.palette.begin());
  columns.store(model.columnClueCount, model.columnClueLength, model.columnClueColor);
  rows.store(model.rowClueCount, model.rowClueLength, model.rowClueColor);
  return {};
}

Bytes serializeParameterFile(const PuzzleModel& model) {
  const int width = std::max<int>(model.width, 0);
  const int height = std::max<int>(model.height, 0);
  Bytes bytes;
  bytes.reserve(2 + PaletteBytes + width + height);
  bytes.push_back(std::uint8_t(model.width));
  bytes.push_back(std::uint8_t(model.height));
  for (int slot = 0; slot < ColorSlots; ++slot) {
    const ColorValue value = model.palette[slot];
    bytes.push_back(std::uint8_t(redOf(value)));
    bytes.push_back(std::uint8_t(greenOf(value)));
    bytes.push_back(std::uint8_t(blueOf(value)));
  }
  for (int x = 0; x < width; ++x) bytes.push_back(std::uint8_t(model.columnClueCount[x]));
  for (int y = 0; y < height; ++y) bytes.push_back(std::uint8_t(model.rowClueCount[y]));
  appendLengths(bytes, width, model.columnClueCount, model.columnClueLength);
  appendLengths(bytes, height, model.rowClueCount, model.rowClueLength);
  appendColors(bytes, width, model.columnClueCount, model.columnClueColor);
  appendColors(bytes, height, model.rowClueCount, model.rowClueColor);
  return bytes;
}

FileStatus readParameterFile(const std::string& path, PuzzleModel& model) {
  return parseFile(path, model, parseParameterFile);
}

FileStatus writeParameterFile(const std::string& path, const PuzzleModel& model) {
  return writeFileAtomically(path, serializeParameterFile(model));
}

}  // namespace qz
