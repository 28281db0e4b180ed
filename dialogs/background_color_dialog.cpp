// The background-colour dialog: the proposed colour's components, and the nearest colour on OK.
#include "dialogs/background_color_dialog.h"

#include <cstdlib>
#include <string>

#include "dialogs/text_number.h"
#include "resources/background_color_template.h"

namespace qz {

using namespace platform;
using namespace resources;

BackgroundColorDialog::BackgroundColorDialog(const std::vector<ColorGroup>& groups, int proposed, Window* owner)
    : Dialog(BackgroundColorTemplate, owner), groups_(groups), proposed_(proposed) {}

bool BackgroundColorDialog::onInitDialog() {
  const ColorValue color = proposed_ >= 0 && proposed_ < int(groups_.size()) ? groups_[proposed_].color : 0;
  edit(RedEdit).setText(std::to_string(redOf(color)));
  edit(GreenEdit).setText(std::to_string(greenOf(color)));
  edit(BlueEdit).setText(std::to_string(blueOf(color)));
  return true;
}

int BackgroundColorDialog::nearestColor(const std::vector<ColorGroup>& groups, int red, int green, int blue) {
  // Distances in long long: typed components are not range-checked and may be near int's ends.
  long long best = 1000;
  int chosen = 0;
  for (int i = 0; i < int(groups.size()); ++i) {
    const ColorValue c = groups[i].color;
    const long long distance = std::llabs(red - (long long)redOf(c)) + std::llabs(green - (long long)greenOf(c)) +
                               std::llabs(blue - (long long)blueOf(c));
    if (distance < best) {
      best = distance;
      chosen = i;
    }
  }
  return chosen;
}

void BackgroundColorDialog::onOK() {
  chosenIndex = nearestColor(groups_, textToNumber(edit(RedEdit).text()), textToNumber(edit(GreenEdit).text()),
                             textToNumber(edit(BlueEdit).text()));
  endDialog(IDOK);
}

}  // namespace qz
