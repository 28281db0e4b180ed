// What the tests read of a window beyond what the program itself asks of it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/window.h"

namespace qz::platform {

// The client area as the window shows it after a WM_PAINT of all of it.
Canvas captureClient(Window& window);

// The picture a picture box shows.
Canvas shownPicture(PictureBox& box);

// The period of a running timer; nothing when the id is not running.
std::optional<int> timerPeriod(const Window& window, int id);

// The text of the menu bar's popup that is open now, "" when none is.
std::string openPopupText(const FrameWindow& frame);

// A window the system's modal interface showed, as it looked when it opened: its caption, the
// texts of its buttons in their order, and whether its title bar holds the whole caption.
struct ShownModal {
  std::string caption;
  std::vector<std::string> buttons;
  bool captionFits = false;
};
// Runs `show` (a call of the system's modal interface), reads the modal window it opens as soon as
// it shows, then closes it as Esc does. Nothing when no modal window opened.
std::optional<ShownModal> readTheModalItOpens(const std::function<void()>& show);

}  // namespace qz::platform
