// The one way the tests reach the main window's private state: what a case is set up with and what
// it looks at afterwards. Only the tests include it; the window names it as its friend.
#pragma once

#include "app/main_frame.h"

namespace qz {

class MainFrameTesting {
 public:
  explicit MainFrameTesting(MainFrame& frame) : frame_(frame) {}

  // The work mode's flags.
  bool& hasPuzzle() { return frame_.hasPuzzle; }
  bool& editing() { return frame_.editing; }

  const StatusLine& status() const { return frame_.status; }
  BoardScroll& scroll() { return frame_.scroll; }
  BoardView& board() { return frame_.board; }
  WorkerDisplay& worker() { return frame_.worker; }

 private:
  MainFrame& frame_;
};

inline MainFrameTesting inside(MainFrame& frame) { return MainFrameTesting(frame); }

}  // namespace qz
