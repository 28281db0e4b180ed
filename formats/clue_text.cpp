// Lines, numbers and clue sections of the line-based puzzle formats.
#include "formats/clue_text.h"

#include <algorithm>
#include <iterator>

namespace qz {

namespace {

bool isWordSeparator(std::uint8_t byte) {
  return byte == ' ' || byte == '\t' || byte == ',' || byte == '\n' || byte == '\r';
}

}  // namespace

FileStatus TextBoundsCheck::take(const std::uint8_t* bytes, std::size_t size) {
  for (std::size_t i = 0; i < size && status_; ++i) {
    const std::uint8_t byte = bytes[i];
    // "\r\n" ends one line, at its "\r".
    const bool lineEnd = byte == '\r' || (byte == '\n' && !afterCarriageReturn_);
    afterCarriageReturn_ = byte == '\r';
    if (lineEnd) {
      lineLength_ = 0;
      if (++lines_ > MostTextLines)
        status_ = refusal("Больше " + std::to_string(MostTextLines) + " строк: это не файл головоломки");
    } else if (byte != '\n' && ++lineLength_ > LongestTextLine) {
      status_ = refusal("Строка " + std::to_string(lines_) + " длиннее " + std::to_string(LongestTextLine >> 20) +
                        " МБ: это не файл головоломки");
    }
    const bool separator = isWordSeparator(byte);
    if (!separator && !inWord_ && ++words_ > MostTextWords)
      status_ = refusal("Больше " + std::to_string(MostTextWords) + " слов и чисел: это не файл головоломки");
    inWord_ = !separator;
  }
  return status_;
}

FileStatus checkTextBounds(const Bytes& bytes) { return TextBoundsCheck().take(bytes.data(), bytes.size()); }

std::vector<std::string_view> textLines(const Bytes& bytes) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (crlf ? 2 : 1));
  }
  return lines;
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string_view> splitText(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::optional<int> parseCount(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = std::min(value * 10 + (c - '0'), LargestCount);
  }
  return value;
}

bool isBlankLine(std::string_view line) { return trimmed(line).empty(); }

std::optional<std::vector<std::string_view>> takeClueLines(const std::vector<std::string_view>& lines,
                                                           std::size_t& next, std::size_t count,
                                                           const ClueLineTest& belongs, SectionEnd end) {
  const std::size_t first = next;
  while (next < lines.size() && belongs(lines[next])) ++next;
  const std::vector<std::string_view> section(lines.begin() + std::ptrdiff_t(first),
                                              lines.begin() + std::ptrdiff_t(next));
  std::vector<std::string_view> filled;
  std::copy_if(section.begin(), section.end(), std::back_inserter(filled),
               [](std::string_view line) { return !isBlankLine(line); });
  if (filled.size() == count) return filled;
  if (section.size() >= count &&
      (end == SectionEnd::Anything || std::all_of(section.begin() + std::ptrdiff_t(count), section.end(), isBlankLine)))
    return std::vector<std::string_view>(section.begin(), section.begin() + std::ptrdiff_t(count));
  return std::nullopt;
}

}  // namespace qz
