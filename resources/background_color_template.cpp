// Dialog 136, laid out in dialog units; no close box, so only OK, Cancel and Esc end it.
#include "resources/background_color_template.h"

namespace qz::resources {

using platform::ControlKind;
using platform::IDCANCEL;
using platform::IDOK;

const platform::DialogTemplate BackgroundColorTemplate = {
    "QZ",
    127,
    70,
    false,
    {
        {ControlKind::Static, -1, "Укажите составляющие цвета фона в RGB формате:", 7, 7, 113, 18},
        {ControlKind::Static, -1, "R:", 7, 30, 8, 8},
        {ControlKind::Edit, RedEdit, "", 18, 29, 21, 12, true},
        {ControlKind::Static, -1, "G:", 44, 31, 8, 8},
        {ControlKind::Edit, GreenEdit, "", 55, 29, 21, 12, true},
        {ControlKind::Static, -1, "B:", 79, 31, 8, 8},
        {ControlKind::Edit, BlueEdit, "", 87, 29, 21, 12, true},
        {ControlKind::DefaultPushButton, IDOK, "OK", 7, 49, 50, 14},
        // The template gives Cancel the default-button style as well; Enter still means OK.
        {ControlKind::PushButton, IDCANCEL, "Cancel", 70, 49, 50, 14},
    },
};

}  // namespace qz::resources
