// A piece of a file's content quoted in a message, bounded so that a hostile file cannot flood it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qz {

// The most characters a message quotes of a file's content.
constexpr std::size_t LongestQuote = 60;

// The text in double quotes: at most LongestQuote characters, then "…" when it goes on. Control
// characters and bytes that are not UTF-8 show as '?', so the quote stays one valid line.
std::string quotedExcerpt(std::string_view text);

}  // namespace qz
