// The program's resources by id: menus, strings, icons and bitmaps, all drawn and written here.
#pragma once

#include <string>

#include "platform/canvas.h"
#include "platform/menu.h"

namespace qz::resources {

constexpr int MainMenu = 1;
constexpr int TitleString = 1;
constexpr int MainIcon = 1;
constexpr int NewBitmap = 107;     // 13 x 14, a blank page
constexpr int OpenBitmap = 108;    // 13 x 13, an open folder
constexpr int SaveAsBitmap = 109;  // 13 x 12, a diskette

// An empty menu, string or canvas for an id that does not exist.
const platform::MenuTemplate& loadMenu(int id);
std::string loadString(int id);
platform::Canvas loadBitmap(int id);
// 32 x 32.
platform::Canvas loadIcon(int id);

}  // namespace qz::resources
