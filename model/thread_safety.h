// Which mutex guards which data, said so that clang's thread-safety analysis (-Wthread-safety, on in
// the clang builds) checks it at compile time: reading or writing guarded data without its mutex,
// or calling a function that needs the mutex without it, is a compile error. Other compilers see
// plain mutexes. std::mutex carries no annotations in libstdc++, hence the small wrappers.
#pragma once

#include <condition_variable>
#include <mutex>

#if defined(__clang__)
#define QZ_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define QZ_THREAD_ANNOTATION(x)
#endif

#define QZ_CAPABILITY(name) QZ_THREAD_ANNOTATION(capability(name))
#define QZ_SCOPED_CAPABILITY QZ_THREAD_ANNOTATION(scoped_lockable)
// The data may be read or written only while the mutex is held.
#define QZ_GUARDED_BY(mutex) QZ_THREAD_ANNOTATION(guarded_by(mutex))
// The function is called with the mutex held (and leaves it held).
#define QZ_REQUIRES(...) QZ_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
#define QZ_ACQUIRE(...) QZ_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define QZ_RELEASE(...) QZ_THREAD_ANNOTATION(release_capability(__VA_ARGS__))

namespace qz {

// std::mutex as the analysis sees it.
class QZ_CAPABILITY("mutex") Mutex {
 public:
  void lock() QZ_ACQUIRE() { mutex_.lock(); }
  void unlock() QZ_RELEASE() { mutex_.unlock(); }

 private:
  friend class MutexLock;
  std::mutex mutex_;
};

// The mutex held from here to the end of the scope. A condition variable waits on it through
// `waitable`: the wait lets go of the mutex and takes it back before it returns, so to the code
// around it the mutex stays held, as the analysis assumes.
class QZ_SCOPED_CAPABILITY MutexLock {
 public:
  explicit MutexLock(Mutex& mutex) QZ_ACQUIRE(mutex) : lock_(mutex.mutex_) {}
  ~MutexLock() QZ_RELEASE() {}
  MutexLock(const MutexLock&) = delete;
  MutexLock& operator=(const MutexLock&) = delete;

  std::unique_lock<std::mutex>& waitable() { return lock_; }

 private:
  std::unique_lock<std::mutex> lock_;
};

}  // namespace qz
