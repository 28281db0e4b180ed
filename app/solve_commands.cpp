// The Solve menu: Start and Stop.
#include "app/main_frame.h"

namespace qz {

using namespace platform;

void MainFrame::onSolveStart() {}
void MainFrame::onSolveStop() {}

}  // namespace qz
