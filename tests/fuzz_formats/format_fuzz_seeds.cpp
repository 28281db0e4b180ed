// Writes the seed corpus of the format fuzzers: a few small valid files of every format.
#include <cstdio>
#include <filesystem>
#include <string>

#include "bitmap_builder.h"
#include "formats/color_file.h"
#include "formats/compact_file.h"
#include "formats/draft_file.h"

namespace {

using qz::Bytes;
namespace fs = std::filesystem;

qz::PuzzleModel seedPuzzle(int width, int height) {
  qz::PuzzleModel model;
  model.width = std::int8_t(width);
  model.height = std::int8_t(height);
  model.resetForNewPuzzle(qz::PuzzleType::Colour);
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) model.picture[x][y] = qz::ColorIndex((x * 7 + y * 3) % 5);
  model.deriveCluesFromPicture();
  model.copyCluesToClueArea();
  return model;
}

bool writeSeeds(const fs::path& folder, const std::string& format, const std::vector<Bytes>& seeds) {
  fs::create_directories(folder / format / "seeds");
  fs::create_directories(folder / format / "found");
  for (std::size_t i = 0; i < seeds.size(); ++i)
    if (!qz::writeFileAtomically((folder / format / "seeds" / std::to_string(i)).string(), seeds[i])) return false;
  return true;
}

std::vector<Bytes> bitmapSeeds() {
  using qz::rgb;
  const std::vector<std::vector<qz::ColorValue>> rows = {
      {rgb(255, 255, 255), rgb(200, 0, 0), rgb(0, 0, 0)},
      {rgb(0, 0, 255), rgb(255, 255, 255), rgb(255, 255, 255)},
  };
  return {qz::testing_support::makeBitmap(rows), qz::testing_support::makeBitmap(rows, {.topDown = true}),
          qz::testing_support::makeBitmap(rows, {.headerSize = 124}),
          qz::testing_support::makeBitmap(rows, {.headerSize = 12})};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: format_fuzz_seeds FOLDER\n", stderr);
    return 2;
  }
  const fs::path folder = argv[1];
  const qz::PuzzleModel small = seedPuzzle(3, 2), larger = seedPuzzle(11, 7);
  const bool written =
      writeSeeds(folder, "color", {qz::serializeColorFile(small), qz::serializeColorFile(larger)}) &&
      writeSeeds(folder, "compact", {qz::serializeCompactFile(small), qz::serializeCompactFile(larger)}) &&
      writeSeeds(folder, "draft", {qz::serializeDraftFile(small), qz::serializeDraftFile(larger)}) &&
      writeSeeds(folder, "bitmap", bitmapSeeds());
  return written ? 0 : 1;
}
