// The complete check as a job of the window's worker thread, beside the solve.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <utility>

#include "check/complete_check.h"
#include "check/solved_picture.h"
#include "solver/worker_job.h"

namespace qz {

// Threads: `start` and `requestStop` come from the controlling thread, `run` on the worker. The
// controlling thread reads the result once `finished` is true.
class CheckRun : public WorkerJob {
 public:
  CheckRun() = default;
  // The time limit measured with `now` (see CheckStop).
  explicit CheckRun(CheckStop::Now now) : stop_(std::move(now)) {}

  // Copies the model and schedules the check; the caller then wakes the worker. A stop asked from
  // here on is kept. REQUIRES: no check running.
  void start(const PuzzleModel& model, const CheckOptions& options, std::chrono::milliseconds timeLimit);
  // The same for the picture a printed solution shows (see solvedPicture), which `foundPicture` gives.
  void startSolvedPicture(const PuzzleModel& model, std::chrono::milliseconds timeLimit);
  void requestStop() override { stop_.requestStop(); }

  bool started() const { return started_.load(std::memory_order_acquire) != 0; }
  bool finished() const { return finished_.load(std::memory_order_acquire) != 0; }
  bool running() const { return started() && !finished(); }
  // REQUIRES: finished().
  const CheckResult& result() const { return result_; }
  // What the last `start` was given, as the controlling thread sees it.
  const CheckOptions& options() const { return options_; }
  // REQUIRES: finished() after startSolvedPicture.
  SolvedPicture& foundPicture() { return picture_; }
  // The check was stopped by `requestStop`, not by its time limit.
  bool stoppedByRequest() const { return stop_.stopWasRequested(); }

 protected:
  void run() override;

 private:
  // The input stored, then the job scheduled: the worker sees all of it.
  void schedule(const PuzzleModel& model, const CheckOptions& options, std::chrono::milliseconds timeLimit,
                bool findsPicture);

  std::unique_ptr<PuzzleModel> model_;
  CheckOptions options_;
  CheckStop stop_;
  CheckResult result_;
  bool findsPicture_ = false;
  SolvedPicture picture_;
  std::atomic<int> started_{0};
  std::atomic<int> finished_{1};
};

}  // namespace qz
