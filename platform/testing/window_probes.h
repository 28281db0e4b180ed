// What the tests read of a window beyond what the program itself asks of it.
#pragma once

#include <optional>
#include <string>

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

}  // namespace qz::platform
