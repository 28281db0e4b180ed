// Files made to hurt the readers: a text file of one 60 MiB line or of 60 Mi empty lines, and an XML
// file with a 30 MB colour name. Each must be refused within milliseconds (the XML file is parsed whole
// first); the peak memory of each is measured with qz-cli under /usr/bin/time, as the README says.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "formats/puzzle_files.h"

namespace {

namespace fs = std::filesystem;

// Writes the file in the temporary folder; `refuse` removes it.
std::string hostileFile(const char* name, const std::string& text) {
  std::string path = (fs::temp_directory_path() / name).string();
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

void refuse(benchmark::State& state, const std::string& path, qz::PuzzleFormat format) {
  auto model = std::make_unique<qz::PuzzleModel>();
  for (auto _ : state) {
    const qz::FileStatus read = qz::readPuzzleFile(path, format, *model);
    if (read) state.SkipWithError("a hostile file was read");
    benchmark::DoNotOptimize(read);
  }
  fs::remove(path);
}

void BM_RefuseHostileFile_NinLineOf60MiB(benchmark::State& state) {
  std::string text = "3 3";
  for (std::size_t i = 0; i < (std::size_t(30) << 20); ++i) text += " 1";
  refuse(state, hostileFile("qz-bench-line.nin", text + "\n"), qz::PuzzleFormat::Nin);
}
BENCHMARK(BM_RefuseHostileFile_NinLineOf60MiB)->Unit(benchmark::kMillisecond);

void BM_RefuseHostileFile_NonOf60MiEmptyLines(benchmark::State& state) {
  refuse(state, hostileFile("qz-bench-lines.non", "width 3\nheight 3\n" + std::string(std::size_t(60) << 20, '\n')),
         qz::PuzzleFormat::Non);
}
BENCHMARK(BM_RefuseHostileFile_NonOf60MiEmptyLines)->Unit(benchmark::kMillisecond);

void BM_RefuseHostileFile_XmlColourNameOf30MB(benchmark::State& state) {
  const std::string text =
      "<puzzle><clues type=\"columns\"><line><count color=\"" + std::string(std::size_t(30) << 20, 'c') +
      "\">1</count></line></clues><clues type=\"rows\"><line><count>1</count></line></clues></puzzle>";
  refuse(state, hostileFile("qz-bench-name.xml", text), qz::PuzzleFormat::Xml);
}
BENCHMARK(BM_RefuseHostileFile_XmlColourNameOf30MB)->Unit(benchmark::kMillisecond);

}  // namespace
