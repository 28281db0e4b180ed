// The main window's side of the three tool windows.
#include "app/main_frame.h"
#include "editing/panel_window.h"
#include "editing/tools_window.h"

namespace qz {

using namespace platform;

void MainFrame::showToolWindows(bool show) {
  if (paletteWindow) paletteWindow->showPanel(show ? ShowCommand::Show : ShowCommand::Hide);
}

void MainFrame::selectPaletteSlot(int slot) {
  if (!paletteWindow || slot < 0 || slot >= PanelWindow::SlotCount) return;
  paletteWindow->selectedSlot = slot;
  paletteWindow->invalidate();
}

void MainFrame::invalidateToolWindows() {
  if (paletteWindow) paletteWindow->invalidate();
  if (toolsWindow) toolsWindow->invalidate();
}

}  // namespace qz
