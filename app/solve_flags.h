// Whether a solve is running, as the solver thread's two flags say: started and not finished.
// The worker writes solveFinished, the window the rest; each write must reach the other thread.
#pragma once

#include <atomic>
#include <cstdint>

namespace qz {

struct SolveFlags {
  std::atomic<std::int32_t> solveStarted{0};
  std::atomic<std::int32_t> solveFinished{1};

  bool running() const { return solveStarted.load() == 1 && solveFinished.load() == 0; }
};

}  // namespace qz
