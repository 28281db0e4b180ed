// Settings, background, threshold and the assignment of cells to palette slots by frequency.
#include "picture/picture_import.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "picture/color_reduction.h"

namespace qz {

namespace {

constexpr ColorValue UnknownCellColor = rgb(100, 200, 100);
// A new black-and-white puzzle's background and painted colours.
constexpr ColorValue BlackAndWhiteBackground = rgb(200, 200, 200);
constexpr ColorValue BlackAndWhitePainted = rgb(130, 130, 130);

int clampSide(long long side) { return int(std::clamp<long long>(side, 1, LargestPictureSide)); }

// Rounded to the nearest: (2 * numerator + denominator) / (2 * denominator).
int roundedRatio(long long numerator, long long denominator) {
  return int((2 * numerator + denominator) / (2 * denominator));
}

std::vector<LabColor> labOfCells(const CellColors& cells) {
  std::vector<LabColor> lab(cells.cells.size());
  std::transform(cells.cells.begin(), cells.cells.end(), lab.begin(), labOfLinear);
  return lab;
}

// Pure black is kept as rgb(1, 1, 1): a slot of value 0 is an empty one.
ColorValue slotValue(ColorValue value) { return value == 0 ? rgb(1, 1, 1) : value; }

ImportedPicture blackAndWhite(const CellColors& cells, const std::vector<LabColor>& lab, const LabColor& background,
                              int threshold) {
  ImportedPicture result{cells.width, cells.height, std::vector<ColorIndex>(lab.size(), BackgroundColor)};
  const float cut = float(threshold) / 100.0F;
  const bool backgroundDark = background.lightness < cut;
  for (std::size_t i = 0; i < lab.size(); ++i)
    if ((lab[i].lightness < cut) != backgroundDark) result.cells[i] = FirstDrawingColor;
  result.palette[0] = UnknownCellColor;
  result.palette[BackgroundColor] = BlackAndWhiteBackground;
  result.palette[FirstDrawingColor] = BlackAndWhitePainted;
  result.usedSlots = 2;
  return result;
}

// Background slot 1, then the clusters by how many cells they have (ties to the earlier); two
// clusters whose palette values come out equal share a slot.
ImportedPicture inColors(const CellColors& cells, const ColorClusters& clusters) {
  std::vector<int> members(clusters.centres.size(), 0);
  for (int c : clusters.clusterOf) ++members[std::size_t(c)];
  std::vector<int> order(clusters.centres.size() - 1);
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(),
                   [&](int p, int q) { return members[std::size_t(p)] > members[std::size_t(q)]; });
  order.insert(order.begin(), 0);

  ImportedPicture result{cells.width, cells.height, std::vector<ColorIndex>(clusters.clusterOf.size())};
  result.palette[0] = UnknownCellColor;
  std::vector<ColorIndex> slotOf(clusters.centres.size(), BackgroundColor);
  std::map<ColorValue, ColorIndex> slotOfValue;
  int nextSlot = BackgroundColor;
  for (int cluster : order) {
    const ColorValue value = slotValue(valueOfLinear(linearOfLab(clusters.centres[std::size_t(cluster)])));
    auto [found, added] = slotOfValue.emplace(value, ColorIndex(nextSlot));
    if (added) result.palette[std::size_t(nextSlot++)] = value;
    slotOf[std::size_t(cluster)] = found->second;
  }
  for (std::size_t i = 0; i < clusters.clusterOf.size(); ++i)
    result.cells[i] = slotOf[std::size_t(clusters.clusterOf[i])];
  result.usedSlots = nextSlot - 1;
  return result;
}

}  // namespace

std::optional<std::string> findSettingsError(const PictureImportSettings& settings) {
  if (!isPictureSide(settings.width) || !isPictureSide(settings.height))
    return "Ширина и высота кроссворда должны быть от 1 до " + std::to_string(LargestPictureSide) + " клеток.";
  if (!settings.blackAndWhite && (settings.colors < FewestImportColors || settings.colors > MostImportColors))
    return "Число цветов должно быть от " + std::to_string(FewestImportColors) + " до " +
           std::to_string(MostImportColors) + ".";
  if (settings.blackAndWhite && (settings.threshold < 1 || settings.threshold > 99))
    return "Порог яркости должен быть от 1 до 99.";
  return std::nullopt;
}

int heightForAspect(const RgbPicture& picture, int width) {
  return clampSide(roundedRatio((long long)width * picture.height(), picture.width()));
}

int widthForAspect(const RgbPicture& picture, int height) {
  return clampSide(roundedRatio((long long)height * picture.width(), picture.height()));
}

PictureImportSettings defaultImportSettings(const RgbPicture& picture) {
  PictureImportSettings settings;
  if (picture.width() >= picture.height()) {
    settings.width = clampSide(std::min(picture.width(), DefaultImportSide));
    settings.height = heightForAspect(picture, settings.width);
  } else {
    settings.height = clampSide(std::min(picture.height(), DefaultImportSide));
    settings.width = widthForAspect(picture, settings.height);
  }
  settings.threshold = bestThreshold(scaleToCells(picture, settings.width, settings.height));
  return settings;
}

ColorValue borderBackground(const CellColors& cells) {
  // Colours are binned by the top four bits of each sRGB component; the bin met first wins a tie.
  std::map<ColorValue, int> countOf;
  std::vector<std::pair<ColorValue, std::size_t>> border;  // bin, cell
  auto add = [&](int x, int y) {
    const std::size_t i = std::size_t(y) * std::size_t(cells.width) + std::size_t(x);
    const ColorValue bin = valueOfLinear(cells.cells[i]) & 0xF0F0F0;
    ++countOf[bin];
    border.emplace_back(bin, i);
  };
  for (int x = 0; x < cells.width; ++x) add(x, 0);
  for (int y = 1; y < cells.height; ++y) add(cells.width - 1, y);
  if (cells.height > 1)
    for (int x = cells.width - 2; x >= 0; --x) add(x, cells.height - 1);
  if (cells.width > 1)
    for (int y = cells.height - 2; y >= 1; --y) add(0, y);
  ColorValue winner = border.front().first;
  for (const auto& [bin, cell] : border)
    if (countOf[bin] > countOf[winner]) winner = bin;
  LinearColor sum;
  int count = 0;
  for (const auto& [bin, cell] : border) {
    if (bin != winner) continue;
    sum.red += cells.cells[cell].red;
    sum.green += cells.cells[cell].green;
    sum.blue += cells.cells[cell].blue;
    ++count;
  }
  return valueOfLinear({sum.red / float(count), sum.green / float(count), sum.blue / float(count)});
}

int bestThreshold(const CellColors& cells) {
  std::array<int, 100> histogram{};
  for (const LinearColor& cell : cells.cells)
    ++histogram[std::size_t(std::clamp(int(labOfLinear(cell).lightness * 100.0F), 0, 99))];
  const double total = double(cells.cells.size());
  double sumAll = 0;
  for (int i = 0; i < 100; ++i) sumAll += i * double(histogram[std::size_t(i)]);
  // The cut t puts the bins below t on the dark side; the best maximises the between-class variance.
  // Between two lightnesses with nothing in between every cut is as good: the middle one is taken.
  double below = 0, sumBelow = 0, bestVariance = -1;
  int firstBest = 50, lastBest = 50;
  for (int t = 1; t < 100; ++t) {
    below += histogram[std::size_t(t - 1)];
    sumBelow += (t - 1) * double(histogram[std::size_t(t - 1)]);
    const double above = total - below;
    if (below == 0 || above == 0) continue;
    const double meanBelow = sumBelow / below;
    const double meanAbove = (sumAll - sumBelow) / above;
    const double variance = below * above * (meanBelow - meanAbove) * (meanBelow - meanAbove);
    if (variance > bestVariance * (1 + 1e-9)) {
      bestVariance = variance;
      firstBest = lastBest = t;
    } else if (variance >= bestVariance * (1 - 1e-9)) {
      lastBest = t;
    }
  }
  return (firstBest + lastBest + 1) / 2;
}

ImportedPicture reduceCells(const CellColors& cells, const PictureImportSettings& settings) {
  const ColorValue backgroundValue = settings.background ? *settings.background : borderBackground(cells);
  const LabColor background = labOfLinear(linearOfValue(backgroundValue));
  const std::vector<LabColor> lab = labOfCells(cells);
  if (settings.blackAndWhite) return blackAndWhite(cells, lab, background, settings.threshold);
  return inColors(cells, reduceColors(lab, background, settings.colors));
}

ImportedPicture importPicture(const RgbPicture& picture, const PictureImportSettings& settings) {
  return reduceCells(scaleToCells(picture, settings.width, settings.height), settings);
}

void placeInModel(const ImportedPicture& imported, PuzzleModel& model) {
  model.palette.fill(0);
  std::copy(imported.palette.begin(), imported.palette.end(), model.palette.begin());
  model.width = std::int8_t(imported.width);
  model.height = std::int8_t(imported.height);
  model.picture.fill(BackgroundColor);
  for (int x = 0; x < imported.width; ++x)
    for (int y = 0; y < imported.height; ++y) model.picture[x][y] = imported.at(x, y);
  model.deriveCluesFromPicture();
}

}  // namespace qz
