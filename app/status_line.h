// The status bar's text and how long it stays: a text shown with a hold of n ticks of the menu
// timer gives way to "Ready" at the n-th tick; a hold of 0 keeps it until the next text.
#pragma once

#include <string>

#include "platform/controls.h"
#include "platform/window.h"

namespace qz {

class StatusLine {
 public:
  void create(platform::Window& parent, int id);
  void show(const std::string& text, int holdTicks);
  // One tick of the menu timer.
  void tick();
  // After the window's size changed: along its new bottom edge once the message is handled.
  void followResize();

  std::string text() const { return bar_.text(); }
  int holdTicks() const { return holdTicks_; }
  platform::Rect rect() const { return bar_.rect(); }

 private:
  platform::StatusBar bar_;
  int holdTicks_ = 0;
};

}  // namespace qz
