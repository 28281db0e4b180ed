// Puzzle loading and cell characters of qz-cli.
#include "tools/qz_cli/puzzle_loading.h"

#include <cstdio>

#include "formats/puzzle_files.h"
#include "tools/qz_cli/commands.h"
#include "tools/qz_cli/output_text.h"

namespace qz::cli {

int argumentError(const char* command, const std::string& text) {
  // The text quotes what was typed: one line whatever its bytes.
  std::fprintf(stderr, "qz-cli %s: %s\n", command, printableName(text).c_str());
  return 2;
}

std::optional<std::string> loadPuzzle(const std::string& path, PuzzleModel& model) {
  const std::optional<PuzzleFormat> format = formatOfPath(path);
  if (!format || *format == PuzzleFormat::Draft || *format == PuzzleFormat::Bitmap) return "Unknown file extension";
  if (FileStatus read = readPuzzleFile(path, *format, model); !read) return "Can not load file: " + read.reason();
  return std::nullopt;
}

char cellCharacter(ColorIndex c) {
  if (c == BackgroundColor) return '.';
  if (c >= FirstDrawingColor && c <= LastDrawingColor) return char('a' + (c - FirstDrawingColor));
  return '?';
}

}  // namespace qz::cli
