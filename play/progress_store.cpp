// Progress files under the user's data folder.
#include "play/progress_store.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace qz {

namespace {

// No progress file comes near this; a larger file is not one.
constexpr std::uintmax_t LargestProgressFile = std::uintmax_t(1) << 20;

}  // namespace

std::optional<std::string> ProgressStore::directoryFor(const char* xdgDataHome, const char* home) {
  std::string data;
  if (xdgDataHome && xdgDataHome[0] == '/') data = xdgDataHome;
  else if (home && home[0] != '\0') data = std::string(home) + "/.local/share";
  else return std::nullopt;
  while (data.size() > 1 && data.back() == '/') data.pop_back();
  return data + "/qz/progress";
}

std::optional<ProgressStore> ProgressStore::fromEnvironment() {
  std::optional<std::string> directory = directoryFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!directory) return std::nullopt;
  return ProgressStore(*directory);
}

std::string ProgressStore::pathOf(const CheckPuzzle& puzzle) const {
  return directory_ + "/" + puzzleDigest(puzzle) + ".qzplay";
}

std::optional<PlayProgress> ProgressStore::load(const CheckPuzzle& puzzle) const {
  const std::string path = pathOf(puzzle);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > LargestProgressFile) return std::nullopt;
  const FileResult<Bytes> bytes = readFileBytes(path);
  if (!bytes) return std::nullopt;
  return parseProgressOf(puzzle, *bytes);
}

FileStatus ProgressStore::save(const CheckPuzzle& puzzle, const PlayProgress& progress) const {
  std::error_code error;
  std::filesystem::create_directories(directory_, error);
  if (error) return FileStatus::fromErrno(error.value());
  return writeFileAtomically(pathOf(puzzle), serializeProgress(puzzle, progress));
}

bool ProgressStore::drop(const CheckPuzzle& puzzle) const {
  std::error_code error;
  std::filesystem::remove(pathOf(puzzle), error);
  return !error;
}

}  // namespace qz
