// Typing clue numbers into the ClueArea with the keyboard while editing.
#include "app/main_frame.h"

namespace qz {

using namespace platform;

Result MainFrame::onKeyDown(const Message&) { return 0; }

}  // namespace qz
