// The Timer rate dialog from the Settings menu, and the background-colour dialog's choice.
#include <gtest/gtest.h>

#include "dialogs/background_color_dialog.h"
#include "dialogs/text_number.h"
#include "dialogs/timer_rate_dialog.h"
#include "file_commands_fixture.h"
#include "platform/testing/simulated_input.h"
#include "platform/testing/window_probes.h"
#include "resources/timer_rate_template.h"
#include "tests/app/main_frame_testing.h"

namespace qz {
namespace {

using namespace resources;
using platform::Dialog;
using platform::IDCANCEL;
using platform::IDOK;

struct TypedRate {
  const char* typed;
  const char* text;
  const char* label;
};

const TypedRate TypedRates[] = {
    {"0", "1", "кадр в секунду"},     {"20", "15", "кадров в секунду"}, {"3", "3", "кадра в секунду"},
    {"12", "12", "кадров в секунду"}, {"1", "1", "кадр в секунду"},     {"4", "4", "кадра в секунду"},
    {"5", "5", "кадров в секунду"},   {"", "1", "кадр в секунду"},
};

TEST_F(FileCommandsTest, TimerRateClampsWhatIsTypedAndFitsTheLabel) {
  ui.answerDialog([](Dialog& d) {
    EXPECT_EQ(d.title(), "Скорость таймера");
    EXPECT_EQ(d.edit(FramesEdit).text(), "1");
    EXPECT_EQ(d.label(FramesLabel).text(), "кадр в секунду") << "fitted to the rate at once";
    for (const TypedRate& r : TypedRates) {
      d.edit(FramesEdit).setText(r.typed);
      EXPECT_EQ(d.edit(FramesEdit).text(), r.text) << "typed " << r.typed;
      EXPECT_EQ(d.label(FramesLabel).text(), r.label) << "typed " << r.typed;
    }
    d.upDown(FramesSpin).step(+1);
    EXPECT_EQ(d.label(FramesLabel).text(), "кадра в секунду") << "the arrows rewrite the edit";
  });
  command(CmdTimerRate);
  EXPECT_EQ(ui.dialogsRun, 1);
  EXPECT_EQ(inside(*frame).worker().framesPerSecond, 1) << "left with Esc";
}

TEST_F(FileCommandsTest, TimerRateOkRestartsTimerZeroAndCancelKeepsIt) {
  const std::pair<int, int> periods[] = {{4, 250}, {1, 1000}, {2, 500}, {3, 333}, {5, 200}, {10, 100}, {15, 66}};
  for (auto [rate, period] : periods) {
    ui.answerDialog([rate = rate](Dialog& d) {
      d.edit(FramesEdit).setText(std::to_string(rate));
      pressButton(d, IDOK);
    });
    command(CmdTimerRate);
    EXPECT_EQ(inside(*frame).worker().framesPerSecond, rate);
    EXPECT_EQ(timerPeriod(*frame, SolveDisplayTimer), period) << "rate " << rate;
  }
  ui.answerDialog([](Dialog& d) {
    EXPECT_EQ(d.edit(FramesEdit).text(), "15") << "the dialog opens at the current rate";
    d.edit(FramesEdit).setText("2");
    pressButton(d, IDCANCEL);
  });
  command(CmdTimerRate);
  EXPECT_EQ(inside(*frame).worker().framesPerSecond, 15);
  EXPECT_EQ(timerPeriod(*frame, SolveDisplayTimer), 66);
}

TEST(BackgroundColorDialog, ChoosesTheNearestColourWithTiesToTheFirst) {
  const std::vector<ColorGroup> whiteAndRed = {{rgb(255, 255, 255), 3}, {rgb(200, 0, 0), 1}};
  EXPECT_EQ(BackgroundColorDialog::nearestColor(whiteAndRed, 190, 10, 10), 1);
  EXPECT_EQ(BackgroundColorDialog::nearestColor(whiteAndRed, 255, 255, 255), 0);
  const std::vector<ColorGroup> evenlyApart = {{rgb(0, 0, 0), 1}, {rgb(100, 0, 0), 1}};
  EXPECT_EQ(BackgroundColorDialog::nearestColor(evenlyApart, 50, 0, 0), 0);
  EXPECT_EQ(BackgroundColorDialog::nearestColor(whiteAndRed, 5000, 0, 0), 0) << "all 1000 or more away";
  EXPECT_EQ(BackgroundColorDialog::nearestColor(whiteAndRed, INT_MIN, INT_MAX, 0), 0);
}

TEST(TextToNumber, ReadsAsAtoiDoesWithoutOverflow) {
  const std::pair<const char*, int> cases[] = {
      {"30", 30},
      {"  7x", 7},
      {"-4", -4},
      {"+5", 5},
      {"ab", 0},
      {"", 0},
      {"99999999999999", INT_MAX},
      {"-99999999999999", INT_MIN},
  };
  for (auto [text, number] : cases) EXPECT_EQ(textToNumber(text), number) << text;
}

}  // namespace
}  // namespace qz
