// Writes the seed corpus of the progress file fuzzer: progress files of a small and a larger puzzle.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "play/progress_file.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<qz::PuzzleModel> seedPuzzle(int width, int height, int colours) {
  auto model = std::make_unique<qz::PuzzleModel>();
  model->width = std::int8_t(width);
  model->height = std::int8_t(height);
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) {
      const int value = (x * 7 + y * 3) % (colours + 2);
      model->picture[x][y] = qz::ColorIndex(value == 0 ? qz::BackgroundColor : value);
    }
  model->deriveCluesFromPicture();
  return model;
}

// A board with some of each kind of cell the puzzle allows.
qz::Bytes seedFile(const qz::PuzzleModel& model, std::int64_t elapsedMs, int hints) {
  const qz::CheckPuzzle puzzle = qz::CheckPuzzle::fromModel(model);
  qz::PlayProgress progress{qz::PlayerBoard(model.width, model.height), elapsedMs, hints};
  for (int x = 0; x < model.width; ++x)
    for (int y = 0; y < model.height; ++y)
      if ((x + y) % 3 != 0) progress.board.set(x, y, model.picture[x][y]);
  return qz::serializeProgress(puzzle, progress);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: progress_fuzz_seeds CORPUS\n");
    return 2;
  }
  const fs::path folder = fs::path(argv[1]) / "progress";
  fs::create_directories(folder / "seeds");
  fs::create_directories(folder / "found");
  const qz::Bytes seeds[] = {seedFile(*seedPuzzle(3, 2, 1), 0, 0), seedFile(*seedPuzzle(9, 7, 3), 3723000, 12)};
  for (std::size_t i = 0; i < std::size(seeds); ++i)
    if (!qz::writeFileAtomically((folder / "seeds" / std::to_string(i)).string(), seeds[i])) return 1;
  return 0;
}
