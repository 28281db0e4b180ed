// Real puzzles made by other people: qz-cli solve must end each with the picture and outcome that
// complete line reasoning reaches, lines without clues taken as all background. The corpus lives
// outside the repository (its own licences); set QZ_CORPUS to use another folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli_runner.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

fs::path corpusDir() {
  const char* configured = std::getenv("QZ_CORPUS");
  if (configured && *configured) return configured;
  return fs::path(test::sourceDir()) / ".." / "shared" / "corpus";
}

std::vector<std::string> linesOf(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(CorpusGolden, EveryPuzzleEndsAsExpected) {
  const fs::path dir = corpusDir();
  if (!fs::is_directory(dir)) {
    if (std::getenv("CI")) FAIL() << "the puzzle corpus is missing in CI: " << dir;
    GTEST_SKIP() << "no puzzle corpus at " << dir;
  }
  int puzzles = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".qzp") continue;
    fs::path expectPath = entry.path();
    expectPath.replace_extension(".expect");
    const std::vector<std::string> expected = linesOf(expectPath);
    ASSERT_FALSE(expected.empty()) << expectPath;
    ++puzzles;
    const auto result = test::runCli({"solve", entry.path().string()});
    std::vector<std::string> got = result.outLines();
    ASSERT_FALSE(got.empty()) << entry.path() << ": " << result.err;
    EXPECT_EQ(result.status, expected[0] == "solved" ? 0 : 1) << entry.path();
    // "solved 12 ms" compares as "solved".
    got[0] = got[0].substr(0, got[0].find(' '));
    EXPECT_EQ(got, expected) << entry.path();
  }
  EXPECT_GT(puzzles, 0) << "no puzzles in " << dir;
}

}  // namespace
}  // namespace qz
