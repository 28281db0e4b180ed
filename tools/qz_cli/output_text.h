// File names and texts as qz-cli prints them: one line each, and JSON that stays valid whatever the
// bytes of a name.
#pragma once

#include <string>

namespace qz::cli {

// The name on one line: '\' doubled, and control characters and bytes that are not UTF-8 written as
// \n, \r, \t or \xNN, so that a name can neither end a line early nor forge another.
std::string printableName(const std::string& name);

// The text as a JSON string, quotes included: '"', '\' and control characters escaped, and every
// byte that is not UTF-8 given as U+FFFD, so that the JSON is valid.
std::string jsonString(const std::string& text);

}  // namespace qz::cli
