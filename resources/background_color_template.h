// Dialog 136, "QZ": the background colour of an imported bitmap, as red, green and blue.
#pragma once

#include "platform/dialog.h"

namespace qz::resources {

constexpr int BackgroundColorDialogId = 136;
constexpr int RedEdit = 1014;
constexpr int GreenEdit = 1015;
constexpr int BlueEdit = 1016;

extern const platform::DialogTemplate BackgroundColorTemplate;

}  // namespace qz::resources
