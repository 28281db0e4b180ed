// The Settings menu: Timer rate.
#include "app/main_frame.h"
#include "dialogs/timer_rate_dialog.h"

namespace qz {

using namespace platform;

// The dialog stores the rate and restarts timer 0 itself when confirmed.
void MainFrame::onTimerRate() {
  TimerRateDialog dialog(worker.framesPerSecond, *this, SolveDisplayTimer);
  dialog.doModal();
}

}  // namespace qz
