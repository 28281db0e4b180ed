// Picture import: a 4000 x 3000 JPEG (drawn and encoded here, once) made into 50 x 38 cells of 5
// colours, decoding included, and its decoding alone; and the dialog's preview recomputed on a
// picture already decoded, after a change of size (scaling and reduction) and of colours (reduction
// alone, at the largest puzzle and colour count).
#include <benchmark/benchmark.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "picture/picture_import.h"

namespace {

constexpr int PhotoWidth = 4000;
constexpr int PhotoHeight = 3000;

// Something like a photograph: a sky gradient, a sun, hills, a house, and sensor noise, so that
// JPEG has detail to code and the colours are many.
std::vector<std::uint8_t> drawPhoto() {
  std::vector<std::uint8_t> pixels(std::size_t(PhotoWidth) * PhotoHeight * 3);
  std::mt19937 noise(7);
  std::uniform_int_distribution<int> grain(-6, 6);
  for (int y = 0; y < PhotoHeight; ++y)
    for (int x = 0; x < PhotoWidth; ++x) {
      const double u = double(x) / PhotoWidth, v = double(y) / PhotoHeight;
      double r = 90 + 100 * v, g = 150 + 60 * v, b = 235 - 30 * v;          // sky
      if (std::hypot(u - 0.78, v - 0.22) < 0.06) r = 255, g = 220, b = 60;  // sun
      const double hill = 0.62 + 0.08 * std::sin(u * 9.0) + 0.04 * std::sin(u * 23.0);
      if (v > hill) r = 60 + 40 * u, g = 130 - 30 * v, b = 50;                  // grass
      if (u > 0.2 && u < 0.38 && v > 0.45 && v < 0.7) r = 190, g = 80, b = 60;  // house
      if (u > 0.26 && u < 0.31 && v > 0.58 && v < 0.7) r = 70, g = 45, b = 30;  // door
      const std::size_t i = (std::size_t(y) * PhotoWidth + std::size_t(x)) * 3;
      const int n = grain(noise);
      pixels[i] = std::uint8_t(std::clamp(int(r) + n, 0, 255));
      pixels[i + 1] = std::uint8_t(std::clamp(int(g) + n, 0, 255));
      pixels[i + 2] = std::uint8_t(std::clamp(int(b) + n, 0, 255));
    }
  return pixels;
}

const std::vector<std::uint8_t>& photoJpeg() {
  static const std::vector<std::uint8_t> jpeg = [] {
    const std::vector<std::uint8_t> pixels = drawPhoto();
    std::vector<std::uint8_t> out;
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
          auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
          bytes->insert(bytes->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
        },
        &out, PhotoWidth, PhotoHeight, 3, pixels.data(), 90);
    return out;
  }();
  return jpeg;
}

qz::PictureImportSettings fiveColours(int width, int height) {
  qz::PictureImportSettings settings;
  settings.width = width;
  settings.height = height;
  settings.blackAndWhite = false;
  settings.colors = 5;
  return settings;
}

void BM_ImportJpegPhoto(benchmark::State& state) {
  const std::vector<std::uint8_t>& jpeg = photoJpeg();
  for (auto _ : state) {
    std::string error;
    const std::optional<qz::RgbPicture> picture = qz::decodePicture(jpeg.data(), jpeg.size(), error);
    if (!picture) {
      state.SkipWithError(error.c_str());
      return;
    }
    benchmark::DoNotOptimize(qz::importPicture(*picture, fiveColours(50, 38)));
  }
  state.counters["jpeg_MB"] = double(jpeg.size()) / 1e6;
}
BENCHMARK(BM_ImportJpegPhoto)->Unit(benchmark::kMillisecond);

// Decoding alone, to tell its share of the import from that of scaling and reduction.
void BM_DecodeJpegPhoto(benchmark::State& state) {
  const std::vector<std::uint8_t>& jpeg = photoJpeg();
  for (auto _ : state) {
    std::string error;
    benchmark::DoNotOptimize(qz::decodePicture(jpeg.data(), jpeg.size(), error));
  }
}
BENCHMARK(BM_DecodeJpegPhoto)->Unit(benchmark::kMillisecond);

const qz::RgbPicture& decodedPhoto() {
  static const qz::RgbPicture picture = [] {
    std::string error;
    return std::move(*qz::decodePicture(photoJpeg().data(), photoJpeg().size(), error));
  }();
  return picture;
}

// A change of size: the preview scales the picture again and reduces its colours.
void BM_PreviewAfterSizeChange(benchmark::State& state) {
  const qz::RgbPicture& picture = decodedPhoto();
  int width = 50;
  for (auto _ : state) {
    width = width == 50 ? 51 : 50;
    const qz::PictureImportSettings settings = fiveColours(width, qz::heightForAspect(picture, width));
    benchmark::DoNotOptimize(qz::reduceCells(qz::scaleToCells(picture, settings.width, settings.height), settings));
  }
}
BENCHMARK(BM_PreviewAfterSizeChange)->Unit(benchmark::kMillisecond);

// The largest puzzle, where reduction has the most cells; the scaled cells are kept.
void BM_PreviewAfterColourChange(benchmark::State& state) {
  const qz::CellColors cells = qz::scaleToCells(decodedPhoto(), 127, 95);
  int colours = 15;
  for (auto _ : state) {
    colours = colours == 15 ? 16 : 15;
    qz::PictureImportSettings settings = fiveColours(127, 95);
    settings.colors = colours;
    benchmark::DoNotOptimize(qz::reduceCells(cells, settings));
  }
}
BENCHMARK(BM_PreviewAfterColourChange)->Unit(benchmark::kMillisecond);

}  // namespace
