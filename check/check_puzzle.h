// A puzzle's clues as the complete check reads them: sizes, and each line's blocks with their minimal ends.
#pragma once

#include <cstdint>
#include <vector>

#include "model/puzzle_model.h"
#include "solver/line.h"
#include "solver/line_solver.h"

namespace qz {

struct CheckLine {
  std::vector<std::int8_t> length;
  std::vector<ColorIndex> color;
  std::vector<int> minEnd;

  int count() const { return int(length.size()); }
  // Count 0 gives an all-background line.
  LineClues clues() const;
  // The colours its blocks have, background not among them.
  CellMask colours() const;
};

struct CheckPuzzle {
  int width = 0;
  int height = 0;
  std::vector<CheckLine> columns;
  std::vector<CheckLine> rows;
  // Background and every colour some clue names.
  CellMask valuesInUse = maskOf(BackgroundColor);

  // REQUIRES: findDamagedClues(model) found nothing.
  static CheckPuzzle fromModel(const PuzzleModel& model);
  const CheckLine& line(bool column, int index) const { return column ? columns[index] : rows[index]; }
  // Every picture cell of a colour lies in one column and one row, so the columns' blocks and the
  // rows' blocks of each colour must cover as many cells; where they do not, no picture holds the clues.
  bool colourTotalsAgree() const;
};

}  // namespace qz
