// The tests' application: one connection for the whole process, never deleted.
#include "platform/testing/test_application.h"

#include <QCoreApplication>

#include "platform/qt_host.h"

namespace qz::platform {

void ensureApplication() {
  static int argc = 1;
  static char name[] = "qz-tests";
  static char* argv[] = {name, nullptr};
  startWindowSystem(argc, argv);
}

void overrideScreenSize(std::optional<Size> size) { screenSizeOverride() = size; }

void processPostedMessages() {
  // A handler may post again; three rounds settle what the program posts in a chain.
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

}  // namespace qz::platform
