// Writes the seed corpus of the picture fuzzer: one small picture in every format it is read in.
#include <cstdio>
#include <filesystem>
#include <string>

#include "formats/file_bytes.h"
#include "picture_writers.h"

namespace fs = std::filesystem;
using namespace qz::testing_support;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: picture_fuzz_seeds FOLDER\n", stderr);
    return 2;
  }
  const fs::path folder = fs::path(argv[1]) / "picture";
  fs::create_directories(folder / "seeds");
  fs::create_directories(folder / "found");
  DrawnPicture picture = drawPicture({"#.rg.", ".rg.#", "g.#r."}, "#=000000 .=FFFFFF r=E01010 g=20A040");
  const DrawnPicture twoColors = drawPicture({"#..#.", ".##.."}, "#=102030 .=F0E0D0");
  const std::vector<std::vector<std::uint8_t>> seeds = {
      writePng(picture),    writeJpeg(picture),   writeGif(picture),     writeBmp(twoColors, 1),
      writeBmp(picture, 4), writeBmp(picture, 8), writeBmp(picture, 24), writeBmp(picture, 32),
  };
  for (std::size_t i = 0; i < seeds.size(); ++i)
    if (!qz::writeFileAtomically((folder / "seeds" / std::to_string(i)).string(), seeds[i])) return 1;
  return 0;
}
