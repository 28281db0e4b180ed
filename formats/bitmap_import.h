// Import of a 24-bit BMP image as a colour picture: one pixel a cell, colours grouped into at most 17.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "formats/file_bytes.h"
#include "model/color_group.h"
#include "model/puzzle_model.h"

namespace qz {

// Asks which group is the background, given the groups in the order first met and the index
// proposed; returns the chosen index, or nothing when the user cancels.
using BackgroundChooser = std::function<std::optional<int>(const std::vector<ColorGroup>& groups, int proposed)>;
// Shows one message to the user.
using MessageReporter = std::function<void(const std::string& text)>;

// The pixels of a BMP, top row first, each row from the left, as rgb() values.
struct BitmapImage {
  int width = 0;
  int height = 0;
  std::vector<ColorValue> pixels;
  ColorValue at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// Decodes an uncompressed 24-bit BMP, bottom-up or top-down, with its pixels wherever the file
// header says and rows padded to 4 bytes, 1..127 pixels wide and high. Anything else is refused with
// the reason.
FileResult<BitmapImage> decodeBitmap(const Bytes& bytes);

// Groups the colours of the image in scan order; nothing, with the message reported, when there
// are more than 17 groups or fewer than 2.
std::optional<std::vector<ColorGroup>> groupColors(const BitmapImage& image, const MessageReporter& report);

// The group with the most pixels; the earliest among equals.
int proposeBackground(const std::vector<ColorGroup>& groups);

// Replaces width, height, palette[0..17] and the picture's W x H cells from the bitmap. True when
// they were replaced; false, with the model unchanged, after a reported message or a cancel.
bool importBitmapBytes(const Bytes& bytes, PuzzleModel& model, const BackgroundChooser& chooseBackground,
                       const MessageReporter& report);
// The same from a file; a file that cannot be read or is refused is reported as "Can not load bitmap",
// then the file's name and the reason, each on a line of its own.
bool importBitmap(const std::string& path, PuzzleModel& model, const BackgroundChooser& chooseBackground,
                  const MessageReporter& report);

}  // namespace qz
