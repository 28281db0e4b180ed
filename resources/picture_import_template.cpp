// The Import picture dialog, laid out in dialog units: the settings on the left, the preview right.
#include "resources/picture_import_template.h"

namespace qz::resources {

using platform::ControlKind;
using platform::IDCANCEL;
using platform::IDOK;

const platform::DialogTemplate PictureImportTemplate = {
    "Импорт картинки",
    333,
    199,
    true,
    {
        {ControlKind::Static, -1, "Ширина:", 7, 9, 40, 8},
        {ControlKind::Edit, PictureWidthEdit, "", 50, 7, 30, 12, true, true},
        {ControlKind::UpDown, PictureWidthSpin, "", 80, 7, 12, 12},
        {ControlKind::Static, -1, "Высота:", 7, 25, 40, 8},
        {ControlKind::Edit, PictureHeightEdit, "", 50, 23, 30, 12, true, true},
        {ControlKind::UpDown, PictureHeightSpin, "", 80, 23, 12, 12},
        {ControlKind::RadioButton, PictureBlackAndWhiteRadio, "Чёрно-белый", 7, 44, 110, 11},
        {ControlKind::Static, -1, "Порог яркости:", 17, 60, 60, 8},
        {ControlKind::Edit, PictureThresholdEdit, "", 80, 58, 24, 12, true, true},
        {ControlKind::UpDown, PictureThresholdSpin, "", 104, 58, 12, 12},
        {ControlKind::RadioButton, PictureColorRadio, "Цветной", 7, 76, 110, 11},
        {ControlKind::Static, -1, "Цветов с фоном:", 17, 92, 60, 8},
        {ControlKind::Edit, PictureColorsEdit, "", 80, 90, 24, 12, true, true},
        {ControlKind::UpDown, PictureColorsSpin, "", 104, 90, 12, 12},
        {ControlKind::Static, PictureBackgroundLabel, "", 7, 110, 112, 36},
        {ControlKind::PushButton, PictureBorderBackgroundButton, "Фон по краю", 7, 150, 70, 14},
        {ControlKind::DefaultPushButton, IDOK, "OK", 7, 178, 50, 14},
        {ControlKind::PushButton, IDCANCEL, "Отмена", 66, 178, 50, 14},
        {ControlKind::Picture, PicturePreview, "", PicturePreviewX, PicturePreviewY, PicturePreviewWidth,
         PicturePreviewHeight},
    },
};

}  // namespace qz::resources
