// Dialog 111, "Qz": whether the typed clues or the drawn picture becomes the puzzle's condition.
#pragma once

#include "platform/dialog.h"

namespace qz::resources {

constexpr int ConditionDialogId = 111;
constexpr int CluesRadio = 1002;
constexpr int PictureRadio = 1003;

extern const platform::DialogTemplate ConditionTemplate;

}  // namespace qz::resources
