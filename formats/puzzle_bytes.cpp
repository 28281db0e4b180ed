// The palette slots as the puzzle formats store them.
#include "formats/puzzle_bytes.h"

namespace qz {

void readPaletteSlots(ByteReader& in, PuzzleModel& model) {
  for (int slot = 0; slot < ColorSlots; ++slot) {
    const int red = in.next();
    const int green = in.next();
    const int blue = in.next();
    model.palette[slot] = rgb(red, green, blue);
  }
}

void appendPaletteSlots(Bytes& out, const PuzzleModel& model) {
  for (int slot = 0; slot < ColorSlots; ++slot) {
    const ColorValue value = model.palette[slot];
    out.push_back(std::uint8_t(redOf(value)));
    out.push_back(std::uint8_t(greenOf(value)));
    out.push_back(std::uint8_t(blueOf(value)));
  }
}

bool parseFile(const std::string& path, PuzzleModel& model, bool (*parse)(const Bytes&, PuzzleModel&)) {
  const std::optional<Bytes> bytes = readFileBytes(path);
  return bytes && parse(*bytes, model);
}

}  // namespace qz
