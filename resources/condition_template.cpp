// Dialog 111, laid out in dialog units: a question and two radio buttons.
#include "resources/condition_template.h"

namespace qz::resources {

using platform::ControlKind;
using platform::IDOK;

const platform::DialogTemplate ConditionTemplate = {
    "Qz",
    80,
    86,
    true,
    {
        {ControlKind::Static, -1, "Что использовать как условие?", 7, 7, 66, 20},
        {ControlKind::RadioButton, CluesRadio, "Параметры", 7, 29, 57, 11},
        {ControlKind::RadioButton, PictureRadio, "Картинку", 7, 46, 51, 11},
        {ControlKind::DefaultPushButton, IDOK, "OK", 14, 64, 50, 14},
    },
};

}  // namespace qz::resources
