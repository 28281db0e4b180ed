// Whole-file byte input and crash-safe output, shared by every file format.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qz {

using Bytes = std::vector<std::uint8_t>;

// The whole content of the file, or nothing when it cannot be opened or read.
std::optional<Bytes> readFileBytes(const std::string& path);

// Writes the bytes to a temporary file beside `path`, then renames it over `path`, so that a failed
// save never destroys the file that was there. Returns false (and leaves `path` untouched) on failure.
bool writeFileAtomically(const std::string& path, const Bytes& bytes);

// Reads bytes front to back and never past the end: a read beyond the end yields 0xFF, as the
// program's files define missing bytes, and marks the reader as having run out.
class ByteReader {
 public:
  explicit ByteReader(const Bytes& bytes) : bytes_(bytes) {}

  std::uint8_t next() {
    if (position_ < bytes_.size()) return bytes_[position_++];
    ranOut_ = true;
    return 0xFF;
  }
  void skip(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) next();
  }
  // True once a byte was asked for after the end of the data.
  bool ranOut() const { return ranOut_; }
  std::size_t position() const { return position_; }

 private:
  const Bytes& bytes_;
  std::size_t position_ = 0;
  bool ranOut_ = false;
};

}  // namespace qz
