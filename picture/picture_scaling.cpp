// Area averaging in two passes: each row of pixels into the cells' columns, then the rows into cells.
#include "picture/picture_scaling.h"

#include <algorithm>
#include <cmath>

namespace qz {

namespace {

// The pixels one cell covers along one axis and the weight each has in its mean.
struct Span {
  int first = 0;
  std::vector<float> weights;
};

// Cell i of `cells` covers the pixels [i * pixels / cells, (i + 1) * pixels / cells), the pixels at
// either end in part. Computed in integers scaled by `cells`, so exact scales have exact weights.
std::vector<Span> spansOf(int pixels, int cells) {
  std::vector<Span> spans(static_cast<std::size_t>(cells));
  for (int i = 0; i < cells; ++i) {
    const long long start = (long long)i * pixels;  // in pixels * cells
    const long long end = (long long)(i + 1) * pixels;
    Span& span = spans[std::size_t(i)];
    span.first = int(start / cells);
    const int last = int((end + cells - 1) / cells);  // one past
    for (int p = span.first; p < last; ++p) {
      const long long covered = std::min(end, (long long)(p + 1) * cells) - std::max(start, (long long)p * cells);
      span.weights.push_back(float(covered) / float(end - start));
    }
  }
  return spans;
}

}  // namespace

CellColors scaleToCells(const RgbPicture& picture, int width, int height) {
  const std::vector<Span> columns = spansOf(picture.width(), width);
  const std::vector<Span> rows = spansOf(picture.height(), height);

  // Every pixel row averaged into the cells' columns.
  std::vector<LinearColor> rowMeans(std::size_t(picture.height()) * std::size_t(width));
  const float* linear = linearComponents();
  for (int y = 0; y < picture.height(); ++y) {
    const std::uint8_t* row = picture.row(y);
    LinearColor* out = rowMeans.data() + std::size_t(y) * std::size_t(width);
    for (int x = 0; x < width; ++x) {
      const Span& span = columns[std::size_t(x)];
      const std::uint8_t* pixel = row + std::size_t(span.first) * 3;
      LinearColor sum;
      for (float weight : span.weights) {
        sum.red += weight * linear[pixel[0]];
        sum.green += weight * linear[pixel[1]];
        sum.blue += weight * linear[pixel[2]];
        pixel += 3;
      }
      out[x] = sum;
    }
  }

  CellColors result{width, height, std::vector<LinearColor>(std::size_t(width) * std::size_t(height))};
  for (int y = 0; y < height; ++y) {
    const Span& span = rows[std::size_t(y)];
    LinearColor* out = result.cells.data() + std::size_t(y) * std::size_t(width);
    for (std::size_t k = 0; k < span.weights.size(); ++k) {
      const LinearColor* in = rowMeans.data() + std::size_t(span.first + int(k)) * std::size_t(width);
      const float weight = span.weights[k];
      for (int x = 0; x < width; ++x) {
        out[x].red += weight * in[x].red;
        out[x].green += weight * in[x].green;
        out[x].blue += weight * in[x].blue;
      }
    }
  }
  return result;
}

}  // namespace qz
