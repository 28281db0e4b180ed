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

FileStatus refusedSize(const char* kind, int width, int height) {
  return FileStatus::failed(FileFailure::Refused, std::string("Это не файл ") + kind + ": размер " +
                                                      std::to_string(width) + " x " + std::to_string(height) +
                                                      " вне пределов от 1 до 127");
}

FileStatus refusedShortFile(const char* kind) {
  return FileStatus::failed(FileFailure::Refused, std::string("Файл ") + kind + " обрывается раньше своего конца");
}

FileStatus parseFile(const std::string& path, PuzzleModel& model, FileStatus (*parse)(const Bytes&, PuzzleModel&),
                     const ReadObserver& observe) {
  const FileResult<Bytes> bytes = readFileBytes(path, observe);
  if (!bytes) return bytes.status();
  return parse(*bytes, model);
}

}  // namespace qz
