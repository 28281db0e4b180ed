// The Import picture dialog: the puzzle's size, black and white or colours, and a preview of the
// cells that picks the background when clicked.
#pragma once

#include "platform/dialog.h"

namespace qz::resources {

constexpr int PictureWidthEdit = 1101;
constexpr int PictureWidthSpin = 1102;
constexpr int PictureHeightEdit = 1103;
constexpr int PictureHeightSpin = 1104;
constexpr int PictureBlackAndWhiteRadio = 1105;
constexpr int PictureThresholdEdit = 1106;
constexpr int PictureThresholdSpin = 1107;
constexpr int PictureColorRadio = 1108;
constexpr int PictureColorsEdit = 1109;
constexpr int PictureColorsSpin = 1110;
constexpr int PictureBorderBackgroundButton = 1111;
constexpr int PictureBackgroundLabel = 1112;
constexpr int PicturePreview = 1113;

// The preview's place in dialog units, 300 x 300 pixels.
constexpr int PicturePreviewX = 126;
constexpr int PicturePreviewY = 7;
constexpr int PicturePreviewWidth = 200;
constexpr int PicturePreviewHeight = 185;

extern const platform::DialogTemplate PictureImportTemplate;

}  // namespace qz::resources
