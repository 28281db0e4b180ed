// The main window's side of the three tool windows.
#include "app/main_frame.h"

namespace qz {

using namespace platform;

void MainFrame::showToolWindows(bool) {}
void MainFrame::selectPaletteSlot(int) {}
void MainFrame::invalidateToolWindows() {}

}  // namespace qz
