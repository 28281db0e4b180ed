// Numbers typed into dialog edits.
#pragma once

#include <string>

namespace qz {

// The text read as atoi reads it: leading blanks skipped, an optional sign, the digits up to the
// first non-digit, 0 when there are none. Numbers beyond int are held at its ends instead of
// overflowing.
int textToNumber(const std::string& text);

}  // namespace qz
