// Dialog 103, "Параметры": the type and sizes of a new puzzle.
#pragma once

#include "platform/dialog.h"

namespace qz::resources {

constexpr int ParametersDialogId = 103;
constexpr int PictureWidthEdit = 1000;
constexpr int PictureHeightEdit = 1001;
constexpr int BlackAndWhiteRadio = 1002;
constexpr int ColourRadio = 1003;
constexpr int ClueAreaWidthEdit = 1004;
constexpr int ClueAreaHeightEdit = 1005;

extern const platform::DialogTemplate ParametersTemplate;

}  // namespace qz::resources
