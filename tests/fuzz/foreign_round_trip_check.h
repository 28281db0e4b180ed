// The property the fuzzers of other programs' formats check: an accepted file holds a puzzle of
// 1..127 x 1..127 with at most 16 colours, whose written file reads back to the same clues.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "formats/file_bytes.h"
#include "formats/foreign_puzzle.h"
#include "model/puzzle_model.h"
#include "round_trip_check.h"

namespace qz::fuzzing {

// `serialize` gives nothing when its format cannot hold the puzzle; `reparse` reads what it wrote.
template <typename Parse, typename Serialize, typename Reparse>
void checkForeignReader(const std::uint8_t* data, std::size_t size, Parse parse, Serialize serialize, Reparse reparse) {
  static PuzzleModel model;
  static PuzzleModel again;
  if (const FileStatus read = parse(Bytes(data, data + size), model); !read) {
    require(read.failure() == FileFailure::Refused && !read.reason().empty());
    return;
  }
  require(model.width >= 1 && model.width <= 127 && model.height >= 1 && model.height <= 127);
  for (int x = 0; x < model.width; ++x)
    for (int i = 0; i < model.columnClueCount[x]; ++i) require(model.palette[model.columnClueColor[x][i]] != 0);
  const auto written = serialize(model);
  if (!written) return;
  require(bool(reparse(*written, again)));
  require(sameClueLists(model, again));
}

}  // namespace qz::fuzzing
