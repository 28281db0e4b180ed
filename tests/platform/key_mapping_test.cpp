// Key presses from the toolkit become the virtual-key codes the window's handlers read.
#include <QKeyEvent>

#include <gtest/gtest.h>

#include "platform/messages.h"
#include "platform/qt_host.h"

namespace qz::platform {
namespace {

struct KeyCase {
  const char* name;
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  quint32 scanCode;
  const char* text;
  int virtualKey;
};

class VirtualKeyOf : public testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeyOf, NamesTheKeyAsTheWindowExpects) {
  const KeyCase& c = GetParam();
  QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers, c.scanCode, 0, 0, QString::fromUtf8(c.text));
  EXPECT_EQ(virtualKeyOf(event), c.virtualKey);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, VirtualKeyOf,
    testing::Values(KeyCase{"LatinLetter", Qt::Key_Q, Qt::NoModifier, 24, "q", 'Q'},
                    // The key of Q under a Russian layout types "й"; it still selects the colour of Q.
                    KeyCase{"CyrillicLetterOnTheQKey", Qt::Key_unknown, Qt::NoModifier, 24, "й", 'Q'},
                    KeyCase{"CyrillicLetterOnTheKKey", Qt::Key_unknown, Qt::NoModifier, 45, "л", 'K'},
                    KeyCase{"CyrillicLetterOnTheMKey", Qt::Key_unknown, Qt::NoModifier, 58, "ь", 'M'},
                    // A Latin layout that moves letters (AZERTY's A on the key of Q) keeps its own letter.
                    KeyCase{"LetterOfTheActiveLatinLayout", Qt::Key_A, Qt::NoModifier, 24, "a", 'A'},
                    KeyCase{"KeyOutsideTheLetterRows", Qt::Key_unknown, Qt::NoModifier, 34, "х", 0},
                    KeyCase{"KeypadDigit", Qt::Key_4, Qt::KeypadModifier, 83, "4", VK_NUMPAD0 + 4},
                    KeyCase{"Digit", Qt::Key_7, Qt::NoModifier, 16, "7", '7'},
                    // The zoom keys: = and + (shifted =) are one key, the keypad's own apart.
                    KeyCase{"Equals", Qt::Key_Equal, Qt::NoModifier, 21, "=", VK_OEM_PLUS},
                    KeyCase{"ShiftedEquals", Qt::Key_Plus, Qt::ShiftModifier, 21, "+", VK_OEM_PLUS},
                    KeyCase{"Minus", Qt::Key_Minus, Qt::NoModifier, 20, "-", VK_OEM_MINUS},
                    KeyCase{"KeypadMinus", Qt::Key_Minus, Qt::KeypadModifier, 82, "-", VK_SUBTRACT},
                    KeyCase{"NoScanCodeOffscreen", Qt::Key_unknown, Qt::NoModifier, 0, "й", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qz::platform
