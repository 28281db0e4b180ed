// A thread can always lower itself to idle priority.
#include "platform/thread_priority.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <thread>

namespace qz::platform {
namespace {

TEST(ThreadPriorityTest, IdleIsTheIdleSchedulingClass) {
  bool lowered = false;
  int policy = -1;
  std::thread worker([&] {
    lowered = setThreadPriority(currentThreadId(), ThreadPriority::Idle);
    policy = sched_getscheduler(0);
  });
  worker.join();
  EXPECT_TRUE(lowered);
  EXPECT_EQ(policy, SCHED_IDLE);
}

}  // namespace
}  // namespace qz::platform
