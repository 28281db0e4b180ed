// Text lines, numbers and clue sections as the line-based puzzle formats (.non, .nin) write them.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "formats/file_bytes.h"

namespace qz {

// The bounds of a text puzzle file, far above any real puzzle's: the longest line a 127 x 127 puzzle
// needs is a few kB, and it has some 16 000 numbers on a few hundred lines. A file beyond them is
// refused before its lines are split, so that a hostile one costs neither time nor memory.
constexpr std::size_t LongestTextLine = std::size_t(1) << 20;
constexpr std::size_t MostTextLines = std::size_t(1) << 16;
constexpr std::size_t MostTextWords = std::size_t(1) << 17;
// Refused, with the reason, when a line is longer than LongestTextLine bytes, or the file has more
// than MostTextLines lines or MostTextWords words (runs of characters between spaces, tabs, commas
// and line ends). Stops at the first bound passed.
FileStatus checkTextBounds(const Bytes& bytes);

// The same check taking the file piece by piece as it is read, so that a hostile file is refused
// before the rest of it is read at all.
class TextBoundsCheck {
 public:
  // The next bytes of the file; fails at the first bound passed, and again for every later piece.
  FileStatus take(const std::uint8_t* bytes, std::size_t size);
  // What `take` is for readFileBytes.
  ReadObserver observer() {
    return [this](const std::uint8_t* bytes, std::size_t size) { return take(bytes, size); };
  }

 private:
  FileStatus status_;
  std::size_t lines_ = 1;
  std::size_t words_ = 0;
  std::size_t lineLength_ = 0;
  bool inWord_ = false;
  bool afterCarriageReturn_ = false;
};

// The file's lines without their line ends ("\n", "\r\n" or a lone "\r", as old Mac files end them)
// and without a leading UTF-8 byte-order mark. The views point into `bytes`.
std::vector<std::string_view> textLines(const Bytes& bytes);
// The text without spaces and tabs at either end.
std::string_view trimmed(std::string_view text);
// The pieces of the text between separators, empty pieces left out.
std::vector<std::string_view> splitText(std::string_view text, std::string_view separators);
// A decimal number of digits only; numbers above LargestCount read as LargestCount, which no puzzle
// admits, so that no number overflows. Nothing for an empty text or one with another character.
constexpr int LargestCount = 1000;
std::optional<int> parseCount(std::string_view digits);

bool isBlankLine(std::string_view line);

// Whether a line belongs to a clue section.
using ClueLineTest = std::function<bool(std::string_view)>;
// What a section may hold after its `count` clue lines.
enum class SectionEnd {
  Blank,     // only blank lines
  Anything,  // any lines, as a reader taking its lines one by one ignores them
};

// The `count` clue lines from `lines[next]` on; the section ends at the first line `belongs` rejects,
// and `next` is moved past it. Writers disagree on blank lines: some write every empty clue line as a
// blank line, others write "0" for it and put blank lines between sections. So the section's non-blank
// lines are taken when there are exactly `count` of them, else its first `count` lines when all that
// follow them are blank, or with SectionEnd::Anything whatever follows them. Nothing when none fits.
std::optional<std::vector<std::string_view>> takeClueLines(const std::vector<std::string_view>& lines,
                                                           std::size_t& next, std::size_t count,
                                                           const ClueLineTest& belongs,
                                                           SectionEnd end = SectionEnd::Blank);

}  // namespace qz
