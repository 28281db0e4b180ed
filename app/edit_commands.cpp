// The Edit menu: Start, Stop, Clean work area and Clean parameters.
#include "app/main_frame.h"

namespace qz {

using namespace platform;

void MainFrame::onEditStart() {}
void MainFrame::onEditStop() {}
void MainFrame::onCleanWorkArea() {}
void MainFrame::onCleanParameters() {}

}  // namespace qz
