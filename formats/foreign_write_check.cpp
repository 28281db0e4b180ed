// Reading a written file of another program's format back before it is written.
#include "formats/foreign_write_check.h"

#include <array>
#include <memory>

namespace qz {

namespace {

// Colours match when each slot of one model always meets the same slot of the other, both ways.
class ColorCorrespondence {
 public:
  ColorCorrespondence() {
    forward_.fill(-1);
    backward_.fill(-1);
  }
  bool match(ColorIndex a, ColorIndex b) {
    if (forward_[a] < 0 && backward_[b] < 0) {
      forward_[a] = b;
      backward_[b] = a;
    }
    return forward_[a] == b && backward_[b] == a;
  }

 private:
  std::array<int, capacity> forward_;
  std::array<int, capacity> backward_;
};

// The first line of the family whose clues differ, or -1.
int firstDifferentLine(int lines, const std::array<std::int8_t, capacity>& countsA, const Grid<std::int8_t>& lengthsA,
                       const Grid<ColorIndex>& colorsA, const std::array<std::int8_t, capacity>& countsB,
                       const Grid<std::int8_t>& lengthsB, const Grid<ColorIndex>& colorsB,
                       ColorCorrespondence& colors) {
  for (int line = 0; line < lines; ++line) {
    if (countsA[line] != countsB[line]) return line;
    for (int i = 0; i < countsA[line]; ++i)
      if (lengthsA[line][i] != lengthsB[line][i] || !colors.match(colorsA[line][i], colorsB[line][i])) return line;
  }
  return -1;
}

// Why the read-back clues are not the model's, or nothing when they are.
std::string difference(const PuzzleModel& model, const PuzzleModel& read) {
  if (model.width != read.width || model.height != read.height)
    return "размер читается как " + std::to_string(read.width) + " x " + std::to_string(read.height);
  ColorCorrespondence colors;
  const int column =
      firstDifferentLine(model.width, model.columnClueCount, model.columnClueLength, model.columnClueColor,
                         read.columnClueCount, read.columnClueLength, read.columnClueColor, colors);
  if (column >= 0) return "столбец " + std::to_string(column + 1) + " читается иначе";
  const int row = firstDifferentLine(model.height, model.rowClueCount, model.rowClueLength, model.rowClueColor,
                                     read.rowClueCount, read.rowClueLength, read.rowClueColor, colors);
  if (row >= 0) return "строка " + std::to_string(row + 1) + " читается иначе";
  return {};
}

}  // namespace

FileStatus checkFileHoldsPuzzle(const PuzzleModel& model, const Bytes& bytes, PuzzleParser parse,
                                const std::string& extension) {
  const auto cannotHold = [&](const std::string& why) {
    return FileStatus::failed(FileFailure::CannotHold,
                              "Формат ." + extension + " не может хранить эту головоломку как она есть: " + why);
  };
  if (const std::optional<ClueError> damage = findDamagedClues(model)) return cannotHold(clueErrorText(*damage));
  // The model is large; the one read back is not kept.
  const auto read = std::make_unique<PuzzleModel>();
  if (const FileStatus parsed = parse(bytes, *read); !parsed) return cannotHold(parsed.reason());
  if (const std::string why = difference(model, *read); !why.empty()) return cannotHold(why);
  return {};
}

}  // namespace qz
