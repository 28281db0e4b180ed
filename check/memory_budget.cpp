// The memory estimate of a check and the budget that admits checks side by side.
#include "check/memory_budget.h"

#include <algorithm>
#include <fstream>
#include <string>

#include "check/cell_sets.h"
#include "check/check_puzzle.h"
#include "check/search_memory.h"
#include "check/solution_race.h"

namespace qz {

namespace {

// What a check holds besides its searches for each cell: the cell sets, the propagation's lines, the
// guesses' beliefs.
constexpr std::size_t BytesPerCell = 256;

}  // namespace

std::size_t estimateCheckMemory(const PuzzleModel& model) {
  const CheckPuzzle puzzle = CheckPuzzle::fromModel(model);
  const CellSets unknown(puzzle.width, puzzle.height, puzzle.valuesInUse);
  const std::size_t cells = std::size_t(std::max(0, puzzle.width)) * std::size_t(std::max(0, puzzle.height));
  // Propagation only narrows the sets, so each search holds at most this; the race takes as many as
  // fit in its memory, at least one.
  const std::size_t search = searchMemory(puzzle, unknown);
  const std::size_t raced = std::max(search, std::min(RaceMemory, search * std::size_t(MostSearchers)));
  return raced + cells * BytesPerCell;
}

std::size_t defaultMemoryBudget() {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  std::size_t kilobytes = 0;
  std::string unit;
  while (meminfo >> key >> kilobytes >> unit)
    if (key == "MemAvailable:") return kilobytes * 1024 / 2;
  return std::size_t(1) << 30;
}

bool MemoryBudget::mayEnter(unsigned long ticket, std::size_t bytes, bool alone) const {
  // First come, first served: small work that would fit never passes work waiting before it, or a
  // stream of small checks would keep a large one waiting for ever. Work that does not fit waits for
  // some to end; work that alone is too large waits for all.
  if (ticket != turn_) return false;
  return alone ? admitted_ == 0 : used_ + bytes <= ceiling_;
}

MemoryBudget::Admission::Admission(MemoryBudget& budget, std::size_t bytes)
    : budget_(budget), bytes_(bytes), alone_(bytes > budget.ceiling_) {
  MutexLock lock(budget_.mutex_);
  const unsigned long ticket = budget_.nextTicket_++;
  ++budget_.waiting_;
  while (!budget_.mayEnter(ticket, bytes_, alone_)) budget_.released_.wait(lock.waitable());
  --budget_.waiting_;
  ++budget_.turn_;
  budget_.used_ += bytes_;
  ++budget_.admitted_;
  // The next in line may fit beside this one.
  budget_.released_.notify_all();
}

int MemoryBudget::waiting() {
  const MutexLock lock(mutex_);
  return waiting_;
}

MemoryBudget::Admission::~Admission() {
  {
    const MutexLock lock(budget_.mutex_);
    budget_.used_ -= bytes_;
    --budget_.admitted_;
  }
  budget_.released_.notify_all();
}

}  // namespace qz
