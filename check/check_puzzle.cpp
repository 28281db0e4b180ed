// The check's copy of a puzzle's clue lists.
#include "check/check_puzzle.h"

#include <array>

namespace qz {

LineClues CheckLine::clues() const {
  return {count(), length.data(), color.data(), minEnd.empty() ? nullptr : minEnd.data()};
}

CellMask CheckLine::colours() const {
  CellMask mask = 0;
  for (ColorIndex c : color) mask |= maskOf(c);
  return mask;
}

namespace {

CheckLine copyLine(int count, const std::int8_t* lengths, const ColorIndex* colors) {
  CheckLine line;
  line.length.assign(lengths, lengths + count);
  line.color.assign(colors, colors + count);
  line.minEnd.resize(count);
  for (int j = 0; j < count; ++j)
    line.minEnd[j] = (j == 0 ? 0 : line.minEnd[j - 1] + (colors[j] == colors[j - 1])) + lengths[j];
  return line;
}

}  // namespace

CheckPuzzle CheckPuzzle::fromModel(const PuzzleModel& model) {
  CheckPuzzle puzzle;
  puzzle.width = model.width;
  puzzle.height = model.height;
  for (int x = 0; x < model.width; ++x)
    puzzle.columns.push_back(copyLine(model.columnClueCount[x], model.columnClueLength[x], model.columnClueColor[x]));
  for (int y = 0; y < model.height; ++y)
    puzzle.rows.push_back(copyLine(model.rowClueCount[y], model.rowClueLength[y], model.rowClueColor[y]));
  for (const auto* family : {&puzzle.columns, &puzzle.rows})
    for (const CheckLine& line : *family) puzzle.valuesInUse |= line.colours();
  return puzzle;
}

bool CheckPuzzle::colourTotalsAgree() const {
  std::array<long, ColorSlots> difference{};
  for (const CheckLine& line : columns)
    for (int j = 0; j < line.count(); ++j) difference[line.color[j]] += line.length[j];
  for (const CheckLine& line : rows)
    for (int j = 0; j < line.count(); ++j) difference[line.color[j]] -= line.length[j];
  for (long d : difference)
    if (d != 0) return false;
  return true;
}

}  // namespace qz
