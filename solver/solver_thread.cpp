// The worker thread and the ownership it shares with the window.
#include "solver/solver_thread.h"

#include <thread>

namespace qz {

struct SolverThread::Work {
  Work(std::shared_ptr<WorkerJob> job, WorkerPace pace) : run(solver, std::move(pace)), otherJob(std::move(job)) {}
  Solver solver;
  SolveRun run;
  std::shared_ptr<WorkerJob> otherJob;
};

SolverThread::SolverThread(std::shared_ptr<WorkerJob> otherJob, WorkerPace pace)
    : work_(std::make_shared<Work>(std::move(otherJob), std::move(pace))) {
  // The thread keeps its own share, so whichever side lets go last frees the solver.
  std::thread([work = work_] {
    work->run.serve(work->otherJob.get());
    work->solver.release();
  }).detach();
}

SolverThread::~SolverThread() { requestStopAndQuit(); }

Solver& SolverThread::solver() const { return work_->solver; }
SolveRun& SolverThread::run() const { return work_->run; }

void SolverThread::wakeForJob() const { work_->run.wake(); }

void SolverThread::requestStopAndQuit() {
  if (work_->otherJob) work_->otherJob->requestStop();
  work_->run.requestStop();
  work_->run.requestQuit();
}

std::weak_ptr<const void> SolverThread::lifetime() const { return work_; }

}  // namespace qz
