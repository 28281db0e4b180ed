// Start-up: the window thread above normal priority (where the system allows it), then the main
// window, maximized.
#include "app/crossword_app.h"

#include "platform/thread_priority.h"

namespace qz {

bool CrosswordApp::initInstance() {
  platform::setThreadPriority(platform::currentThreadId(), platform::ThreadPriority::AboveNormal);
  frame_ = std::make_unique<MainFrame>();
  frame_->show(platform::ShowCommand::Maximized);
  frame_->updateWindow();
  setMainWindow(frame_.get());
  return true;
}

}  // namespace qz
