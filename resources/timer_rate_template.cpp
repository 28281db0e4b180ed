// Dialog 131, laid out in dialog units: a digits-only edit with its up-down control.
#include "resources/timer_rate_template.h"

namespace qz::resources {

using platform::ControlKind;
using platform::IDCANCEL;
using platform::IDOK;

const platform::DialogTemplate TimerRateTemplate = {
    "Скорость таймера",
    137,
    71,
    true,
    {
        {ControlKind::Static, FramesHint, "Укажите частоту перерисовки окна во время решения кроссворда.", 7, 7, 123,
         19},
        {ControlKind::Edit, FramesEdit, "", 7, 28, 13, 12, true, true},
        {ControlKind::UpDown, FramesSpin, "Spin1", 20, 28, 12, 12},
        {ControlKind::Static, FramesLabel, "кадров в секунду", 36, 28, 94, 12},
        {ControlKind::DefaultPushButton, IDOK, "OK", 7, 50, 50, 14},
        {ControlKind::PushButton, IDCANCEL, "Cancel", 80, 50, 50, 14},
    },
};

}  // namespace qz::resources
