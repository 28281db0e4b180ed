// Where the play mode keeps its progress files, one a puzzle, and how the window loads, saves and drops them.
#pragma once

#include <optional>
#include <string>

#include "check/check_puzzle.h"
#include "play/progress_file.h"

namespace qz {

class ProgressStore {
 public:
  // A store in `directory`, created when the first progress is saved.
  explicit ProgressStore(std::string directory) : directory_(std::move(directory)) {}

  // $XDG_DATA_HOME/qz/progress, or $HOME/.local/share/qz/progress when XDG_DATA_HOME is unset, empty
  // or not an absolute path (as the XDG base directories say to treat it). Nothing when neither gives
  // a place: progress is then not kept.
  static std::optional<std::string> directoryFor(const char* xdgDataHome, const char* home);
  // The store at directoryFor(the process's XDG_DATA_HOME and HOME).
  static std::optional<ProgressStore> fromEnvironment();

  const std::string& directory() const { return directory_; }
  // The puzzle's progress file: DIRECTORY/DIGEST.qzplay, DIGEST its puzzleDigest.
  std::string pathOf(const CheckPuzzle& puzzle) const;

  // The puzzle's progress, or nothing when there is none, it cannot be read, it is damaged or it was
  // written for other clues. Never fails otherwise; the next save replaces what was unreadable.
  std::optional<PlayProgress> load(const CheckPuzzle& puzzle) const;
  // Stores the progress with the program's safe file output (a failed save keeps the file that was there),
  // creating the directory first; the failure, with its reason, when it could not be written.
  // REQUIRES: as serializeProgress.
  FileStatus save(const CheckPuzzle& puzzle, const PlayProgress& progress) const;
  // Removes the puzzle's progress file; true when none remains.
  bool drop(const CheckPuzzle& puzzle) const;

 private:
  std::string directory_;
};

}  // namespace qz
