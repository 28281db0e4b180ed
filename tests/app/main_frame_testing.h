// The one way the tests reach the main window's private state: what a case is set up with and what
// it looks at afterwards. Only the tests include it; the window names it as its friend.
#pragma once

#include <string>

#include "app/main_frame.h"

namespace qz {

class MainFrameTesting {
 public:
  explicit MainFrameTesting(MainFrame& frame) : frame_(frame) {}

  PuzzleModel& model() { return frame_.model; }
  EditingSession& editSession() { return frame_.editSession; }

  // The work mode's flags.
  bool& hasPuzzle() { return frame_.hasPuzzle; }
  bool& editing() { return frame_.editing; }

  const StatusLine& status() const { return frame_.status; }
  BoardScroll& scroll() { return frame_.scroll; }
  BoardView& board() { return frame_.board; }
  WorkerDisplay& worker() { return frame_.worker; }
  PlayWindow& playWindow() { return frame_.playWindow; }

  // What the commands do on the way, for a case to start from or to look at.
  bool solveRunning() const { return frame_.solveRunning(); }
  void updateMenuState() { frame_.updateMenuState(); }
  void enterEditing(const std::string& statusText) { frame_.enterEditing(statusText); }
  void redrawSolveView() { frame_.redrawSolveView(); }
  void redrawCells() { frame_.redrawCells(); }
  platform::Point cursorCellOrigin() const { return frame_.cursorCellOrigin(); }

 private:
  MainFrame& frame_;
};

inline MainFrameTesting inside(MainFrame& frame) { return MainFrameTesting(frame); }

}  // namespace qz
