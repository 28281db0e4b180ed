// The worker thread as the frame shows it: the thread with the solver and the complete check it
// owns, whether the board still has a solve's or a check's result to take, and the rate at which a
// running solve is redrawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "check/check_run.h"
#include "solver/solve_run.h"
#include "solver/solver_thread.h"

namespace qz {

class WorkerDisplay {
 public:
  // The thread started, the check its other job, its solves keeping the pace given.
  void start(WorkerPace pace);
  // A solve or a check: either keeps the worker busy and the menu greyed.
  bool busy() const { return thread && (thread->run().solveRunning() || check->running()); }
  // The window is going and does not wait: the worker finishes what it is doing, releases the
  // solver and ends on its own.
  void letGo();

  // Created with the window, released by the thread itself when it ends.
  std::unique_ptr<SolverThread> thread;
  Solver* solver = nullptr;
  // The worker's second kind of job, owned with the solver by the thread.
  CheckRun* check = nullptr;
  // Timer 0 copies the solver's cells onto the board while set.
  bool liveSolve = false;
  // Set while a check runs whose result the board has not shown yet.
  bool liveCheck = false;
  // Set while the check looks for the solution a Save As prints, into this file, of this puzzle.
  bool liveSolutionPrint = false;
  std::string solutionPrintPath;
  std::unique_ptr<PuzzleModel> solutionPrintPuzzle;
  // Timer 0's rate, 1 to 15 a second.
  std::int32_t framesPerSecond = 1;
};

}  // namespace qz
