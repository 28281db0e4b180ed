// Giving the system back memory the program has freed.
#pragma once

namespace qz {

// Returns to the system the free pages the allocator keeps, in every thread's arena. A SAT search
// frees hundreds of MB in many small blocks; glibc keeps them in the arena of the thread that used
// them, out of reach of other threads, so that searches one after another on new threads would each
// add their peak to the process's (measured: a random 127 x 127 four-colour puzzle searched a second
// time on another thread took the process from 700 MB to 1.08 GB; returned, it stays at 700 MB).
// Does nothing where the allocator has no such call.
void returnFreedMemory();

}  // namespace qz
