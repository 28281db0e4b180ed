// The weighted counting of a line's placements.
#include "check/line_marginals.h"

#include <algorithm>

#include "check/cell_sets.h"

namespace qz {

void LineMarginals::sum(const CheckLine& line, const ValueWeights* weights, int length, bool mirrored, Sums& sums) {
  const int count = line.count();
  sums.stride = length + 1;
  sums.ends.assign(std::size_t(std::max(count, 1)) * sums.stride, 0.0);
  sums.gaps.assign(std::size_t(count + 1) * sums.stride, 0.0);
  auto weight = [&](int i) -> const ValueWeights& { return weights[mirrored ? length - 1 - i : i]; };
  auto block = [&](int j) { return mirrored ? count - 1 - j : j; };
  sums.gap(0, 0) = 1.0;
  for (int s = 0; s < length; ++s) sums.gap(0, s + 1) = sums.gap(0, s) * weight(s)[BackgroundColor];
  for (int j = 0; j < count; ++j) {
    const int blockLength = static_cast<unsigned char>(line.length[block(j)]);
    const ColorIndex colour = line.color[block(j)];
    for (int e = blockLength; e <= length; ++e) {
      double placed = sums.gap(j, e - blockLength);
      for (int i = e - blockLength; i < e && placed != 0.0; ++i) placed *= weight(i)[colour];
      sums.end(j, e) = placed;
    }
    // Background after block j up to s, and the one cell block j + 1 needs when it has the same colour.
    const bool apart = j + 1 < count && line.color[block(j + 1)] == colour;
    for (int s = 0; s < length; ++s) {
      const double background = weight(s)[BackgroundColor];
      sums.gap(j + 1, s + 1) = apart ? background * (sums.gap(j + 1, s) + sums.end(j, s))
                                     : background * sums.gap(j + 1, s) + sums.end(j, s + 1);
    }
  }
}

double LineMarginals::totalWeight(const CheckLine& line, const ValueWeights* weights, int length) {
  sum(line, weights, length, false, forward_);
  return forward_.gap(line.count(), length);
}

bool LineMarginals::compute(const CheckLine& line, const ValueWeights* weights, int length, ValueWeights* shares) {
  const int count = line.count();
  const double total = totalWeight(line, weights, length);
  if (!(total > 0.0)) return false;
  sum(line, weights, length, true, mirrored_);
  std::fill(shares, shares + length, ValueWeights{});
  cover_.resize(length + 1);
  for (int j = 0; j < count; ++j) {
    const int blockLength = static_cast<unsigned char>(line.length[j]);
    std::fill(cover_.begin(), cover_.end(), 0.0);
    // What follows block j is the mirrored line's blocks before it, with the gap block j needs.
    const int after = count - 1 - j;
    for (int e = blockLength; e <= length; ++e) {
      const double placed = forward_.end(j, e) * mirrored_.gap(after, length - e);
      cover_[e - blockLength] += placed;
      cover_[e] -= placed;
    }
    double covering = 0.0;
    for (int i = 0; i < length; ++i) {
      covering += cover_[i];
      shares[i][line.color[j]] += covering;
    }
  }
  // Only the line's own colours can hold a share: the other slots stay 0.
  const CellMask colours = line.colours();
  for (int i = 0; i < length; ++i) {
    double coloured = 0.0;
    forEachValue(colours, [&](ColorIndex v) { coloured += shares[i][v]; });
    shares[i][BackgroundColor] = total - coloured;
    forEachValue(colours | maskOf(BackgroundColor),
                 [&](ColorIndex v) { shares[i][v] = std::max(0.0, shares[i][v] / total); });
  }
  return true;
}

}  // namespace qz
