// The menus from the keyboard, as the window system delivers the keys: Alt with a menu's letter
// opens it, Esc closes it, and then the window's shortcuts work again at once.
#include <gtest/gtest.h>

#include <vector>

#include "platform/messages.h"
#include "platform/testing/simulated_input.h"
#include "platform/testing/test_application.h"
#include "platform/window.h"

namespace qz::platform {
namespace {

constexpr int OpenId = 601, StopId = 602;

class MenuFrame : public FrameWindow {
 public:
  MenuFrame() {
    createFrame("Menus", {{"&File", {{OpenId, "&Open...\tCtrl+O"}}}, {"&Solve", {{StopId, "S&top\tEsc"}}}});
    show(ShowCommand::Show);
    setFocus();
    processPostedMessages();
  }

  std::vector<int> commands;

 protected:
  bool handleMessage(Message& m) override {
    if (m.message == WM_COMMAND) commands.push_back(int(m.wParam & 0xFFFF));
    return FrameWindow::handleMessage(m);
  }
};

struct KeyPress {
  int key;
  WParam held;
  bool alt;
};

constexpr KeyPress AltF{'F', 0, true}, AltS{'S', 0, true}, Esc{VK_ESCAPE, 0, false}, CtrlO{'O', MK_CONTROL, false},
    Enter{VK_RETURN, 0, false}, Right{VK_RIGHT, 0, false};

struct KeySequence {
  const char* name;
  std::vector<KeyPress> keys;
  std::vector<int> commands;
};

class MenuKeys : public testing::TestWithParam<KeySequence> {
 protected:
  void SetUp() override { ensureApplication(); }
};

TEST_P(MenuKeys, GiveTheCommandsOfTheLastKeysOnly) {
  MenuFrame frame;
  for (const KeyPress& press : GetParam().keys) {
    simulateSystemKey(frame, press.key, press.held, press.alt);
    processPostedMessages();
  }
  EXPECT_EQ(frame.commands, GetParam().commands);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, MenuKeys,
    testing::Values(KeySequence{"AShortcut", {CtrlO}, {OpenId}},
                    KeySequence{"AltAndTheLetterOpensTheMenuEnterChooses", {AltF, Enter}, {OpenId}},
                    KeySequence{"EscClosesTheMenuWithoutAChoice", {AltF, Esc}, {}},
                    KeySequence{"TheArrowMovesToTheNextMenu", {AltF, Right, Enter}, {StopId}},
                    KeySequence{"AShortcutAfterTheMenuClosedByEsc", {AltF, Esc, CtrlO}, {OpenId}},
                    KeySequence{"EscAsAShortcutAfterTheMenuClosedByEsc", {AltS, Esc, Esc}, {StopId}},
                    KeySequence{"TwoMenusOpenedAndClosedThenTheShortcut", {AltF, Esc, AltS, Esc, CtrlO}, {OpenId}}),
    [](const testing::TestParamInfo<KeySequence>& info) { return info.param.name; });

}  // namespace
}  // namespace qz::platform
