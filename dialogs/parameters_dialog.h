// The Parameters dialog of File > New: the puzzle's type and the sizes of its picture and ClueArea.
#pragma once

#include "model/puzzle_model.h"
#include "platform/dialog.h"

namespace qz {

// OK checks the four numbers in order and shows the first error; once all pass it stores width,
// height, clueAreaWidth and clueAreaHeight in the model and closes. Nothing is stored otherwise.
class ParametersDialog : public platform::Dialog {
 public:
  ParametersDialog(PuzzleModel& model, platform::Window* owner);

  bool confirmed = false;
  bool colour = false;

 protected:
  bool onInitDialog() override;
  void onOK() override;

 private:
  PuzzleModel& model_;
};

}  // namespace qz
