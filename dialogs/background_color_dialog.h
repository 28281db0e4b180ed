// The background-colour dialog of Import BMP: the proposed background as red, green and blue,
// which the user may change to pick another of the bitmap's colours.
#pragma once

#include <vector>

#include "model/color_group.h"
#include "platform/dialog.h"

namespace qz {

// OK chooses the colour nearest to the typed components (the sum of the three differences, ties
// to the lowest index); Cancel and Esc end it without a choice.
class BackgroundColorDialog : public platform::Dialog {
 public:
  BackgroundColorDialog(const std::vector<ColorGroup>& groups, int proposed, platform::Window* owner);

  int chosenIndex = 0;

  // The index of the colour nearest to (r, g, b); 0 when every colour is 1000 or more away.
  static int nearestColor(const std::vector<ColorGroup>& groups, int red, int green, int blue);

 protected:
  bool onInitDialog() override;
  void onOK() override;

 private:
  std::vector<ColorGroup> groups_;
  int proposed_;
};

}  // namespace qz
