// Line states by the exact line computation, updated only where the player changed something.
#include "play/line_feedback.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace qz {

LineState lineState(const CheckLine& clues, const ColorIndex* cells, int length, LineSolver& solver) {
  std::array<ColorIndex, MaxLineLength> work;
  std::array<std::uint8_t, MaxLineLength> written;
  std::memcpy(work.data(), cells, std::size_t(length));
  if (solver.decide(clues.clues(), work.data(), length, written.data()) < 0) return LineState::Contradicted;
  const bool allDecided = std::none_of(cells, cells + length, [](ColorIndex c) { return c == UnknownColor; });
  return allDecided ? LineState::Done : LineState::Open;
}

int copyLineCells(const PlayerBoard& board, LineId line, ColorIndex* cells) {
  if (line.column) {
    const int length = board.height();
    std::memcpy(cells, board.cells().data() + std::size_t(line.index) * std::size_t(length), std::size_t(length));
    return length;
  }
  const int length = board.width();
  for (int x = 0; x < length; ++x) cells[x] = board.at(x, line.index);
  return length;
}

LineState LineFeedback::computeState(const CheckPuzzle& puzzle, const PlayerBoard& board, LineId line) {
  std::array<ColorIndex, MaxLineLength> cells;
  const int length = copyLineCells(board, line, cells.data());
  return lineState(puzzle.line(line.column, line.index), cells.data(), length, solver_);
}

void LineFeedback::recompute(const CheckPuzzle& puzzle, const PlayerBoard& board) {
  columns_.assign(std::size_t(puzzle.width), LineState::Open);
  rows_.assign(std::size_t(puzzle.height), LineState::Open);
  columnSeen_.assign(columns_.size(), 0);
  rowSeen_.assign(rows_.size(), 0);
  for (int x = 0; x < puzzle.width; ++x) columns_[x] = computeState(puzzle, board, {true, x});
  for (int y = 0; y < puzzle.height; ++y) rows_[y] = computeState(puzzle, board, {false, y});
}

std::vector<LineId> LineFeedback::update(const CheckPuzzle& puzzle, const PlayerBoard& board,
                                         std::span<const CellPosition> cells) {
  std::vector<LineId> touched;
  for (const CellPosition& cell : cells) {
    if (!columnSeen_[cell.x]) {
      columnSeen_[cell.x] = 1;
      touched.push_back({true, cell.x});
    }
    if (!rowSeen_[cell.y]) {
      rowSeen_[cell.y] = 1;
      touched.push_back({false, cell.y});
    }
  }
  std::stable_partition(touched.begin(), touched.end(), [](LineId line) { return line.column; });
  std::vector<LineId> changed;
  for (LineId line : touched) {
    (line.column ? columnSeen_ : rowSeen_)[line.index] = 0;
    LineState& state = line.column ? columns_[line.index] : rows_[line.index];
    const LineState now = computeState(puzzle, board, line);
    if (now != state) changed.push_back(line);
    state = now;
  }
  return changed;
}

std::vector<LineId> LineFeedback::update(const CheckPuzzle& puzzle, const PlayerBoard& board,
                                         std::span<const CellChange> changes) {
  std::vector<CellPosition> cells;
  cells.reserve(changes.size());
  for (const CellChange& change : changes) cells.push_back({change.x, change.y});
  return update(puzzle, board, cells);
}

}  // namespace qz
