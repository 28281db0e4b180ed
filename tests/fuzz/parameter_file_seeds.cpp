// Writes the parameter-file fuzzer's seeds into FOLDER/parameter_file/seeds: a few small puzzles of our own.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "formats/parameter_file.h"
#include "tests/solver/puzzle_fixture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/parameter_file/seeds";
  std::filesystem::create_directories(folder);
  const std::vector<std::vector<std::string>> pictures = {
      {"aaa", "a.a", "aaa"},
      {"..aa..", ".abba.", "abccba", ".abba.", "..aa.."},
      {"a.a.a", ".a.a.", "a.a.a"},
      {"ab", "ba"},
  };
  int written = 0;
  for (const auto& picture : pictures) {
    const auto model = qz::test::puzzleOfPicture(picture);
    written += int(qz::writeParameterFile(folder + "/seed" + std::to_string(written) + ".qzp", *model).ok());
  }
  auto odd = qz::test::puzzleOfPicture({"a.a", ".a.", "a.a"});
  odd->rowClueCount[1] = -1;
  odd->columnClueLength[0][0] = 9;
  written += int(qz::writeParameterFile(folder + "/seed_odd.qzp", *odd).ok());
  return written == int(pictures.size()) + 1 ? 0 : 1;
}
