// The worker thread and the ownership it shares with the window.
#include "solver/solver_thread.h"

#include <thread>

namespace qz {

struct SolverThread::Work {
  Solver solver;
  SolveRun run{solver};
};

SolverThread::SolverThread() : work_(std::make_shared<Work>()) {
  // The thread keeps its own share, so whichever side lets go last frees the solver.
  std::thread([work = work_] {
    work->run.serve();
    work->solver.release();
  }).detach();
}

SolverThread::~SolverThread() { requestStopAndQuit(); }

Solver& SolverThread::solver() const { return work_->solver; }
SolveRun& SolverThread::run() const { return work_->run; }

void SolverThread::requestStopAndQuit() {
  work_->run.requestStop();
  work_->run.requestQuit();
}

std::weak_ptr<const void> SolverThread::lifetime() const { return work_; }

}  // namespace qz
