// Fuzzes the parameter-file reader, and the solver on whatever small puzzle it accepts: unvalidated
// clues must never take either out of bounds.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "formats/parameter_file.h"
#include "solver/solve_run.h"
#include "solver/solver.h"

namespace {

// The solver's cost grows with the picture; small ones keep the fuzzer fast.
constexpr int LargestSolvedArea = 400;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static auto model = std::make_unique<qz::PuzzleModel>();
  const qz::Bytes bytes(data, data + size);
  if (!qz::parseParameterFile(bytes, *model)) return 0;
  // An accepted file is written back as exactly the bytes that were read.
  const qz::Bytes written = qz::serializeParameterFile(*model);
  if (written.size() > bytes.size() || !std::equal(written.begin(), written.end(), bytes.begin())) std::abort();
  if (model->width * model->height <= LargestSolvedArea) {
    qz::Solver solver;
    solver.setUp(*model);
    qz::SolveRun run(solver);
    run.start();
    run.runToEnd();
  }
  return 0;
}
