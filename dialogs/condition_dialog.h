// The dialog of Edit > Stop: whether the typed clues or the drawn picture becomes the condition.
#pragma once

#include "platform/dialog.h"
#include "resources/condition_template.h"

namespace qz {

class ConditionDialog : public platform::Dialog {
 public:
  enum Choice { Clues = 0, Picture = 1 };
  static constexpr int CluesButton = resources::CluesRadio;
  static constexpr int PictureButton = resources::PictureRadio;

  // owner: the main window that runs Edit > Stop.
  explicit ConditionDialog(platform::Window* owner);

  // Set by OK only; Esc and the close box end the dialog with IDCANCEL and leave it as it is.
  int choice = Clues;

 protected:
  bool onInitDialog() override;
  void onOK() override;
};

}  // namespace qz
