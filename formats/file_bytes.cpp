// Whole-file byte input and crash-safe output.
#include "formats/file_bytes.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

namespace qz {

namespace {

// The longest chain of symbolic links a save follows, the kernel's own limit for a path.
constexpr int MostLinksFollowed = 40;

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

FileStatus readAll(int fd, Bytes& bytes) {
  std::uint8_t buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FileStatus::fromErrno(errno);
    if (n == 0) return {};
    // The file may grow while it is read.
    if (bytes.size() + std::size_t(n) > LargestReadableFile) return FileStatus::failed(FileFailure::TooLarge);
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

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a save replaces, and that file's status when it exists.
struct SaveTarget {
  std::string path;
  std::optional<struct stat> existing;
};

// Follows `path` through its symbolic links, each relative one read from the folder of its link, so
// that a save changes the file the link names and keeps the link. A link naming a missing file gives
// that name, which the save then creates. Nothing when the chain loops, cannot be read, or ends
// in anything but a regular file; the cause is then in `failure`.
std::optional<SaveTarget> saveTargetOf(std::string path, FileStatus& failure) {
  for (int hop = 0; hop <= MostLinksFollowed; ++hop) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
      if (errno == ENOENT) return SaveTarget{path, std::nullopt};
      failure = FileStatus::fromErrno(errno);
      return std::nullopt;
    }
    if (S_ISREG(status.st_mode)) return SaveTarget{path, status};
    if (!S_ISLNK(status.st_mode)) {
      failure = FileStatus::failed(FileFailure::NotRegularFile);
      return std::nullopt;
    }
    char target[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
    if (length <= 0 || std::size_t(length) == sizeof target) {
      failure = FileStatus::fromErrno(length < 0 ? errno : ENAMETOOLONG);
      return std::nullopt;
    }
    const std::string linked(target, std::size_t(length));
    if (linked.front() == '/') path = linked;
    else path = folderOf(path).append("/").append(linked);
  }
  failure = FileStatus::fromErrno(ELOOP);
  return std::nullopt;
}

// A new file of a short fixed-length name in the folder, created as any new file is there (0666
// less the umask, or the folder's default ACL), so the umask is only ever applied, never read or
// set. O_EXCL never reuses or follows anything already at the name. Its name goes to `name`.
int createTemporaryFile(const std::string& folder, std::string& name) {
  static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> letter(0, sizeof Letters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = folder + "/.qz-";
    for (int i = 0; i < 6; ++i) candidate += Letters[letter(random)];
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      name = candidate;
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// Gives the new file the owner, group and permission bits of the one it replaces. Giving a file away
// takes privilege: without it the group alone is kept where the saver belongs to it, and otherwise
// the file stays the saver's, as any editor's save leaves it. The bits come last because a change of
// owner clears set-user-ID and set-group-ID.
bool takeOverOwnerAndMode(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
    if (errno != EPERM) return false;
    if (::fchown(fd, uid_t(-1), old.st_gid) != 0 && errno != EPERM) return false;
  }
  return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Makes the rename itself durable. The new file is already in place by then, so a folder that
// cannot be synced does not turn the save into a failure.
void syncFolder(const std::string& folder) {
  const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

}  // namespace

FileResult<Bytes> readFileBytes(const std::string& path) {
  FileStatus failure;
  const FileDescriptor fd(openRegularFileForReading(path, failure));
  if (fd.get() < 0) return failure;
  Bytes bytes;
  if (FileStatus read = readAll(fd.get(), bytes); !read) return read;
  return bytes;
}

FileStatus writeFileAtomically(const std::string& path, const Bytes& bytes) {
  if (path.empty()) return FileStatus::fromErrno(ENOENT);
  FileStatus failure;
  const std::optional<SaveTarget> target = saveTargetOf(path, failure);
  if (!target) return failure;
  const std::string folder = folderOf(target->path);
  std::string temporary;
  const int fd = createTemporaryFile(folder, temporary);
  if (fd < 0) return FileStatus::fromErrno(errno);
  const bool written =
      writeAll(fd, bytes) && (!target->existing || takeOverOwnerAndMode(fd, *target->existing)) && ::fsync(fd) == 0;
  // The first failing call's cause, before close and unlink can change errno.
  int cause = written ? 0 : errno;
  if (::close(fd) != 0 && cause == 0) cause = errno;
  if (cause == 0 && std::rename(temporary.c_str(), target->path.c_str()) != 0) cause = errno;
  if (cause != 0) {
    ::unlink(temporary.c_str());
    return FileStatus::fromErrno(cause);
  }
  syncFolder(folder);
  return {};
}

}  // namespace qz
