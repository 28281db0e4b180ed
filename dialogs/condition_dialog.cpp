// The condition dialog: the clues are offered first.
#include "dialogs/condition_dialog.h"

namespace qz {

using namespace platform;

ConditionDialog::ConditionDialog(Window* owner) : Dialog(resources::ConditionTemplate, owner) {}

bool ConditionDialog::onInitDialog() {
  radio(CluesButton).setChecked(true);
  return true;
}

void ConditionDialog::onOK() {
  choice = radio(CluesButton).isChecked() ? Clues : Picture;
  endDialog(IDOK);
}

}  // namespace qz
