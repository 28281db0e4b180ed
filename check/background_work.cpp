// The threads of background work, kept so that each is joined once it is done.
#include "check/background_work.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "model/thread_safety.h"

namespace qz {

namespace {

struct Worker {
  std::thread thread;
  std::shared_ptr<std::atomic<bool>> done;
};

class Workers {
 public:
  ~Workers() { joinAll(); }

  void start(std::function<void()> work) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([work = std::move(work), done] {
      work();
      done->store(true, std::memory_order_release);
    });
    std::vector<Worker> ended;
    {
      const MutexLock lock(mutex_);
      const auto firstEnded = std::partition(workers_.begin(), workers_.end(), [](const Worker& worker) {
        return !worker.done->load(std::memory_order_acquire);
      });
      std::move(firstEnded, workers_.end(), std::back_inserter(ended));
      workers_.erase(firstEnded, workers_.end());
      workers_.push_back({std::move(thread), std::move(done)});
    }
    for (Worker& worker : ended) worker.thread.join();
  }

  bool anyRunning() {
    const MutexLock lock(mutex_);
    return std::any_of(workers_.begin(), workers_.end(),
                       [](const Worker& worker) { return !worker.done->load(std::memory_order_acquire); });
  }

  void joinAll() {
    std::vector<Worker> all;
    {
      const MutexLock lock(mutex_);
      all.swap(workers_);
    }
    for (Worker& worker : all) worker.thread.join();
  }

 private:
  Mutex mutex_;
  std::vector<Worker> workers_ QZ_GUARDED_BY(mutex_);
};

// Built on first use, so it is destroyed, and its threads joined, before anything built earlier.
Workers& workers() {
  static Workers all;
  return all;
}

}  // namespace

void startBackgroundWork(std::function<void()> work) { workers().start(std::move(work)); }

void waitForBackgroundWork() { workers().joinAll(); }

bool backgroundWorkRunning() { return workers().anyRunning(); }

}  // namespace qz
