// The frame's worker thread.
#include "app/worker_display.h"

namespace qz {

void WorkerDisplay::start(WorkerPace pace) {
  auto job = std::make_shared<CheckRun>();
  check = job.get();
  thread = std::make_unique<SolverThread>(std::move(job), std::move(pace));
  solver = &thread->solver();
}

void WorkerDisplay::letGo() {
  if (thread) thread->requestStopAndQuit();
}

}  // namespace qz
