// A full picture the check found, packed: a count of many solutions keeps every one of them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "solver/line_solver.h"

namespace qz {

// The cells by columns (cell x * height + y), each as the rank of its value among `values`, in as
// few bits as those values need: one bit a cell for a black-and-white puzzle, five for 18 values.
class CheckSolution {
 public:
  CheckSolution() = default;
  // Every cell the lowest of `values`. REQUIRES: `values` holds at least one value.
  CheckSolution(int width, int height, CellMask values);

  int width = 0;
  int height = 0;

  ColorIndex at(int x, int y) const { return cell(x * height + y); }
  ColorIndex cell(int index) const;
  // REQUIRES: `value` is one of the values the solution was made with.
  void setCell(int index, ColorIndex value);
  // Solutions of one puzzle are all packed by its values in use, so equal pictures compare equal.
  bool operator==(const CheckSolution& other) const = default;
  // The packed cells, to hash.
  std::string_view bytes() const;
  // The memory the solution holds.
  std::size_t byteSize() const { return sizeof(*this) + packed_.size() * sizeof(std::uint64_t); }

 private:
  CellMask values_ = 0;
  int bits_ = 0;
  std::vector<std::uint64_t> packed_;
};

}  // namespace qz
