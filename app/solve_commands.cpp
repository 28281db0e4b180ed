// The Solve menu: Start and Stop.
#include "app/main_frame.h"
#include "platform/modal_ui.h"

namespace qz {

using namespace platform;

namespace {

// The first column, else the first row, without clues: no solve can start with it.
std::optional<ClueError> lineWithoutClues(const PuzzleModel& model) {
  for (int x = 0; x < model.width; ++x)
    if (model.columnClueCount[x] == 0) return ClueError{ClueError::Kind::ColumnWithoutClues, x};
  for (int y = 0; y < model.height; ++y)
    if (model.rowClueCount[y] == 0) return ClueError{ClueError::Kind::RowWithoutClues, y};
  return std::nullopt;
}

}  // namespace

void MainFrame::onSolveStart() {
  // The menu greys Start during a solve but may lag a tick behind; the running solve's tables
  // must never be set up anew under the worker.
  if (!hasPuzzle || solveRunning()) return;
  if (editing) {
    showCommandMessage("Сначала необходимо закончить редактирование");
    return;
  }
  if (std::optional<ClueError> error = lineWithoutClues(model)) {
    modalUi().messageBox(this, clueErrorText(*error), "Ошибки в оцифровке", MessageIcon::Error);
    return;
  }
  solver->setUp(model);
  liveSolveDisplay = 1;
  model.clearPictureForSolving();
  redrawCells();
  solverThread->run().start();
  Size client = clientSize();
  invalidate({0, 0, client.width, client.height - StatusBarHeight});
}

void MainFrame::onSolveStop() { solverThread->run().requestStop(); }

}  // namespace qz
