// Thread priorities, where the system lets a process change them.
#pragma once

namespace qz::platform {

enum class ThreadPriority { Idle, Lowest, BelowNormal, Normal, AboveNormal, Highest };

// A thread as the priority calls know it; each thread takes its own with currentThreadId.
using ThreadId = long;
ThreadId currentThreadId();

// On Linux, Idle is the idle scheduling class and the others are nice values 10, 5, 0, -5, -10.
// Raising a priority above what the process holds needs privileges the program usually lacks;
// then the call changes nothing and answers false.
bool setThreadPriority(ThreadId thread, ThreadPriority priority);

}  // namespace qz::platform
