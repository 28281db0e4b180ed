// Packing a solution's cells.
#include "check/check_solution.h"

#include <bit>

namespace qz {

CheckSolution::CheckSolution(int width, int height, CellMask values)
    : width(width), height(height), values_(values), bits_(int(std::bit_width(unsigned(std::popcount(values) - 1)))) {
  packed_.assign((std::size_t(width) * height * bits_ + 63) / 64, 0);
}

ColorIndex CheckSolution::cell(int index) const {
  int rank = 0;
  if (bits_ > 0) {
    const std::size_t bit = std::size_t(index) * bits_;
    std::uint64_t word = packed_[bit / 64] >> (bit % 64);
    if (bit % 64 + bits_ > 64) word |= packed_[bit / 64 + 1] << (64 - bit % 64);
    rank = int(word & ((std::uint64_t(1) << bits_) - 1));
  }
  CellMask rest = values_;
  for (int r = 0; r < rank; ++r) rest &= rest - 1;
  return ColorIndex(std::countr_zero(rest));
}

void CheckSolution::setCell(int index, ColorIndex value) {
  if (bits_ == 0) return;
  const auto rank = std::uint64_t(std::popcount(values_ & (maskOf(value) - 1)));
  const std::size_t bit = std::size_t(index) * bits_;
  const std::uint64_t mask = (std::uint64_t(1) << bits_) - 1;
  packed_[bit / 64] = (packed_[bit / 64] & ~(mask << (bit % 64))) | rank << (bit % 64);
  if (bit % 64 + bits_ > 64) {
    const int high = int(64 - bit % 64);
    packed_[bit / 64 + 1] = (packed_[bit / 64 + 1] & ~(mask >> high)) | rank >> high;
  }
}

std::string_view CheckSolution::bytes() const {
  return {reinterpret_cast<const char*>(packed_.data()), packed_.size() * sizeof(std::uint64_t)};
}

}  // namespace qz
