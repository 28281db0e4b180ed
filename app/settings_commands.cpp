// The Settings menu: Timer rate.
#include "app/main_frame.h"

namespace qz {

using namespace platform;

void MainFrame::onTimerRate() {}

}  // namespace qz
