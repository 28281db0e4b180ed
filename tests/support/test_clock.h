// A clock a test hands to what measures time, so that no test waits for real time to pass: it
// stands still or moves a fixed step at each reading, and it can hold the thread that reads it,
// which lets a test act from another thread at a known point of that thread's work.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "tests/support/waiting.h"

namespace qz::test {

class TestClock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  // The clock to hand over: it shares this clock's state, and may be read from any thread.
  std::function<TimePoint()> reader() const {
    return [state = state_] { return state->read(); };
  }

  // Every reading from now on is `step` after the one before.
  void advanceEachReading(std::chrono::milliseconds step) {
    const std::lock_guard lock(state_->mutex);
    state_->step = step;
  }
  // The next reading from a thread other than the caller's holds that thread until `resume`; the
  // caller's own readings (as a time limit set from it) go on.
  void holdTheNextReading() {
    const std::lock_guard lock(state_->mutex);
    state_->holdNext = true;
    state_->notHeld = std::this_thread::get_id();
  }
  // Success once a reading is held (its thread waits inside the clock); failure at HangDeadline.
  ::testing::AssertionResult waitForAHeldReading() const {
    std::unique_lock lock(state_->mutex);
    if (state_->changed.wait_for(lock, HangDeadline, [this] { return state_->holding; }))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no reading of the clock came";
  }
  void resume() {
    const std::lock_guard lock(state_->mutex);
    state_->holding = false;
    state_->changed.notify_all();
  }
  int readings() const {
    const std::lock_guard lock(state_->mutex);
    return state_->readings;
  }

 private:
  struct State {
    TimePoint read() {
      std::unique_lock lock(mutex);
      ++readings;
      now += step;
      if (holdNext && std::this_thread::get_id() != notHeld) {
        holdNext = false;
        holding = true;
        changed.notify_all();
        // A test that never resumes fails by its own deadline; the reader goes on after this one.
        changed.wait_for(lock, HangDeadline, [this] { return !holding; });
      }
      return now;
    }

    std::mutex mutex;
    std::condition_variable changed;
    TimePoint now{std::chrono::hours(1)};
    std::chrono::milliseconds step{0};
    bool holdNext = false;
    std::thread::id notHeld;
    bool holding = false;
    int readings = 0;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace qz::test
