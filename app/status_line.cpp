// The status bar's text and its hold.
#include "app/status_line.h"

namespace qz {

void StatusLine::create(platform::Window& parent, int id) { bar_.create(parent, id); }

void StatusLine::show(const std::string& text, int holdTicks) {
  bar_.setText(text);
  holdTicks_ = holdTicks;
}

void StatusLine::tick() {
  if (holdTicks_ > 0 && --holdTicks_ == 0) bar_.setText("Ready");
}

void StatusLine::followResize() { bar_.postMessage(platform::WM_SIZE, platform::SIZE_RESTORED, 0); }

}  // namespace qz
