// Telling well-formed UTF-8 from bytes that only look like it, for text that goes to the user.
#pragma once

#include <cstddef>
#include <string_view>

namespace qz {

// The length (1 to 4) of the well-formed UTF-8 sequence at the start of `text`, or 0 when it starts
// with anything else: a stray continuation byte, a sequence cut short, an overlong form, a surrogate
// or a value past U+10FFFF. REQUIRES: `text` is not empty.
std::size_t utf8SequenceLength(std::string_view text);

}  // namespace qz
