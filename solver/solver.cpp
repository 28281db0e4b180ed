// The solver's set-up, tables, passes and the solve driver.
#include "solver/solver.h"

#include <algorithm>

#include "solver/line_enumeration.h"
#include "solver/line_steps.h"

namespace qz {

LineClues LineFamily::clues(int line) const {
  const int first = firstBlock[line];
  return {clueCount[line], clueLength.data() + first, clueColor.data() + first, minEnd.data() + first};
}

namespace {

int validSize(std::int8_t size) { return size >= 1 && size <= MaxLineLength ? size : 0; }

void copyFamily(LineFamily& family, bool isColumn, int lineCount, int lineLength,
                const std::array<std::int8_t, capacity>& counts, const Grid<std::int8_t>& lengths,
                const Grid<ColorIndex>& colors) {
  family = LineFamily{};
  family.isColumn = isColumn;
  family.lineCount = lineCount;
  family.lineLength = lineLength;
  family.clueCount.assign(counts.begin(), counts.begin() + lineCount);
  family.firstBlock.resize(lineCount);
  int blocks = 0;
  for (int line = 0; line < lineCount; ++line) {
    family.firstBlock[line] = blocks;
    blocks += std::max<int>(counts[line], 0);
  }
  family.clueLength.resize(blocks);
  family.clueColor.resize(blocks);
  for (int line = 0; line < lineCount; ++line) {
    const int count = std::max<int>(counts[line], 0);
    std::copy(lengths[line], lengths[line] + count, family.clueLength.begin() + family.firstBlock[line]);
    std::copy(colors[line], colors[line] + count, family.clueColor.begin() + family.firstBlock[line]);
  }
}

bool isDrawingColor(ColorIndex c) { return c >= FirstDrawingColor && c <= LastDrawingColor; }

// Fills minEnd and decides whether the line's clues are fit for the line algorithms.
void buildMinEnd(LineFamily& family, int line) {
  const int count = family.clueCount[line];
  const int first = family.firstBlock[line];
  const std::int8_t* length = family.clueLength.data() + first;
  const ColorIndex* color = family.clueColor.data() + first;
  int* minEnd = family.minEnd.data() + first;
  bool workable = count >= 1;
  for (int j = 0; j < count; ++j) {
    minEnd[j] = (j == 0 ? 0 : minEnd[j - 1] + (color[j] == color[j - 1])) + length[j];
    workable = workable && length[j] >= 1 && isDrawingColor(color[j]);
  }
  family.workable[line] = workable && minEnd[count - 1] <= family.lineLength;
}

// C(f + n - 1, n), multiplied up and divided down in this order, as the line order has always used.
double placementEstimate(int freeSpace, int blocks) {
  double estimate = 1.0;
  for (int i = 0; i < blocks; ++i) estimate *= freeSpace + i;
  for (int i = 1; i <= blocks; ++i) estimate /= i;
  return estimate;
}

}  // namespace

void Solver::setUp(const PuzzleModel& model) {
  stopFlag.store(0, std::memory_order_relaxed);
  releaseWork();
  releaseGrid();
  const int width = validSize(model.width);
  const int height = validSize(model.height);
  columnCount = std::int8_t(width && height ? width : 0);
  rowCount = std::int8_t(width && height ? height : 0);
  grid_ = std::make_unique<std::atomic<ColorIndex>[]>(std::max(columnCount * rowCount, 1));
  for (int i = 0; i < columnCount * rowCount; ++i) grid_[i].store(UnknownColor, std::memory_order_relaxed);
  copyFamily(columns, true, columnCount, rowCount, model.columnClueCount, model.columnClueLength,
             model.columnClueColor);
  copyFamily(rows, false, rowCount, columnCount, model.rowClueCount, model.rowClueLength, model.rowClueColor);
}

bool Solver::isComplete() const {
  for (int i = 0; i < columnCount * rowCount; ++i)
    if (grid_[i].load(std::memory_order_relaxed) == UnknownColor) return false;
  return true;
}

namespace {

// The runs of the line are exactly the blocks: same count, lengths and colours in order.
bool lineHoldsItsBlocks(const ColorIndex* cells, int length, const LineFamily& family, int index) {
  const int count = std::max<int>(family.clueCount[index], 0);
  const std::int8_t* blockLength = family.clueLength.data() + family.firstBlock[index];
  const ColorIndex* blockColor = family.clueColor.data() + family.firstBlock[index];
  int block = 0;
  for (int p = 0; p < length;) {
    if (cells[p] < FirstDrawingColor) {
      ++p;
      continue;
    }
    int end = p;
    while (end < length && cells[end] == cells[p]) ++end;
    if (block >= count || blockLength[block] != end - p || blockColor[block] != cells[p]) return false;
    ++block;
    p = end;
  }
  return block == count;
}

}  // namespace

bool Solver::gridMatchesClues() const {
  std::array<ColorIndex, MaxLineLength> cells;
  for (const LineFamily* family : {&columns, &rows})
    for (int line = 0; line < family->lineCount; ++line) {
      copyLine(*family, line, cells.data());
      if (!lineHoldsItsBlocks(cells.data(), family->lineLength, *family, line)) return false;
    }
  return true;
}

void Solver::buildMinEndTables() {
  for (LineFamily* family : {&columns, &rows}) {
    family->minEnd.assign(family->clueLength.size(), 0);
    family->workable.assign(family->lineCount, 0);
    for (int line = 0; line < family->lineCount; ++line) buildMinEnd(*family, line);
  }
}

void Solver::computeLineOrder() {
  lineOrder.clear();
  for (const LineFamily* family : {&columns, &rows})
    for (int line = 0; line < family->lineCount; ++line) {
      const bool workable = family->workable[line];
      const int blocks = family->clueCount[line];
      const double estimate =
          workable ? placementEstimate(family->clues(line).freeSpace(family->lineLength), blocks) : 0.0;
      lineOrder.push_back({std::int8_t(line), family->isColumn, estimate});
    }
  // Cheapest first; equal estimates keep columns before rows, each by index.
  std::stable_sort(lineOrder.begin(), lineOrder.end(),
                   [](const LineOrderEntry& a, const LineOrderEntry& b) { return a.estimate < b.estimate; });
}

void Solver::releaseWork() {
  columns = LineFamily{};
  rows = LineFamily{};
  rows.isColumn = false;
  lineOrder.clear();
  lineOrder.shrink_to_fit();
  cellsByColumn_ = {};
  cellsByRow_ = {};
}

void Solver::releaseGrid() {
  grid_.reset();
  columnCount = 0;
  rowCount = 0;
}

void Solver::release() {
  releaseWork();
  releaseGrid();
}

void Solver::copyLine(const LineFamily& family, int line, ColorIndex* cells) const {
  for (int i = 0; i < family.lineLength; ++i) cells[i] = family.isColumn ? cell(line, i) : cell(i, line);
}

Line Solver::loadLine(const LineFamily& family, int line) const {
  std::array<ColorIndex, MaxLineLength> cells{};
  copyLine(family, line, cells.data());
  return Line(cells.data(), family.lineLength);
}

bool Solver::storeLine(LineFamily& family, int line, const Line& cells) {
  LineFamily& other = crossing(family);
  bool changed = false;
  for (int i = 0; i < family.lineLength; ++i) {
    std::atomic<ColorIndex>& target = grid_[family.isColumn ? line * rowCount + i : i * rowCount + line];
    if (target.load(std::memory_order_relaxed) == cells[i]) continue;
    target.store(cells[i], std::memory_order_relaxed);
    other.quietSteps[i] = 0;
    changed = true;
  }
  if (changed) family.quietSteps[line] = 0;
  return changed;
}

template <typename LineStep>
bool Solver::runStep(LineFamily& family, Step step, LineStep lineStep) {
  bool changed = false;
  for (int line = 0; line < family.lineCount; ++line) {
    if (!family.workable[line] || family.lineDone[line] || (family.quietSteps[line] & step)) continue;
    Line cells = loadLine(family, line);
    lineStep(cells, family.clues(line));
    if (storeLine(family, line, cells)) changed = true;
    else family.quietSteps[line] |= step;
  }
  return changed;
}

void Solver::fillEmptyLinesForSteps() {
  for (LineFamily* family : {&columns, &rows})
    for (int line = 0; line < family->lineCount; ++line) {
      if (!family->isEmpty(line)) continue;
      Line cells = loadLine(*family, line);
      for (int i = 0; i < family->lineLength; ++i) cells.set(i, BackgroundColor);
      storeLine(*family, line, cells);
      family->lineDone[line] = 1;
    }
}

void Solver::firstStrokes() {
  for (LineFamily* family : {&columns, &rows})
    for (int line = 0; line < family->lineCount; ++line) {
      if (!family->workable[line]) continue;
      Line cells = loadLine(*family, line);
      firstStrokesLine(cells, family->clues(line));
      storeLine(*family, line, cells);
    }
}

bool Solver::overlapStep(LineFamily& family) { return runStep(family, Overlap, overlapLine); }

bool Solver::gapStep(LineFamily& family) {
  // Columns are marked done here; rows only by the enumeration.
  if (family.isColumn)
    for (int line = 0; line < family.lineCount; ++line)
      if (family.workable[line] && !family.lineDone[line] && !(family.quietSteps[line] & Gap) &&
          loadLine(family, line).allDecided())
        family.lineDone[line] = 1;
  return runStep(family, Gap, gapLine);
}

bool Solver::countStep(LineFamily& family) { return runStep(family, Count, countLine); }
bool Solver::leadingEdgeStep(LineFamily& family) { return runStep(family, LeadingEdge, leadingEdgeLine); }
bool Solver::trailingEdgeStep(LineFamily& family) { return runStep(family, TrailingEdge, trailingEdgeLine); }

// The overlap step first; the cheap steps only when it found nothing, and the pass ends at the first
// step that changes something, so that the next pass starts from the overlap with the new cells.
bool Solver::familyPass(LineFamily& family) {
  return overlapStep(family) || gapStep(family) || countStep(family) || leadingEdgeStep(family) ||
         trailingEdgeStep(family);
}

bool Solver::columnPass() { return familyPass(columns); }
bool Solver::rowPass() { return familyPass(rows); }

void Solver::deduceToFixpoint() {
  while (columnPass() || rowPass() || columnPass()) {
  }
}

bool Solver::enumerateLine(LineFamily& family, int line) {
  if (solvedByDeduction || !family.workable[line] || family.lineDone[line]) return false;
  if (family.quietSteps[line] & Enumerate) return false;
  Line cells = loadLine(family, line);
  if (cells.allDecided()) {
    family.lineDone[line] = 1;
    return false;
  }
  currentLine.store(line, std::memory_order_relaxed);
  if (stopAsked()) return true;
  agreeOnPlacements(cells, family.clues(line));
  const bool changed = storeLine(family, line, cells);
  // The placements that agree with the line are the same after it took their common cells, so a
  // second look finds nothing until another step changes the line.
  family.quietSteps[line] |= Enumerate;
  if (!changed) return false;
  deduceToFixpoint();
  return true;
}

void Solver::prepare() {
  if (engine == SolveEngine::Steps) prepareSteps();
  else prepareCompleteLines();
}

bool Solver::sweep() { return engine == SolveEngine::Steps ? sweepSteps() : sweepCompleteLines(); }

void Solver::prepareSteps() {
  currentLine.store(0, std::memory_order_relaxed);
  stopFlag.store(0, std::memory_order_relaxed);
  for (LineFamily* family : {&columns, &rows}) {
    family->lineDone.assign(family->lineCount, 0);
    family->quietSteps.assign(family->lineCount, 0);
  }
  buildMinEndTables();
  solvedByDeduction = false;
  fillEmptyLinesForSteps();
  firstStrokes();
  deduceToFixpoint();
  if (isComplete()) {
    solvedByDeduction = true;
    return;
  }
  computeLineOrder();
}

bool Solver::sweepSteps() {
  if (solvedByDeduction) return false;
  bool changed = false;
  std::size_t entry = 0;
  while (!stopAsked()) {
    if (entry >= lineOrder.size()) return changed;
    const LineOrderEntry& order = lineOrder[entry];
    if (enumerateLine(order.isColumn ? columns : rows, order.lineIndex)) {
      changed = true;
      entry = 0;  // cheapest first again: cheap lines may now give more than the expensive ones
    } else {
      ++entry;
    }
  }
  return false;
}

}  // namespace qz
