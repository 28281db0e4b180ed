// The Parameters dialog: defaults 30 x 30 with a ClueArea of 5 x 5, colour; checks in order.
#include "dialogs/parameters_dialog.h"

#include "dialogs/text_number.h"
#include "platform/modal_ui.h"
#include "resources/parameters_template.h"

namespace qz {

using namespace platform;
using namespace resources;

ParametersDialog::ParametersDialog(PuzzleModel& model, Window* owner)
    : Dialog(ParametersTemplate, owner), model_(model) {}

bool ParametersDialog::onInitDialog() {
  edit(PictureWidthEdit).setText("30");
  edit(PictureHeightEdit).setText("30");
  edit(ClueAreaWidthEdit).setText("5");
  edit(ClueAreaHeightEdit).setText("5");
  radio(ColourRadio).setChecked(true);
  // Two characters: at most 99 can be typed.
  for (int id : {PictureWidthEdit, PictureHeightEdit, ClueAreaWidthEdit, ClueAreaHeightEdit}) edit(id).limitText(2);
  return true;
}

void ParametersDialog::onOK() {
  const int w = textToNumber(edit(PictureWidthEdit).text());
  const int h = textToNumber(edit(PictureHeightEdit).text());
  const int cw = textToNumber(edit(ClueAreaWidthEdit).text());
  const int ch = textToNumber(edit(ClueAreaHeightEdit).text());
  const char* error = nullptr;
  if (w < 3 || w > 99) error = "Неправилная ширина картинки";
  else if (h < 3 || h > 99) error = "Неправилная высота картинки";
  else if (cw < 1 || cw > 99) error = "Неправилная ширина оцифровки";
  else if (ch < 1 || ch > 99) error = "Неправилная высота оцифровки";
  else if (ch > h) error = "Высота оцифровки не может быть больше высоты картинки";
  else if (cw > w) error = "Ширина оцифровки не может быть больше ширины картинки";
  if (error) {
    modalUi().messageBox(this, error, "Ошибка!", MessageIcon::Warning);
    return;
  }
  colour = radio(ColourRadio).isChecked();
  confirmed = true;
  model_.width = std::int8_t(w);
  model_.height = std::int8_t(h);
  model_.clueAreaHeight = ch;
  model_.clueAreaWidth = cw;
  endDialog(IDOK);
}

}  // namespace qz
