// The application as the tests run it: the window system's connection without a message loop.
#pragma once

#include <optional>

#include "platform/geometry.h"

namespace qz::platform {

// Makes the window system's connection if there is none yet, with the same settings as
// Application (fonts, style); offscreen under QT_QPA_PLATFORM=offscreen.
void ensureApplication();

// The size screenSize answers from now on; nothing puts the real screen back.
void overrideScreenSize(std::optional<Size> size);

// Handles every posted message and pending event now, as the message loop would.
void processPostedMessages();

}  // namespace qz::platform
