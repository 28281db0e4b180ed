// Clue feedback of the play mode: which lines the player has done, and which no longer fit their clues.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "check/check_puzzle.h"
#include "play/player_board.h"
#include "solver/line_solver.h"

namespace qz {

enum class LineState : std::uint8_t {
  Open,          // some placement of the clues fits the decided cells, and some cell is still unknown
  Done,          // every cell decided (filled or marked) and the cells are exactly the clues
  Contradicted,  // no placement of the clues fits the decided cells
};

struct LineId {
  bool column = false;
  int index = 0;  // x of a column, y of a row, from 0
  bool operator==(const LineId&) const = default;
};

// The state of one line, its cells[0..length) as the player holds them (UnknownColor not decided),
// by the exact line computation. REQUIRES: 1 <= length <= MaxLineLength.
LineState lineState(const CheckLine& clues, const ColorIndex* cells, int length, LineSolver& solver);

// The state of every line of the player's board, kept up to date change by change: a change costs the
// line computation of the lines it touched, not of the whole board.
class LineFeedback {
 public:
  // Computes every line. REQUIRES: the board has the puzzle's sizes.
  void recompute(const CheckPuzzle& puzzle, const PlayerBoard& board);
  // Computes again the column and the row of each cell (each line once), and returns the lines whose state
  // changed, columns first: the clues to draw again. REQUIRES: recompute() ran for this puzzle, and the
  // cells lie on the board.
  std::vector<LineId> update(const CheckPuzzle& puzzle, const PlayerBoard& board, std::span<const CellPosition> cells);
  std::vector<LineId> update(const CheckPuzzle& puzzle, const PlayerBoard& board, std::span<const CellChange> changes);

  // REQUIRES: 0 <= x < the puzzle's width, 0 <= y < its height.
  LineState column(int x) const { return columns_[x]; }
  LineState row(int y) const { return rows_[y]; }
  LineState state(LineId line) const { return line.column ? column(line.index) : row(line.index); }

 private:
  LineState computeState(const CheckPuzzle& puzzle, const PlayerBoard& board, LineId line);

  std::vector<LineState> columns_;
  std::vector<LineState> rows_;
  LineSolver solver_;
  // Lines already computed by the current update, so that each is computed once.
  std::vector<std::uint8_t> columnSeen_;
  std::vector<std::uint8_t> rowSeen_;
};

// The cells of a line of the board: a column top to bottom, a row left to right. REQUIRES: the line
// lies on the board; `cells` holds MaxLineLength entries. Returns the line's length.
int copyLineCells(const PlayerBoard& board, LineId line, ColorIndex* cells);

}  // namespace qz
