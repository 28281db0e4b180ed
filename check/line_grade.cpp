// The grade by Solve's own engine.
#include "check/line_grade.h"

#include "solver/solve_run.h"
#include "solver/solver.h"

namespace qz {

std::optional<bool> lineReasoningSolves(const PuzzleModel& model, const CheckStop& stop) {
  Solver solver;
  solver.setUp(model);
  solver.stopAlsoOn(&stop);
  SolveRun run(solver);
  run.start();
  run.runToEnd();
  if (stop.shouldStop()) return std::nullopt;
  return run.solvedCompletely();
}

}  // namespace qz
