// Painting the picture with the mouse while editing.
#include "app/main_frame.h"

namespace qz {

using namespace platform;

Result MainFrame::onLButtonDown(const Message&) { return 0; }
Result MainFrame::onLButtonUp(const Message&) { return 0; }
Result MainFrame::onMouseMove(const Message&) { return 0; }
Result MainFrame::onRButtonUp(const Message&) { return 0; }

}  // namespace qz
