// qz-cli solve: its output format, outcomes and refusals, for one file and for several.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <regex>

#include "cli_runner.h"
#include "formats/color_file.h"
#include "formats/compact_file.h"
#include "formats/parameter_file.h"
#include "tests/solver/puzzle_fixture.h"

namespace qz {
namespace {

using test::runCli;

// Writes the puzzle of a picture ('.' background, 'a'.. colours) as a parameter file.
std::string writePuzzle(const std::string& name, const std::vector<std::string>& rows) {
  std::string path = testing::TempDir() + name;
  EXPECT_TRUE(writeParameterFile(path, *test::puzzleOfPicture(rows)));
  return path;
}

// The same with the damage a broken file brings, made to the clue lists before writing.
std::string writeDamagedPuzzle(const std::string& name, void (*damage)(PuzzleModel&)) {
  std::string path = testing::TempDir() + name;
  auto model = test::puzzleOfPicture({"aa.", ".aa", "a.a"});
  damage(*model);
  EXPECT_TRUE(writeParameterFile(path, *model));
  return path;
}

void expectFirstLine(const test::CliResult& result, const std::string& outcome) {
  ASSERT_FALSE(result.outLines().empty());
  EXPECT_TRUE(std::regex_match(result.outLines()[0], std::regex(outcome + " [0-9]+ ms"))) << result.outLines()[0];
}

TEST(SolveCommand, SamplePuzzleComesOutSolved) {
  const auto result = runCli({"solve", test::sourceDir() + "/tools/samples/duck.qzp"});
  EXPECT_EQ(result.status, 0) << result.err;
  expectFirstLine(result, "solved");
  const std::vector<std::string> duck = {
      ".....aaaa......", "....aaaaaa.....", "....aaacaa.....", "....aaaaaabb...", "....aaaaaabbb..",
      ".....aaaa......", "......aa.......", "..a..aaaaa.....", "..aaaaaaaaaa...", "..aaaaaaaaaaa..",
      "...aaaaaaaaaa..", "....aaaaaaaa...", ".dddddddddddd..", "ddddddddddddddd", "..ddd..ddd..dd.",
  };
  auto lines = result.outLines();
  ASSERT_FALSE(lines.empty());
  lines.erase(lines.begin());
  EXPECT_EQ(lines, duck);
}

TEST(SolveCommand, TwoSolutionsComeOutIncomplete) {
  const auto result = runCli({"solve", writePuzzle("two_solutions.qzp", {"a.", ".a"})});
  EXPECT_EQ(result.status, 1);
  expectFirstLine(result, "incomplete");
  EXPECT_EQ(result.outLines(), (std::vector<std::string>{result.outLines()[0], "??", "??"}));
}

TEST(SolveCommand, PictureFilesAreSolvedFromTheCluesOfTheirPicture) {
  const std::vector<std::string> picture = {"ab.", ".bb", "aab"};
  const auto model = test::puzzleOfPicture(picture);
  const std::string colorPath = testing::TempDir() + "picture.qzc";
  const std::string compactPath = testing::TempDir() + "picture.qze";
  ASSERT_TRUE(writeColorFile(colorPath, *model));
  ASSERT_TRUE(writeCompactFile(compactPath, *model));

  const auto color = runCli({"solve", colorPath});
  EXPECT_EQ(color.status, 0) << color.err;
  EXPECT_EQ(color.outLines(), (std::vector<std::string>{color.outLines()[0], "ab.", ".bb", "aab"}));
  // The compact file keeps only filled or not: every colour comes back as the first one.
  const auto compact = runCli({"solve", compactPath});
  EXPECT_EQ(compact.status, 0) << compact.err;
  EXPECT_EQ(compact.outLines(), (std::vector<std::string>{compact.outLines()[0], "aa.", ".aa", "aaa"}));
}

TEST(SolveCommand, StepsEnginePrintsTheSamePicture) {
  const std::string path = test::sourceDir() + "/tools/samples/duck.qzp";
  const auto lines = runCli({"solve", path});
  const auto steps = runCli({"solve", "--engine", "steps", path});
  EXPECT_EQ(steps.status, 0) << steps.err;
  expectFirstLine(steps, "solved");
  auto stepsPicture = steps.outLines();
  auto linesPicture = lines.outLines();
  ASSERT_FALSE(stepsPicture.empty());
  ASSERT_FALSE(linesPicture.empty());
  stepsPicture.erase(stepsPicture.begin());
  linesPicture.erase(linesPicture.begin());
  EXPECT_EQ(stepsPicture, linesPicture);
}

// Several files: one line each, in the order given, whatever the number of threads.
TEST(SolveCommand, SeveralFilesGiveOneLineEachInOrder) {
  const std::string solved = writePuzzle("batch_solved.qzp", {"aa.", ".aa", "a.a"});
  const std::string incomplete = writePuzzle("batch_incomplete.qzp", {"a.", ".a"});
  const std::string missing = testing::TempDir() + "batch_absent.qzp";
  const std::string emptyLine = writePuzzle("batch_empty_line.qzp", {"a.a", "...", "a.a"});
  struct Batch {
    std::vector<std::string> files;
    std::vector<std::string> outcomes;  // regular expressions after "FILE: "
    int status;
  };
  const Batch batches[] = {
      {{solved, solved}, {"solved [0-9]+ ms", "solved [0-9]+ ms"}, 0},
      {{solved, incomplete, solved}, {"solved [0-9]+ ms", "incomplete [0-9]+ ms", "solved [0-9]+ ms"}, 1},
      {{incomplete, missing, emptyLine, solved},
       {"incomplete [0-9]+ ms", "refused Can not load file: Файл или папка не найдены", "solved [0-9]+ ms",
        "solved [0-9]+ ms"},
       2},
  };
  for (const Batch& batch : batches)
    for (const char* jobs : {"1", "3"}) {
      std::vector<std::string> arguments = {"solve", "--jobs", jobs};
      arguments.insert(arguments.end(), batch.files.begin(), batch.files.end());
      const auto result = runCli(arguments);
      EXPECT_EQ(result.status, batch.status) << result.out;
      const auto lines = result.outLines();
      ASSERT_EQ(lines.size(), batch.files.size()) << result.out;
      for (size_t i = 0; i < lines.size(); ++i) {
        const std::string prefix = batch.files[i] + ": ";
        ASSERT_EQ(lines[i].substr(0, prefix.size()), prefix) << lines[i];
        EXPECT_TRUE(std::regex_match(lines[i].substr(prefix.size()), std::regex(batch.outcomes[i]))) << lines[i];
      }
    }
}

TEST(SolveCommand, HelpExplainsTheCommand) {
  const auto result = runCli({"solve", "--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("qz-cli solve FILE"), std::string::npos);
  EXPECT_NE(result.out.find("Exit status"), std::string::npos);
}

struct Refusal {
  const char* name;
  std::vector<std::string> (*arguments)();
  const char* message;
};

const Refusal kRefusals[] = {
    {"MissingFile",
     [] {
       return std::vector<std::string>{"solve", testing::TempDir() + "absent.qzp"};
     },
     "Can not load file"},
    {"UnknownExtension",
     [] {
       return std::vector<std::string>{"solve", testing::TempDir() + "puzzle.txt"};
     },
     "Unknown file extension"},
    {"DamagedFile",
     [] {
       const std::string path = testing::TempDir() + "damaged.qzp";
       FILE* file = std::fopen(path.c_str(), "wb");
       std::fputs("\x05\x05 too short", file);
       std::fclose(file);
       return std::vector<std::string>{"solve", path};
     },
     "Can not load file"},
    // Neither waits on the FIFO or the device.
    {"Fifo",
     [] {
       const std::string path = testing::TempDir() + "pipe.qzp";
       std::remove(path.c_str());
       EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
       return std::vector<std::string>{"solve", path};
     },
     "Can not load file"},
    {"LinkToADevice",
     [] {
       const std::string path = testing::TempDir() + "zeros.qzc";
       std::remove(path.c_str());
       EXPECT_EQ(::symlink("/dev/zero", path.c_str()), 0);
       return std::vector<std::string>{"solve", path};
     },
     "Can not load file"},
    // Damage is refused, also in a puzzle whose column 1 has no clues.
    {"NegativeCount",
     [] {
       return std::vector<std::string>{"solve", writeDamagedPuzzle("negative_count.qzp", [](PuzzleModel& m) {
                                         m.columnClueCount[0] = 0;
                                         m.rowClueCount[1] = -1;
                                       })};
     },
     "В строке 2 повреждены параметры!"},
    {"LengthZero",
     [] {
       return std::vector<std::string>{
           "solve", writeDamagedPuzzle("length_zero.qzp", [](PuzzleModel& m) { m.columnClueLength[2][0] = 0; })};
     },
     "В столбце 3 повреждены параметры!"},
    {"ColourOutsideTheDrawingColours",
     [] {
       return std::vector<std::string>{
           "solve", writeDamagedPuzzle("colour_18.qzp", [](PuzzleModel& m) { m.rowClueColor[0][0] = 18; })};
     },
     "В строке 1 повреждены параметры!"},
    {"NoFile", [] { return std::vector<std::string>{"solve"}; }, "Usage: qz-cli solve FILE"},
    // A bad option is named with its value in one line.
    {"NoJobs",
     [] {
       return std::vector<std::string>{"solve", "--jobs", "0", "a.qzp", "b.qzp"};
     },
     "qz-cli solve: --jobs 0: a whole number of files at a time, 1 to 9999\n"},
    {"JobsNotANumber",
     [] {
       return std::vector<std::string>{"solve", "a.qzp", "--jobs", "x"};
     },
     "qz-cli solve: --jobs x: a whole number"},
    {"UnknownEngine",
     [] {
       return std::vector<std::string>{"solve", "--engine", "fast", "a.qzp"};
     },
     "qz-cli solve: --engine fast: the engines are 'lines' and 'steps'\n"},
    // What was typed is quoted on one line.
    {"EngineNameWithANewline",
     [] {
       return std::vector<std::string>{"solve", "--engine", "a\nb", "a.qzp"};
     },
     "qz-cli solve: --engine a\\nb: the engines"},
    {"EngineWithoutName",
     [] {
       return std::vector<std::string>{"solve", "a.qzp", "--engine"};
     },
     "qz-cli solve: --engine needs a value"},
    {"UnknownOption",
     [] {
       return std::vector<std::string>{"solve", "--fast", "a.qzp"};
     },
     "qz-cli solve: --fast: unknown option"},
};

class SolveCommandRefuses : public testing::TestWithParam<Refusal> {};

TEST_P(SolveCommandRefuses, WithAMessageAndStatusTwo) {
  const auto result = runCli(GetParam().arguments());
  EXPECT_EQ(result.status, 2);
  EXPECT_TRUE(result.out.empty()) << result.out;
  EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, SolveCommandRefuses, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qz
