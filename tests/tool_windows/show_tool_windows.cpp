// Shows the main window editing a blank 20 x 15 colour puzzle with its three tool windows, the
// way New leaves it, for looking at them and dragging them on a real display.
#include "app/main_frame.h"
#include "platform/application.h"
#include "tests/app/main_frame_testing.h"

namespace {

class ShowToolWindows : public qz::platform::Application {
 public:
  using Application::Application;

 protected:
  bool initInstance() override {
    frame_ = std::make_unique<qz::MainFrame>();
    frame_->show(qz::platform::ShowCommand::Maximized);
    qz::PuzzleModel& m = inside(*frame_).model();
    m.width = 20;
    m.height = 15;
    m.clueAreaWidth = m.clueAreaHeight = 4;
    m.resetForNewPuzzle(qz::PuzzleType::Colour);
    inside(*frame_).enterEditing("Editing");
    setMainWindow(frame_.get());
    return true;
  }

 private:
  std::unique_ptr<qz::MainFrame> frame_;
};

}  // namespace

int main(int argc, char** argv) {
  ShowToolWindows app(argc, argv);
  return app.run();
}
