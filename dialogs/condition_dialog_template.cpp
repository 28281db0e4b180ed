// Dialog template 111, in dialog units.
#include "dialogs/condition_dialog.h"

namespace qz {

using namespace platform;

const DialogTemplate& conditionDialogTemplate() {
  static const DialogTemplate dialog = {
      "Qz",
      80,
      86,
      true,
      {
          {ControlKind::Static, -1, "Что использовать как условие?", 7, 7, 66, 20},
          {ControlKind::RadioButton, ConditionDialog::CluesButton, "Параметры", 7, 29, 57, 11},
          {ControlKind::RadioButton, ConditionDialog::PictureButton, "Картинку", 7, 46, 51, 11},
          {ControlKind::DefaultPushButton, IDOK, "OK", 14, 64, 50, 14},
      },
  };
  return dialog;
}

}  // namespace qz
