// Dialog 103, laid out in dialog units. The edits take any characters.
#include "resources/parameters_template.h"

namespace qz::resources {

using platform::ControlKind;
using platform::IDCANCEL;
using platform::IDOK;

const platform::DialogTemplate ParametersTemplate = {
    "Параметры",
    94,
    199,
    true,
    {
        {ControlKind::GroupBox, -1, "Тип кроссворда", 5, 6, 82, 46},
        {ControlKind::RadioButton, BlackAndWhiteRadio, "Чёрно-белый", 14, 17, 61, 10},
        {ControlKind::RadioButton, ColourRadio, "Цветной", 14, 34, 45, 10},
        {ControlKind::GroupBox, -1, "Картинка", 5, 58, 82, 52},
        {ControlKind::Edit, PictureWidthEdit, "", 14, 67, 31, 15, true},
        {ControlKind::Static, -1, "Ширина", 51, 70, 30, 10},
        {ControlKind::Edit, PictureHeightEdit, "", 14, 89, 31, 15, true},
        {ControlKind::Static, -1, "Высота", 51, 92, 32, 10},
        {ControlKind::GroupBox, -1, "Оцифровка", 5, 118, 82, 52},
        {ControlKind::Edit, ClueAreaWidthEdit, "", 14, 127, 31, 15, true},
        {ControlKind::Static, -1, "Ширина", 51, 129, 30, 11},
        {ControlKind::Edit, ClueAreaHeightEdit, "", 14, 151, 31, 15, true},
        {ControlKind::Static, -1, "Высота", 51, 154, 30, 13},
        {ControlKind::DefaultPushButton, IDOK, "OK", 5, 178, 38, 14},
        {ControlKind::PushButton, IDCANCEL, "Cancel", 48, 178, 39, 14},
    },
};

}  // namespace qz::resources
