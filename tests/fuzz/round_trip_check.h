// The property every picture-file fuzzer checks: an accepted file holds a puzzle of 1..127 x 1..127
// whose own file reads back to the same bytes.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "formats/file_bytes.h"
#include "model/puzzle_model.h"

namespace qz::fuzzing {

inline void require(bool condition) {
  if (!condition) std::abort();
}

template <typename Parse, typename Serialize>
void checkReader(const std::uint8_t* data, std::size_t size, Parse parse, Serialize serialize) {
  // The grids are large; one model for the whole run keeps the fuzzer fast.
  static PuzzleModel model;
  static PuzzleModel again;
  if (!parse(Bytes(data, data + size), model)) return;
  require(model.width >= 1 && model.width <= 127 && model.height >= 1 && model.height <= 127);
  const Bytes written = serialize(model);
  require(bool(parse(written, again)));
  require(serialize(again) == written);
}

}  // namespace qz::fuzzing
