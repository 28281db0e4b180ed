// The check as the worker thread's other job under ThreadSanitizer: started and stopped from another
// thread, a solve after it on the same thread, and the thread let go of in the middle of a check
// or before the worker took the check up.
#include "check/check_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "held_pace.h"
#include "random_puzzle.h"
#include "solver/solver_thread.h"

namespace qz {
namespace {

void waitForCheck(const CheckRun& check) {
  while (!check.finished()) std::this_thread::yield();
}

class CheckOnTheWorker : public testing::Test {
 protected:
  void startCheck(const PuzzleModel& model) {
    check->start(model, CheckOptions{}, std::chrono::milliseconds(0));
    thread->wakeForJob();
  }

  HeldPace pace;
  std::shared_ptr<CheckRun> check = std::make_shared<CheckRun>();
  std::unique_ptr<SolverThread> thread = std::make_unique<SolverThread>(check, pace.pace());
};

TEST_F(CheckOnTheWorker, ChecksOneAfterAnotherAndPublishesTheResult) {
  for (unsigned seed = 1; seed <= 3; ++seed) {
    const auto model = randomPuzzle(12, 0.6, seed);
    startCheck(*model);
    waitForCheck(*check);
    ASSERT_NE(check->result().verdict, CheckVerdict::Interrupted) << "seed " << seed;
    ASSERT_FALSE(check->result().solutions.empty());
  }
}

TEST_F(CheckOnTheWorker, AStopEndsTheCheckAndASolveRunsAfterIt) {
  const auto slow = randomPuzzle(99, 0.3, 3);
  pace.hold();
  startCheck(*slow);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(check->running()) << "held before it begins";
  pace.letGo(thread->run());
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  check->requestStop();
  waitForCheck(*check);
  EXPECT_EQ(check->result().verdict, CheckVerdict::Interrupted);

  const auto dense = randomPuzzle(20, 0.6, 4);
  thread->solver().setUp(*dense);
  thread->run().start();
  while (!thread->run().solveFinished()) std::this_thread::yield();
  EXPECT_TRUE(thread->run().solvedCompletely());
}

TEST_F(CheckOnTheWorker, OwnerGoneWhileCheckingTheThreadEndsOnItsOwn) {
  const auto slow = randomPuzzle(99, 0.3, 3);
  startCheck(*slow);
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const std::weak_ptr<const void> lifetime = thread->lifetime();
  thread.reset();
  waitForCheck(*check);
  EXPECT_EQ(check->result().verdict, CheckVerdict::Interrupted);
  while (!lifetime.expired()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST_F(CheckOnTheWorker, ACheckNotYetTakenUpWhenTheOwnerGoesStillEndsInterrupted) {
  const auto slow = randomPuzzle(99, 0.3, 3);
  // Scheduled but not woken for, then the quit: the worker wakes to the quit with the check
  // still pending.
  check->start(*slow, CheckOptions{}, std::chrono::milliseconds(0));
  thread->run().requestQuit();
  const std::weak_ptr<const void> lifetime = thread->lifetime();
  thread.reset();
  waitForCheck(*check);
  EXPECT_EQ(check->result().verdict, CheckVerdict::Interrupted);
  while (!lifetime.expired()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace
}  // namespace qz
