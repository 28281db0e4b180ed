// Solve times: puzzles generated from seeded random pictures (10 to 127 cells a side, black-and-white
// and colour, sparse ones with many solutions and dense ones with one), then every corpus puzzle.
// The corpus is found as the golden test finds it: QZ_CORPUS, else ../shared/corpus beside the root.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "formats/parameter_file.h"
#include "solver/solve_run.h"
#include "solver/solver.h"

namespace {

namespace fs = std::filesystem;

struct GeneratedPuzzle {
  int size;
  int colours;     // drawing colours in use: 1 is black-and-white
  double density;  // share of filled cells
  unsigned seed;
};

std::unique_ptr<qz::PuzzleModel> generate(const GeneratedPuzzle& p) {
  auto model = std::make_unique<qz::PuzzleModel>();
  model->loadDefaultPalette(p.colours > 1 ? qz::PuzzleType::Colour : qz::PuzzleType::BlackAndWhite);
  model->width = std::int8_t(p.size);
  model->height = std::int8_t(p.size);
  std::mt19937 random(p.seed);
  std::bernoulli_distribution filled(p.density);
  std::uniform_int_distribution<int> colour(0, p.colours - 1);
  for (int x = 0; x < p.size; ++x)
    for (int y = 0; y < p.size; ++y)
      model->picture[x][y] = filled(random) ? qz::ColorIndex(qz::FirstDrawingColor + colour(random)) : qz::BackgroundColor;
  // Solve > Start refuses a line without clues: give every column and row at least one cell.
  for (int i = 0; i < p.size; ++i) model->picture[i][(i * 7) % p.size] = qz::FirstDrawingColor;
  for (int i = 0; i < p.size; ++i) model->picture[(i * 7) % p.size][i] = qz::FirstDrawingColor;
  model->deriveCluesFromPicture();
  return model;
}

void solveBenchmark(benchmark::State& state, std::shared_ptr<qz::PuzzleModel> model) {
  qz::Solver solver;
  bool solved = false;
  for (auto _ : state) {
    solver.setUp(*model);
    qz::SolveRun run(solver);
    run.start();
    run.runToEnd();
    solved = run.solvedCompletely();
  }
  state.SetLabel(solved ? "solved" : "incomplete");
}

void registerGenerated() {
  const int sizes[] = {10, 25, 50, 75, 99, 127};
  const struct {
    const char* name;
    int colours;
    double density;
  } kinds[] = {
      {"bw_dense", 1, 0.8}, {"bw_half", 1, 0.5}, {"bw_sparse", 1, 0.3},
      {"colour_dense", 4, 0.8}, {"colour_sparse", 4, 0.35},
  };
  for (int size : sizes)
    for (const auto& kind : kinds)
      for (unsigned seed = 1; seed <= 2; ++seed) {
        std::shared_ptr<qz::PuzzleModel> model = generate({size, kind.colours, kind.density, seed});
        const std::string name = "generated/" + std::to_string(size) + "x" + std::to_string(size) + "/" +
                                 kind.name + "/seed" + std::to_string(seed);
        benchmark::RegisterBenchmark(name.c_str(), solveBenchmark, model)->Unit(benchmark::kMillisecond);
      }
}

fs::path corpusDir() {
  if (const char* configured = std::getenv("QZ_CORPUS"); configured && *configured) return configured;
  return fs::path(QZ_SOURCE_DIR_AT_BUILD) / ".." / "shared" / "corpus";
}

void registerCorpus() {
  const fs::path dir = corpusDir();
  if (!fs::is_directory(dir)) return;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().extension() == ".qzp") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    auto model = std::make_shared<qz::PuzzleModel>();
    if (!qz::readParameterFile(file.string(), *model)) continue;
    bool withoutClues = false;
    for (int x = 0; x < model->width; ++x) withoutClues |= model->columnClueCount[x] == 0;
    for (int y = 0; y < model->height; ++y) withoutClues |= model->rowClueCount[y] == 0;
    if (withoutClues) continue;  // refused by Solve > Start
    const std::string name = "corpus/" + file.stem().string();
    benchmark::RegisterBenchmark(name.c_str(), solveBenchmark, model)->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  registerGenerated();
  registerCorpus();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
