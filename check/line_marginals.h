// A line's counting: every placement of its blocks weighs the product of its cells' weights for the
// values it gives them, and each cell learns which share of the total weight gives it each value.
// With weights 1 and 0 from the cell sets, that share is the fraction of the line's placements.
#pragma once

#include <array>
#include <vector>

#include "check/check_puzzle.h"

namespace qz {

using ValueWeights = std::array<double, ColorSlots>;

class LineMarginals {
 public:
  // shares[i][v]: the share of the total weight in which cell i has value v. Returns false (shares
  // unspecified) when no placement weighs anything. REQUIRES: weights >= 0, length >= 1.
  bool compute(const CheckLine& line, const ValueWeights* weights, int length, ValueWeights* shares);
  // The total weight of the line's placements: with every weight 1, how many placements it has.
  // REQUIRES: as compute.
  double totalWeight(const CheckLine& line, const ValueWeights* weights, int length);

 private:
  // ends(j, e): the weight of blocks 0..j placed in cells [0, e), block j ending at e. gaps(j, s): the
  // weight of blocks 0..j-1 placed in [0, s) with background after them up to s and the gap block j
  // needs. On the mirrored line the blocks come in mirrored order.
  struct Sums {
    std::vector<double> ends;
    std::vector<double> gaps;
    int stride = 0;
    double& end(int j, int e) { return ends[std::size_t(j) * stride + e]; }
    double& gap(int j, int s) { return gaps[std::size_t(j) * stride + s]; }
  };
  void sum(const CheckLine& line, const ValueWeights* weights, int length, bool mirrored, Sums& sums);

  Sums forward_;
  Sums mirrored_;
  std::vector<double> cover_;
};

}  // namespace qz
