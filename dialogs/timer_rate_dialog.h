// The Timer rate dialog: how many times a second the board is redrawn while a solve runs.
#pragma once

#include <cstdint>

#include "platform/dialog.h"
#include "platform/event_table.h"

namespace qz {

// Shows the rate, 1..15, with the label in the right plural; OK stores it and restarts the
// window's timer with the period 1000 / rate ms. Cancel changes nothing.
class TimerRateDialog : public platform::Dialog {
 public:
  TimerRateDialog(std::int32_t& framesPerSecond, platform::Window& timerWindow, int timerId);

  // The label for a rate: "кадр", "кадра" or "кадров" в секунду; empty outside 1..15.
  static const char* framesLabel(int rate);

 protected:
  bool onInitDialog() override;
  void onOK() override;
  bool handleMessage(platform::Message& m) override;

 private:
  void onRateChanged();

  std::int32_t& framesPerSecond_;
  platform::Window& timerWindow_;
  int timerId_;
  static const platform::EventTable<TimerRateDialog> eventTable;
};

}  // namespace qz
