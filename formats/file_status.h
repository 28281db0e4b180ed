// What became of reading or writing a file: success, or the cause of the failure with the reason the
// user is told. Every reader and writer of the formats answers with these.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace qz {

// Why a file could not be read or written.
enum class FileFailure {
  NotFound,          // no such file, or a folder on its path is missing
  PermissionDenied,  // the system refused access
  NotRegularFile,    // a folder, FIFO, device or socket
  TooLarge,          // larger than any file of the program
  InputOutput,       // the system failed while reading or writing (a full disk, a size limit)
  Refused,           // not a file of its kind, or its reader refused what it says
  CannotHold,        // the format cannot hold this puzzle, or is never written
};

class [[nodiscard]] FileStatus {
 public:
  // Success.
  FileStatus() = default;
  // A failure; without a reason of its own it takes the cause's usual words.
  static FileStatus failed(FileFailure failure, std::string reason = {});
  // The failure of a system call, from its errno.
  static FileStatus fromErrno(int error);

  bool ok() const { return !failure_.has_value(); }
  explicit operator bool() const { return ok(); }
  std::optional<FileFailure> failure() const { return failure_; }
  // Why, in Russian, for the user; empty on success.
  const std::string& reason() const { return reason_; }

 private:
  std::optional<FileFailure> failure_;
  std::string reason_;
};

// The reader's refusal of what a file says.
inline FileStatus refusal(std::string reason) { return FileStatus::failed(FileFailure::Refused, std::move(reason)); }

// A value read or made from a file, or the failure that kept it from being made.
template <typename T>
class [[nodiscard]] FileResult {
 public:
  FileResult(T value) : value_(std::move(value)) {}  // NOLINT(google-explicit-constructor): returned as is
  // REQUIRES: `failure` is not ok().
  FileResult(FileStatus failure) : status_(std::move(failure)) {}  // NOLINT(google-explicit-constructor)

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  // REQUIRES: ok().
  const T& operator*() const { return *value_; }
  T& operator*() { return *value_; }
  const T* operator->() const { return &*value_; }
  // REQUIRES: ok().
  const T& value() const { return *value_; }
  T value_or(T otherwise) const { return value_ ? *value_ : std::move(otherwise); }
  const FileStatus& status() const { return status_; }

  friend bool operator==(const FileResult& result, const T& value) { return result.ok() && *result == value; }

 private:
  std::optional<T> value_;
  FileStatus status_;
};

}  // namespace qz
