// How much memory checks running side by side may take between them: each check is admitted with an
// estimate of what its searches will hold, and waits while the others leave too little.
#pragma once

#include <condition_variable>
#include <cstddef>

#include "model/puzzle_model.h"
#include "model/thread_safety.h"

namespace qz {

// What the complete check of the puzzle may hold at its peak: the SAT searches of its race, each by
// searchMemory with every cell still open (propagation only narrows the cells), as many as fit in
// RaceMemory and at least one. An upper bound: a random 127 x 127 puzzle of four colours, a third of
// its cells coloured, gives about 1 GB and was measured at 700 MB; a 50 x 50 one about 300 MB for a
// race of four, measured up to 150 MB. A search that ends within a second or two holds about half.
std::size_t estimateCheckMemory(const PuzzleModel& model);

// Half the memory the system has available (MemAvailable of /proc/meminfo), or 1 GiB where it
// cannot be read.
std::size_t defaultMemoryBudget();

class MemoryBudget {
 public:
  explicit MemoryBudget(std::size_t ceiling) : ceiling_(ceiling) {}

  // Holds `bytes` of the budget while it lives.
  class Admission {
   public:
    Admission(MemoryBudget& budget, std::size_t bytes);
    ~Admission();
    Admission(const Admission&) = delete;
    Admission& operator=(const Admission&) = delete;
    // The estimate alone was above the ceiling: it waited until nothing else ran, and runs alone.
    bool alone() const { return alone_; }

   private:
    MemoryBudget& budget_;
    std::size_t bytes_;
    bool alone_;
  };

  std::size_t ceiling() const { return ceiling_; }
  // How many admissions wait for memory.
  int waiting();

 private:
  // Whether the admission holding `ticket` may take `bytes` now.
  bool mayEnter(unsigned long ticket, std::size_t bytes, bool alone) const QZ_REQUIRES(mutex_);

  const std::size_t ceiling_;
  Mutex mutex_;
  std::condition_variable released_;
  std::size_t used_ QZ_GUARDED_BY(mutex_) = 0;
  int admitted_ QZ_GUARDED_BY(mutex_) = 0;
  int waiting_ QZ_GUARDED_BY(mutex_) = 0;
  // Admissions enter in the order they came: each takes the next ticket and waits for its turn.
  unsigned long nextTicket_ QZ_GUARDED_BY(mutex_) = 0;
  unsigned long turn_ QZ_GUARDED_BY(mutex_) = 0;
};

}  // namespace qz
