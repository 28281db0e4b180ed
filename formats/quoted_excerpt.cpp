// Quoting a file's content in a message.
#include "formats/quoted_excerpt.h"

#include "formats/utf8.h"

namespace qz {

std::string quotedExcerpt(std::string_view text) {
  std::string quote = "\"";
  std::size_t characters = 0;
  while (!text.empty()) {
    if (characters == LongestQuote) {
      quote += "…";
      break;
    }
    const std::size_t length = utf8SequenceLength(text);
    const auto first = static_cast<unsigned char>(text[0]);
    if (length == 0 || first < 0x20 || first == 0x7F) quote += '?';
    else quote.append(text.substr(0, length));
    text.remove_prefix(length == 0 ? 1 : length);
    ++characters;
  }
  return quote + "\"";
}

}  // namespace qz
