// The check job of the worker thread.
#include "check/check_run.h"

namespace qz {

void CheckRun::start(const PuzzleModel& model, const CheckOptions& options, std::chrono::milliseconds timeLimit) {
  schedule(model, options, timeLimit, false);
}

void CheckRun::startSolvedPicture(const PuzzleModel& model, std::chrono::milliseconds timeLimit) {
  schedule(model, CheckOptions{}, timeLimit, true);
}

void CheckRun::schedule(const PuzzleModel& model, const CheckOptions& options, std::chrono::milliseconds timeLimit,
                        bool findsPicture) {
  model_ = std::make_unique<PuzzleModel>(model);
  options_ = options;
  result_ = CheckResult{};
  findsPicture_ = findsPicture;
  picture_ = SolvedPicture{};
  stop_.restart(timeLimit);
  started_.store(1, std::memory_order_release);
  finished_.store(0, std::memory_order_release);
  WorkerJob::schedule();
}

void CheckRun::run() {
  if (findsPicture_) picture_ = solvedPicture(*model_, stop_);
  else result_ = checkPuzzle(*model_, options_, stop_);
  model_.reset();
  // Publishes the result.
  finished_.store(1, std::memory_order_release);
}

}  // namespace qz
