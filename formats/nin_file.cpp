// Reading the .nin puzzle file.
#include "formats/nin_file.h"

#include <algorithm>

#include "formats/clue_text.h"
#include "formats/foreign_puzzle.h"
#include "formats/puzzle_bytes.h"

namespace qz {

namespace {

// Every line after the size line is a clue line, comments left out.
bool isClueLine(std::string_view) { return true; }

bool isComment(std::string_view line) {
  const std::string_view text = trimmed(line);
  return !text.empty() && text[0] == '#';
}

std::optional<ForeignLine> parseLine(std::string_view line, ForeignPuzzle& puzzle) {
  ForeignLine blocks;
  for (std::string_view word : splitText(line, " \t")) {
    const std::optional<int> count = parseCount(word);
    if (!count) return std::nullopt;
    if (*count > 0) blocks.push_back({*count, puzzle.colorIndex("")});
  }
  return blocks;
}

FileStatus parse(const Bytes& bytes, ForeignPuzzle& puzzle) {
  if (FileStatus bounded = checkTextBounds(bytes); !bounded) return bounded;
  // Comment lines may stand anywhere, as the solvers reading the format allow.
  std::vector<std::string_view> lines = textLines(bytes);
  lines.erase(std::remove_if(lines.begin(), lines.end(), isComment), lines.end());
  std::size_t next = 0;
  while (next < lines.size() && isBlankLine(lines[next])) ++next;
  const std::vector<std::string_view> size =
      next < lines.size() ? splitText(lines[next++], " \t") : std::vector<std::string_view>{};
  const std::optional<int> width = size.size() == 2 ? parseCount(size[0]) : std::nullopt;
  const std::optional<int> height = size.size() == 2 ? parseCount(size[1]) : std::nullopt;
  if (!width || !height) return refusal("Нет строки с шириной и высотой");
  puzzle.width = *width;
  puzzle.height = *height;
  if (!isPictureSide(*width) || !isPictureSide(*height)) return {};  // the store step says why
  // The solvers read the clue lines one by one and stop after the last: whatever follows is ignored.
  const auto clueLines =
      takeClueLines(lines, next, std::size_t(*height) + std::size_t(*width), isClueLine, SectionEnd::Anything);
  if (!clueLines)
    return refusal("Нужно " + std::to_string(*height + *width) + " строк оцифровки: сначала строки, потом столбцы");
  for (std::size_t i = 0; i < clueLines->size(); ++i) {
    std::optional<ForeignLine> line = parseLine((*clueLines)[i], puzzle);
    if (!line) return refusal("Строка оцифровки " + std::to_string(i + 1) + ": не число");
    (int(i) < *height ? puzzle.rows : puzzle.columns).push_back(std::move(*line));
  }
  return {};
}

}  // namespace

FileStatus parseNinFile(const Bytes& bytes, PuzzleModel& model) { return storeParsedPuzzle(bytes, model, parse); }

FileStatus readNinFile(const std::string& path, PuzzleModel& model) {
  TextBoundsCheck bounds;
  return parseFile(path, model, parseNinFile, bounds.observer());
}

}  // namespace qz
