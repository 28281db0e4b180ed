// Whole-file byte input; the crash-safe output is in safe_file_output.cpp.
#include "formats/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace qz {

namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

FileStatus readAll(int fd, Bytes& bytes, const ReadObserver& observe) {
  std::uint8_t buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FileStatus::fromErrno(errno);
    if (n == 0) return {};
    // The file may grow while it is read.
    if (bytes.size() + std::size_t(n) > LargestReadableFile) return FileStatus::failed(FileFailure::TooLarge);
    if (observe)
      if (FileStatus seen = observe(buffer, std::size_t(n)); !seen) return seen;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
}

// A descriptor of the regular file at `path`, or -1. An ordinary open of a FIFO waits for a writer
// and opening a device can act on it, so the name is looked at first; the open itself never waits,
// and the descriptor is checked again because the name may have changed in between. On -1 the cause
// is in `failure`.
FileStatus statusOfNamed(const struct stat& status) {
  if (!S_ISREG(status.st_mode)) return FileStatus::failed(FileFailure::NotRegularFile);
  if (status.st_size > off_t(LargestReadableFile)) return FileStatus::failed(FileFailure::TooLarge);
  return {};
}

int openRegularFileForReading(const std::string& path, FileStatus& failure) {
  struct stat named {};
  if (::stat(path.c_str(), &named) != 0) failure = FileStatus::fromErrno(errno);
  else failure = statusOfNamed(named);
  if (!failure) return -1;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    failure = FileStatus::fromErrno(errno);
    return -1;
  }
  struct stat opened {};
  const int flags = ::fcntl(fd, F_GETFL);
  if (::fstat(fd, &opened) != 0 || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
    failure = FileStatus::fromErrno(errno);
  else failure = statusOfNamed(opened);
  if (!failure) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

FileResult<Bytes> readFileBytes(const std::string& path, const ReadObserver& observe) {
  FileStatus failure;
  const FileDescriptor fd(openRegularFileForReading(path, failure));
  if (fd.get() < 0) return failure;
  Bytes bytes;
  if (FileStatus read = readAll(fd.get(), bytes, observe); !read) return read;
  return bytes;
}

}  // namespace qz
