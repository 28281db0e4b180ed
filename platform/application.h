// The application instance: owns the window system's connection and runs the message loop.
#pragma once

#include <optional>

#include "platform/geometry.h"

namespace qz::platform {

class Window;

class Application {
 public:
  // argc must outlive the application.
  Application(int& argc, char** argv);
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // initInstance, then the message loop until the main window is destroyed. Answers the exit code.
  int run();
  // The loop ends when this window is destroyed.
  void setMainWindow(Window* window);
  Window* mainWindow() const { return mainWindow_; }

 protected:
  // Builds and shows the program's windows; false ends the program at once.
  virtual bool initInstance() = 0;

 private:
  Window* mainWindow_ = nullptr;
};

// Tests: makes the window system's connection if there is none yet, with the same settings as
// Application (fonts, style); offscreen under QT_QPA_PLATFORM=offscreen.
void ensureApplication();

// The primary screen's size in pixels, or the size a test set.
Size screenSize();
// Tests: the size screenSize answers from now on; nothing puts the real screen back.
void overrideScreenSize(std::optional<Size> size);

// Tests: handles every posted message and pending event now, as the message loop would.
void processPostedMessages();

// Ends the message loop of run.
void quitMessageLoop();

}  // namespace qz::platform
