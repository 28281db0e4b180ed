// Tool windows: small top-level windows owned by a frame, above it, with a caption of their own
// (the title, no close box) and no frame from the window manager.
//
// Dragging the caption moves the window the way the program's snapping expects: at every
// pointer move the window system proposes a rectangle, the last rectangle the window was given
// moved by the pointer's movement since the previous move, and sends it with WM_MOVING (lParam a
// Rect* in screen coordinates, wParam 0); the handler may change it, and the window goes where
// the rectangle says when the handler returns.
#pragma once

#include <string>

#include "platform/window.h"

namespace qz::platform {

class ToolWindow : public Window {
 public:
  // The frame round the client area: sides and bottom, and the top with the caption.
  static constexpr int BorderWidth = 5;
  static constexpr int TopHeight = 21;

  // The outer rectangle in screen coordinates; the client area is outer minus the frame, so
  // (x, y)-(x + w + 10, y + h + 26) for a w x h client. Created hidden.
  void createTool(const std::string& title, const Rect& outer, Window& owner);
};

}  // namespace qz::platform
