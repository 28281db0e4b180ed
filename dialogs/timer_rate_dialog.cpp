// The Timer rate dialog: the edit clamped to 1..15, its up-down control, and the plural of "кадр".
#include "dialogs/timer_rate_dialog.h"

#include <string>

#include "dialogs/text_number.h"
#include "resources/timer_rate_template.h"

namespace qz {

using namespace platform;
using namespace resources;

namespace {
constexpr int LowestRate = 1;
constexpr int HighestRate = 15;
}  // namespace

const EventTable<TimerRateDialog> TimerRateDialog::eventTable = {
    onNotify(EN_CHANGE, FramesEdit, &TimerRateDialog::onRateChanged),
};

TimerRateDialog::TimerRateDialog(std::int32_t& framesPerSecond, Window& timerWindow, int timerId)
    : Dialog(TimerRateTemplate, &timerWindow),
      framesPerSecond_(framesPerSecond),
      timerWindow_(timerWindow),
      timerId_(timerId) {}

bool TimerRateDialog::handleMessage(Message& m) {
  return runEventTable(*this, eventTable, m) || Dialog::handleMessage(m);
}

const char* TimerRateDialog::framesLabel(int rate) {
  // 1 takes the nominative singular, 2 to 4 the genitive singular, 5 to 15 the genitive plural.
  if (rate == 1) return "кадр в секунду";
  if (rate >= 2 && rate <= 4) return "кадра в секунду";
  if (rate >= 5 && rate <= HighestRate) return "кадров в секунду";
  return "";
}

bool TimerRateDialog::onInitDialog() {
  edit(FramesEdit).setText(std::to_string(framesPerSecond_));
  upDown(FramesSpin).setBuddy(edit(FramesEdit));
  upDown(FramesSpin).setRange(LowestRate, HighestRate);
  upDown(FramesSpin).setPos(framesPerSecond_);
  onRateChanged();
  return true;
}

void TimerRateDialog::onRateChanged() {
  // Each correction raises EN_CHANGE again, which then finds a rate in the range.
  const int typed = textToNumber(edit(FramesEdit).text());
  if (typed < LowestRate) edit(FramesEdit).setText(std::to_string(LowestRate));
  else if (typed > HighestRate) edit(FramesEdit).setText(std::to_string(HighestRate));
  const char* label = framesLabel(upDown(FramesSpin).pos());
  if (*label) this->label(FramesLabel).setText(label);
}

void TimerRateDialog::onOK() {
  framesPerSecond_ = upDown(FramesSpin).pos();
  timerWindow_.killTimer(timerId_);
  timerWindow_.setTimer(timerId_, 1000 / framesPerSecond_);
  endDialog(IDOK);
}

}  // namespace qz
