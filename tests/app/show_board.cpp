// Shows the main window with a 30 x 30 colour puzzle on its board, the way Open would leave it,
// for looking at the drawing on a real display.
#include "app/main_frame.h"
#include "platform/application.h"
#include "tests/app/main_frame_testing.h"

namespace {

class ShowBoard : public qz::platform::Application {
 public:
  using Application::Application;

 protected:
  bool initInstance() override {
    frame_ = std::make_unique<qz::MainFrame>();
    qz::PuzzleModel& m = inside(*frame_).model();
    m.width = m.height = 30;
    m.loadDefaultPalette(qz::PuzzleType::Colour);
    for (int x = 0; x < 30; ++x)
      for (int y = 0; y < 30; ++y) {
        int dx = x - 15, dy = y - 15;
        m.picture[x][y] = dx * dx + dy * dy < 100 ? 2 : (x + y) % 7 < 2 ? 3 + x / 15 : qz::BackgroundColor;
      }
    m.deriveCluesFromPicture();
    inside(*frame_).hasPuzzle() = true;
    frame_->resetLayout();
    inside(*frame_).redrawSolveView();
    frame_->setStatusText("Шедевр", 40);
    frame_->show(qz::platform::ShowCommand::Maximized);
    setMainWindow(frame_.get());
    return true;
  }

 private:
  std::unique_ptr<qz::MainFrame> frame_;
};

}  // namespace

int main(int argc, char** argv) {
  ShowBoard app(argc, argv);
  return app.run();
}
