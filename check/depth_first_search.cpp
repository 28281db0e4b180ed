// The depth-first search of the check.
#include "check/depth_first_search.h"

#include <climits>

namespace qz {

namespace {

std::array<int, ColorSlots> cellsByValue(const CheckLine& line, int length) {
  std::array<int, ColorSlots> cells{};
  cells[BackgroundColor] = length;
  for (int j = 0; j < line.count(); ++j) {
    cells[line.color[j]] += line.length[j];
    cells[BackgroundColor] -= line.length[j];
  }
  return cells;
}

}  // namespace

DepthFirstSearch::DepthFirstSearch(const CheckPuzzle& puzzle, const CheckStop& stop)
    : puzzle_(puzzle), stop_(stop), propagation_(puzzle, stop) {
  for (const CheckLine& column : puzzle.columns) cellsOf_.push_back(cellsByValue(column, puzzle.height));
  for (const CheckLine& row : puzzle.rows) cellsOf_.push_back(cellsByValue(row, puzzle.width));
}

bool DepthFirstSearch::chooseCell(const CellSets& sets, int& x, int& y) {
  undecidedInColumn_.assign(sets.width(), 0);
  undecidedInRow_.assign(sets.height(), 0);
  for (int cx = 0; cx < sets.width(); ++cx)
    for (int cy = 0; cy < sets.height(); ++cy)
      if (!singleValue(sets.at(cx, cy))) {
        ++undecidedInColumn_[cx];
        ++undecidedInRow_[cy];
      }
  int best = INT_MAX;
  bool column = true;
  int index = -1;
  for (int cx = 0; cx < sets.width(); ++cx)
    if (undecidedInColumn_[cx] > 0 && undecidedInColumn_[cx] < best)
      best = undecidedInColumn_[cx], column = true, index = cx;
  for (int cy = 0; cy < sets.height(); ++cy)
    if (undecidedInRow_[cy] > 0 && undecidedInRow_[cy] < best) best = undecidedInRow_[cy], column = false, index = cy;
  if (index < 0) return false;
  best = INT_MAX;
  for (int i = 0; i < sets.lineLength(column); ++i) {
    const int cx = column ? index : i;
    const int cy = column ? i : index;
    const int crossing = column ? undecidedInRow_[cy] : undecidedInColumn_[cx];
    if (singleValue(sets.at(cx, cy)) || crossing >= best) continue;
    best = crossing;
    x = cx;
    y = cy;
  }
  return true;
}

ColorIndex DepthFirstSearch::likeliestValue(int x, int y, CellMask untried) const {
  const auto& column = cellsOf_[x];
  const auto& row = cellsOf_[puzzle_.width + y];
  ColorIndex best = BackgroundColor;
  int bestCells = -1;
  forEachValue(untried, [&](ColorIndex v) {
    const int cells = column[v] * puzzle_.width + row[v] * puzzle_.height;  // shares of the two lines, scaled alike
    if (cells > bestCells) best = v, bestCells = cells;
  });
  return best;
}

DepthFirstSearch::End DepthFirstSearch::run(CellSets& sets, long budget, int limit,
                                            std::vector<CheckSolution>& solutions) {
  const std::size_t root = sets.trailMark();
  sets.startTrail();
  std::vector<Choice> choices;
  End end = End::Exhausted;
  for (bool atFixpoint = true;;) {
    int x = 0;
    int y = 0;
    if (atFixpoint && chooseCell(sets, x, y)) {
      choices.push_back({x, y, sets.at(x, y), sets.trailMark()});
    } else if (atFixpoint) {
      solutions.push_back(decidedPicture(sets, puzzle_.valuesInUse));
      if (int(solutions.size()) >= limit) break;
    }
    while (!choices.empty() && choices.back().untried == 0) choices.pop_back();
    if (choices.empty()) break;
    if (stop_.shouldStop() || budget-- <= 0) {
      end = stop_.shouldStop() ? End::Stopped : End::OutOfBudget;
      break;
    }
    Choice& choice = choices.back();
    sets.undoTo(choice.mark);
    const ColorIndex value = likeliestValue(choice.x, choice.y, choice.untried);
    choice.untried &= ~maskOf(value);
    sets.set(choice.x, choice.y, maskOf(value));
    const Propagation outcome = propagation_.runFromCell(sets, choice.x, choice.y);
    if (outcome == Propagation::Stopped) {
      end = End::Stopped;
      break;
    }
    atFixpoint = outcome == Propagation::Fixpoint;
  }
  sets.undoTo(root);
  return end;
}

}  // namespace qz
