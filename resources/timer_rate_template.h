// Dialog 131, "Скорость таймера": how many times a second a running solve is redrawn.
#pragma once

#include "platform/dialog.h"

namespace qz::resources {

constexpr int TimerRateDialogId = 131;
constexpr int FramesEdit = 1000;
constexpr int FramesSpin = 1009;
constexpr int FramesLabel = 1010;
constexpr int FramesHint = 1011;

extern const platform::DialogTemplate TimerRateTemplate;

}  // namespace qz::resources
