// The fast line algorithms against the step-by-step references, on many random small lines: colours,
// decided cells that one solution explains, and decided cells that contradict every placement.
#include <gtest/gtest.h>

#include <random>

#include "line_fixture.h"
#include "reference_lines.h"
#include "solver/line_enumeration.h"
#include "solver/line_steps.h"

namespace qz {
namespace {

using test::ClueList;
using test::textOf;

struct RandomLine {
  ClueList clues;
  std::vector<ColorIndex> cells;
};

// Blocks that fit the line, one solution painted, some of its cells revealed, sometimes a wrong one.
RandomLine randomLine(std::mt19937& random) {
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const int length = uniform(1, 14);
  const int colours = uniform(1, 3);
  for (;;) {
    std::vector<std::int8_t> lengths;
    std::vector<ColorIndex> colors;
    const int blocks = uniform(1, 5);
    for (int b = 0; b < blocks; ++b) {
      lengths.push_back(std::int8_t(uniform(1, 4)));
      colors.push_back(ColorIndex(FirstDrawingColor + uniform(0, colours - 1)));
    }
    ClueList clues(lengths, colors);
    const int free = length - clues.minEnd.back();
    if (free < 0) continue;
    std::vector<ColorIndex> solution(length, BackgroundColor);
    int offset = 0;
    for (int b = 0; b < blocks; ++b) {
      offset = uniform(offset, free);
      const int start = clues.clues().packedStart(b) + offset;
      for (int p = start; p < start + lengths[b]; ++p) solution[p] = colors[b];
    }
    const double reveal = uniform(0, 6) / 10.0;
    std::vector<ColorIndex> cells(length, UnknownColor);
    for (int p = 0; p < length; ++p)
      if (std::bernoulli_distribution(reveal)(random)) cells[p] = solution[p];
    if (uniform(0, 4) == 0) cells[uniform(0, length - 1)] = ColorIndex(uniform(BackgroundColor, FirstDrawingColor + 2));
    return {clues, cells};
  }
}

struct Equivalence {
  const char* name;
  bool (*fast)(Line&, const LineClues&);
  bool (*reference)(Line&, const LineClues&);
};

const Equivalence kEquivalences[] = {
    {"Enumeration", agreeOnPlacements, test::enumerateByOdometer},
    {"Overlap", overlapLine, test::overlapByTrialLines},
};

class FastLineResult : public testing::TestWithParam<Equivalence> {};

TEST_P(FastLineResult, EqualsTheReferenceOnRandomLines) {
  std::mt19937 random(20240611);
  int changedLines = 0;
  for (int round = 0; round < 20000; ++round) {
    const RandomLine sample = randomLine(random);
    const int length = int(sample.cells.size());
    Line fast(sample.cells.data(), length);
    Line reference(sample.cells.data(), length);
    const bool fastChanged = GetParam().fast(fast, sample.clues.clues());
    const bool referenceChanged = GetParam().reference(reference, sample.clues.clues());
    ASSERT_EQ(textOf(fast), textOf(reference)) << "line " << textOf(sample.cells.data(), length);
    ASSERT_EQ(fastChanged, referenceChanged) << "line " << textOf(sample.cells.data(), length);
    changedLines += fastChanged;
  }
  // The sample must exercise lines that change, not only lines left alone.
  EXPECT_GT(changedLines, 2000);
}

INSTANTIATE_TEST_SUITE_P(Steps, FastLineResult, testing::ValuesIn(kEquivalences),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qz
