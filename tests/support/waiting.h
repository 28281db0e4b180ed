// Waiting in a test for what another thread does. Every wait ends by a deadline and says whether
// the awaited state came, so a hang fails its own test with a message instead of stalling the run
// until CTest's timeout, and a test never sleeps to make one order of two threads likely.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace qz::test {

// Far beyond any honest wait of the tests, even under a sanitizer on a loaded machine: only a hang
// reaches it, so no test's outcome depends on the machine's speed.
inline constexpr std::chrono::seconds HangDeadline{60};

// Success once `done()` holds; failure naming `what` if it still does not by HangDeadline.
template <class Done>
::testing::AssertionResult waitUntil(Done done, const char* what) {
  const auto deadline = std::chrono::steady_clock::now() + HangDeadline;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline)
      return ::testing::AssertionFailure() << what << ": not after " << HangDeadline.count() << " s";
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return ::testing::AssertionSuccess();
}

}  // namespace qz::test
