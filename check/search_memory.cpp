// The memory of a SAT search, from the starts its lines' blocks may take.
#include "check/search_memory.h"

#include <bit>
#include <vector>

#include "check/block_start_encoding.h"

namespace qz {

namespace {

// Above the 1.25 kB a variable measured at most after propagation; before it the estimate counts more
// variables, and was measured 1.35 to 1.6 times the peak of checks whose searches ran to the timeout.
constexpr std::size_t BytesPerVariable = 1300;

// The variables of a cell's value: none decided, one for two values, one a value for more.
long cellVariables(CellMask mask) {
  if (singleValue(mask)) return 0;
  const int values = std::popcount(mask);
  return values == 2 ? 1 : values;
}

}  // namespace

std::size_t searchMemory(const CheckPuzzle& puzzle, const CellSets& sets) {
  long variables = 0;
  std::vector<CellMask> masks;
  for (bool column : {true, false})
    for (int index = 0; index < (column ? puzzle.width : puzzle.height); ++index) {
      const int length = sets.lineLength(column);
      masks.resize(length);
      sets.loadLine(column, index, masks.data());
      variables += startVariables(puzzle.line(column, index), masks.data(), length);
      if (column)
        for (CellMask mask : masks) variables += cellVariables(mask);
    }
  return std::size_t(variables) * BytesPerVariable;
}

}  // namespace qz
