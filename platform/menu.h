// A menu bar as data: popups of items, each item a command id and its text.
#pragma once

#include <string>
#include <vector>

namespace qz::platform {

struct MenuItem {
  int id = 0;  // 0 is a separator
  std::string text;
};

struct MenuPopup {
  std::string text;
  std::vector<MenuItem> items;
};

using MenuTemplate = std::vector<MenuPopup>;

}  // namespace qz::platform
