// Puzzles with a typo: one clue number made one larger or smaller. The commonest way a maker ends with
// a puzzle that has no solution; the check must say so within a second (127 x 127: five). The corpus
// row makes every such typo of every puzzle (QZ_TYPO_STRIDE=N keeps every Nth, for a quicker run);
// the random rows make one each. The pair rows change two numbers of one colour the opposite ways, so
// that the colour totals still agree and only the search can refute them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "benchmark_puzzles.h"
#include "check/complete_check.h"
#include "formats/parameter_file.h"

namespace {

namespace fs = std::filesystem;

struct Typo {
  bool column = true;
  int line = 0;
  int clue = 0;
  int change = 0;
};

std::int8_t& clueLength(qz::PuzzleModel& model, const Typo& typo) {
  return typo.column ? model.columnClueLength[typo.line][typo.clue] : model.rowClueLength[typo.line][typo.clue];
}

// False when the change would leave a length the readers refuse (below 1, above 127).
bool applyTypo(qz::PuzzleModel& model, const Typo& typo) {
  std::int8_t& length = clueLength(model, typo);
  const int changed = length + typo.change;
  if (changed < 1 || changed > qz::MaxLineLength) return false;
  length = std::int8_t(changed);
  return true;
}

// Every typo of the puzzle, in a fixed order.
std::vector<Typo> everyTypo(const qz::PuzzleModel& model) {
  std::vector<Typo> typos;
  for (bool column : {true, false})
    for (int line = 0; line < (column ? model.width : model.height); ++line) {
      const int count = column ? int(model.columnClueCount[line]) : int(model.rowClueCount[line]);
      for (int clue = 0; clue < count; ++clue)
        for (int change : {1, -1}) typos.push_back({column, line, clue, change});
    }
  return typos;
}

std::chrono::milliseconds runLimit() {
  const char* limit = std::getenv("QZ_CHECK_LIMIT_MS");
  return std::chrono::milliseconds(limit ? std::atol(limit) : 20000);
}

struct Tally {
  long typos = 0;
  long notRefuted = 0;
  double worstMs = 0;

  void check(const qz::PuzzleModel& model) {
    qz::CheckStop stop;
    stop.restart(runLimit());
    const auto start = std::chrono::steady_clock::now();
    const qz::CheckResult result = qz::checkPuzzle(model, qz::CheckOptions{}, stop);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    ++typos;
    notRefuted += result.verdict != qz::CheckVerdict::None;
    worstMs = std::max(worstMs, took.count());
  }

  void report(benchmark::State& state) const {
    state.counters["typos"] = double(typos);
    state.counters["not_refuted"] = double(notRefuted);
    state.counters["worst_ms"] = worstMs;
  }
};

void corpusTypos(benchmark::State& state, const std::vector<std::shared_ptr<qz::PuzzleModel>>& models) {
  const char* strideText = std::getenv("QZ_TYPO_STRIDE");
  const long stride = std::max(1L, strideText ? std::atol(strideText) : 1L);
  Tally tally;
  for (auto _ : state) {
    tally = Tally{};
    long index = 0;
    for (const auto& original : models)
      for (const Typo& typo : everyTypo(*original)) {
        if (index++ % stride) continue;
        qz::PuzzleModel model = *original;
        if (applyTypo(model, typo)) tally.check(model);
      }
  }
  tally.report(state);
}

void typedPuzzle(benchmark::State& state, const std::shared_ptr<qz::PuzzleModel>& model) {
  Tally tally;
  for (auto _ : state) {
    tally = Tally{};
    tally.check(*model);
  }
  tally.report(state);
}

// The picture's puzzle with typos at random clues: one, or a pair in lines of one family and one
// colour, made larger and smaller.
std::shared_ptr<qz::PuzzleModel> randomTypo(int size, int colours, double density, unsigned seed, bool pair) {
  auto model = qz::bench::randomPicture(size, colours, density, seed);
  const std::vector<Typo> typos = everyTypo(*model);
  std::mt19937 random(seed);
  for (;;) {
    const Typo first = typos[std::uniform_int_distribution<std::size_t>(0, typos.size() - 1)(random)];
    qz::PuzzleModel changed = *model;
    if (!applyTypo(changed, first)) continue;
    if (!pair) return std::make_shared<qz::PuzzleModel>(changed);
    auto colourOf = [&](const Typo& t) {
      return t.column ? model->columnClueColor[t.line][t.clue] : model->rowClueColor[t.line][t.clue];
    };
    Typo second = typos[std::uniform_int_distribution<std::size_t>(0, typos.size() - 1)(random)];
    second.change = -first.change;
    if (second.column != first.column || second.line == first.line || colourOf(second) != colourOf(first)) continue;
    if (applyTypo(changed, second)) return std::make_shared<qz::PuzzleModel>(changed);
  }
}

void registerTypos() {
  std::vector<std::shared_ptr<qz::PuzzleModel>> corpus;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(qz::bench::corpusDir(), error)) {
    if (entry.path().extension() != ".qzp") continue;
    auto model = std::make_shared<qz::PuzzleModel>();
    if (qz::readParameterFile(entry.path().string(), *model) && !qz::findDamagedClues(*model)) corpus.push_back(model);
  }
  benchmark::RegisterBenchmark("typo/corpus/every", corpusTypos, corpus)->Unit(benchmark::kMillisecond)->Iterations(1);
  auto add = [](const std::string& name, const std::shared_ptr<qz::PuzzleModel>& model) {
    benchmark::RegisterBenchmark(("typo/" + name).c_str(), typedPuzzle, model)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  };
  for (unsigned seed = 1; seed <= 3; ++seed) {
    const std::string suffix = "/seed" + std::to_string(seed);
    add("one/50x50/bw/5" + suffix, randomTypo(50, 1, 0.5, seed, false));
    add("one/50x50/colour/3" + suffix, randomTypo(50, 4, 0.35, seed, false));
    add("pair/30x30/bw/5" + suffix, randomTypo(30, 1, 0.5, seed, true));
    add("pair/50x50/bw/5" + suffix, randomTypo(50, 1, 0.5, seed, true));
  }
  for (unsigned seed = 1; seed <= 2; ++seed) {
    const std::string suffix = "/seed" + std::to_string(seed);
    add("one/127x127/bw/5" + suffix, randomTypo(127, 1, 0.5, seed, false));
    add("one/127x127/colour/3" + suffix, randomTypo(127, 4, 0.35, seed, false));
  }
}

const bool registered = (registerTypos(), true);

}  // namespace
