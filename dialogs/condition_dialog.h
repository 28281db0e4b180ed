// The dialog of Edit > Stop: whether the typed clues or the drawn picture becomes the condition.
#pragma once

#include "platform/dialog.h"

namespace qz {

constexpr int ConditionDialogResource = 111;

// Template 111: a static question, the radio buttons 1002 and 1003 and OK.
const platform::DialogTemplate& conditionDialogTemplate();

class ConditionDialog : public platform::Dialog {
 public:
  enum Choice { Clues = 0, Picture = 1 };
  static constexpr int CluesButton = 1002;
  static constexpr int PictureButton = 1003;

  // owner: the main window that runs Edit > Stop.
  explicit ConditionDialog(platform::Window* owner);

  // Set by OK only; Esc and the close box end the dialog with IDCANCEL and leave it as it is.
  int choice = Clues;

 protected:
  bool onInitDialog() override;
  void onOK() override;
};

}  // namespace qz
