// The application instance: raises the window thread's priority and shows the main window.
#pragma once

#include <memory>

#include "app/main_frame.h"
#include "platform/application.h"

namespace qz {

class CrosswordApp : public platform::Application {
 public:
  using Application::Application;

 protected:
  bool initInstance() override;

 private:
  std::unique_ptr<MainFrame> frame_;
};

}  // namespace qz
