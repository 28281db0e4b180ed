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

// The Settings window's apply button and the Tools window's icons (resources/tool_bitmaps.cpp).
constexpr int ApplyBitmap = 110;       // 9 x 85, "Применить" stacked top to bottom
constexpr int SelectBitmap = 113;      // 14 x 9
constexpr int EyedropperBitmap = 114;  // 16 x 14
constexpr int FillBitmap = 116;        // 16 x 15
constexpr int PencilBitmap = 117;      // 9 x 15
constexpr int BrushBitmap = 118;       // 16 x 15
constexpr int SprayBitmap = 119;       // 16 x 14
constexpr int LineBitmap = 120;        // 14 x 13
constexpr int RectangleBitmap = 122;   // 15 x 11
constexpr int TextBitmap = 123;        // 16 x 14
constexpr int EllipseBitmap = 124;     // 15 x 10

// An empty menu, string or canvas for an id that does not exist.
const platform::MenuTemplate& loadMenu(int id);
std::string loadString(int id);
platform::Canvas loadBitmap(int id);
// The bitmaps of the tool windows; loadBitmap answers them too.
platform::Canvas loadToolBitmap(int id);
// 32 x 32.
platform::Canvas loadIcon(int id);

}  // namespace qz::resources
