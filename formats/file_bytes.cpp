// Whole-file byte input and crash-safe output.
#include "formats/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace qz {

namespace {

// No file of the program comes near this; a larger one is not one of its files.
constexpr off_t LargestFile = 64 << 20;

bool readAll(int fd, Bytes& bytes) {
  std::uint8_t buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (bytes.size() + std::size_t(n) > std::size_t(LargestFile)) return false;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
}

bool writeAll(int fd, const Bytes& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += std::size_t(n);
  }
  return true;
}

}  // namespace

std::optional<Bytes> readFileBytes(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat status {};
  Bytes bytes;
  // Only regular files: a directory or a device is never a puzzle.
  const bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= LargestFile &&
                  readAll(fd, bytes);
  ::close(fd);
  if (!ok) return std::nullopt;
  return bytes;
}

bool writeFileAtomically(const std::string& path, const Bytes& bytes) {
  if (path.empty()) return false;
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  // mkstemp creates the file readable by the owner only; give it the usual mode of a new file.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  const bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace qz
