// Validation of the clue lists a puzzle file brings, before a solver takes them.
#include "model/puzzle_model.h"

namespace qz {

namespace {

bool lineIsDamaged(int count, const std::int8_t* lengths, const ColorIndex* colors) {
  if (count < 0) return true;
  for (int i = 0; i < count; ++i)
    if (lengths[i] < 1 || colors[i] < FirstDrawingColor || colors[i] > LastDrawingColor) return true;
  return false;
}

std::optional<int> firstDamagedLine(const std::array<std::int8_t, capacity>& counts, const Grid<std::int8_t>& lengths,
                                    const Grid<ColorIndex>& colors, int lines) {
  for (int line = 0; line < lines; ++line)
    if (lineIsDamaged(counts[line], lengths[line], colors[line])) return line;
  return std::nullopt;
}

}  // namespace

std::optional<ClueError> findDamagedClues(const PuzzleModel& model) {
  using Kind = ClueError::Kind;
  if (!isPictureSide(model.width) || !isPictureSide(model.height)) {
    ClueError error{Kind::SizeOutOfRange};
    error.columnTotal = model.width;
    error.rowTotal = model.height;
    return error;
  }
  if (auto x = firstDamagedLine(model.columnClueCount, model.columnClueLength, model.columnClueColor, model.width))
    return ClueError{Kind::ColumnCluesDamaged, *x};
  if (auto y = firstDamagedLine(model.rowClueCount, model.rowClueLength, model.rowClueColor, model.height))
    return ClueError{Kind::RowCluesDamaged, *y};
  return std::nullopt;
}

}  // namespace qz
