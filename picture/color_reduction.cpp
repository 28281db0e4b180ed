// Median cut with the cut placed where it leaves the least squared error, then Lloyd's k-means.
#include "picture/color_reduction.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace qz {

namespace {

using Axis = float LabColor::*;
constexpr std::array<Axis, 3> Axes = {&LabColor::lightness, &LabColor::a, &LabColor::b};

// Lloyd's iterations stop sooner when no cell changes its centre; this bounds the rest.
constexpr int MostIterations = 24;

struct Box {
  std::vector<int> cells;
  Axis widestAxis = &LabColor::lightness;
  float extent = 0;
};

void measure(Box& box, const std::vector<LabColor>& colors) {
  box.extent = 0;
  for (Axis axis : Axes) {
    float low = colors[std::size_t(box.cells[0])].*axis;
    float high = low;
    for (int cell : box.cells) {
      low = std::min(low, colors[std::size_t(cell)].*axis);
      high = std::max(high, colors[std::size_t(cell)].*axis);
    }
    if (high - low > box.extent) {
      box.extent = high - low;
      box.widestAxis = axis;
    }
  }
}

// Splits the box along its widest axis at the place that leaves the two halves the smallest sum of
// squared distances to their means along that axis.
std::pair<Box, Box> split(Box& box, const std::vector<LabColor>& colors) {
  const Axis axis = box.widestAxis;
  std::sort(box.cells.begin(), box.cells.end(),
            [&](int p, int q) { return colors[std::size_t(p)].*axis < colors[std::size_t(q)].*axis; });
  const std::size_t n = box.cells.size();
  std::vector<double> sum(n + 1, 0.0);
  std::vector<double> squares(n + 1, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    const double v = colors[std::size_t(box.cells[i])].*axis;
    sum[i + 1] = sum[i] + v;
    squares[i + 1] = squares[i] + v * v;
  }
  auto error = [&](std::size_t from, std::size_t to) {
    const double s = sum[to] - sum[from];
    return squares[to] - squares[from] - s * s / double(to - from);
  };
  std::size_t best = n / 2;
  double bestError = -1;
  for (std::size_t k = 1; k < n; ++k) {
    // Only between different values, so equal colours stay together.
    if (colors[std::size_t(box.cells[k - 1])].*axis == colors[std::size_t(box.cells[k])].*axis) continue;
    const double e = error(0, k) + error(k, n);
    if (bestError < 0 || e < bestError) {
      bestError = e;
      best = k;
    }
  }
  Box low{{box.cells.begin(), box.cells.begin() + std::ptrdiff_t(best)}};
  Box high{{box.cells.begin() + std::ptrdiff_t(best), box.cells.end()}};
  measure(low, colors);
  measure(high, colors);
  return {std::move(low), std::move(high)};
}

LabColor meanOf(const std::vector<int>& cells, const std::vector<LabColor>& colors) {
  double l = 0, a = 0, b = 0;
  for (int cell : cells) {
    l += colors[std::size_t(cell)].lightness;
    a += colors[std::size_t(cell)].a;
    b += colors[std::size_t(cell)].b;
  }
  const double n = double(cells.size());
  return {float(l / n), float(a / n), float(b / n)};
}

std::vector<LabColor> medianCutSeeds(const std::vector<LabColor>& colors, int count) {
  std::vector<Box> boxes(1);
  boxes[0].cells.resize(colors.size());
  std::iota(boxes[0].cells.begin(), boxes[0].cells.end(), 0);
  measure(boxes[0], colors);
  while (int(boxes.size()) < count) {
    auto widest =
        std::max_element(boxes.begin(), boxes.end(), [](const Box& p, const Box& q) { return p.extent < q.extent; });
    if (widest->extent <= 0) break;  // every box holds one colour only
    auto [low, high] = split(*widest, colors);
    *widest = std::move(low);
    boxes.push_back(std::move(high));
  }
  std::vector<LabColor> seeds(boxes.size());
  std::transform(boxes.begin(), boxes.end(), seeds.begin(), [&](const Box& box) { return meanOf(box.cells, colors); });
  return seeds;
}

int nearestCentre(const LabColor& color, const std::vector<LabColor>& centres) {
  int nearest = 0;
  float best = squaredDistance(color, centres[0]);
  for (int i = 1; i < int(centres.size()); ++i) {
    const float d = squaredDistance(color, centres[std::size_t(i)]);
    if (d < best) {
      best = d;
      nearest = i;
    }
  }
  return nearest;
}

// Drops the centres no cell chose (the background's stays) and renumbers the cells.
void dropEmptyCentres(ColorClusters& clusters) {
  std::vector<int> members(clusters.centres.size(), 0);
  for (int c : clusters.clusterOf) ++members[std::size_t(c)];
  std::vector<int> renumbered(clusters.centres.size(), -1);
  std::vector<LabColor> kept;
  for (std::size_t i = 0; i < clusters.centres.size(); ++i) {
    if (i != 0 && members[i] == 0) continue;
    renumbered[i] = int(kept.size());
    kept.push_back(clusters.centres[i]);
  }
  for (int& c : clusters.clusterOf) c = renumbered[std::size_t(c)];
  clusters.centres = std::move(kept);
}

}  // namespace

ColorClusters reduceColors(const std::vector<LabColor>& cells, const LabColor& background, int colors) {
  ColorClusters clusters;
  clusters.centres.push_back(background);
  if (cells.empty()) return clusters;
  // The seed nearest the background gives way to it.
  std::vector<LabColor> seeds = medianCutSeeds(cells, colors);
  seeds.erase(seeds.begin() + nearestCentre(background, seeds));
  clusters.centres.insert(clusters.centres.end(), seeds.begin(), seeds.end());

  clusters.clusterOf.assign(cells.size(), -1);
  for (int iteration = 0; iteration < MostIterations; ++iteration) {
    bool changed = false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const int nearest = nearestCentre(cells[i], clusters.centres);
      changed = changed || nearest != clusters.clusterOf[i];
      clusters.clusterOf[i] = nearest;
    }
    if (!changed) break;
    std::vector<std::vector<int>> members(clusters.centres.size());
    for (std::size_t i = 0; i < cells.size(); ++i) members[std::size_t(clusters.clusterOf[i])].push_back(int(i));
    for (std::size_t c = 1; c < clusters.centres.size(); ++c)
      if (!members[c].empty()) clusters.centres[c] = meanOf(members[c], cells);
  }
  // After the last move of the centres, every cell goes to its nearest once more.
  for (std::size_t i = 0; i < cells.size(); ++i) clusters.clusterOf[i] = nearestCentre(cells[i], clusters.centres);
  dropEmptyCentres(clusters);
  return clusters;
}

}  // namespace qz
