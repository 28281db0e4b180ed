// Printable file names and JSON strings of qz-cli.
#include "tools/qz_cli/output_text.h"

#include <cstdio>
#include <string_view>

#include "formats/utf8.h"

namespace qz::cli {

namespace {

std::string escapedByte(unsigned char byte, const char* format) {
  char escape[8];
  std::snprintf(escape, sizeof escape, format, byte);
  return escape;
}

}  // namespace

std::string printableName(const std::string& name) {
  std::string printed;
  std::string_view rest = name;
  while (!rest.empty()) {
    const auto byte = static_cast<unsigned char>(rest[0]);
    const std::size_t length = utf8SequenceLength(rest);
    if (byte == '\\') printed += "\\\\";
    else if (byte == '\n') printed += "\\n";
    else if (byte == '\r') printed += "\\r";
    else if (byte == '\t') printed += "\\t";
    else if (length == 0 || byte < 0x20 || byte == 0x7F) printed += escapedByte(byte, "\\x%02x");
    else printed.append(rest.substr(0, length));
    rest.remove_prefix(length == 0 ? 1 : length);
  }
  return printed;
}

std::string jsonString(const std::string& text) {
  std::string quoted = "\"";
  std::string_view rest = text;
  while (!rest.empty()) {
    const auto byte = static_cast<unsigned char>(rest[0]);
    const std::size_t length = utf8SequenceLength(rest);
    if (byte == '"' || byte == '\\') quoted += {'\\', char(byte)};
    else if (byte < 0x20) quoted += escapedByte(byte, "\\u%04x");
    else if (length == 0) quoted += "\\ufffd";
    else quoted.append(rest.substr(0, length));
    rest.remove_prefix(length == 0 ? 1 : length);
  }
  return quoted + "\"";
}

}  // namespace qz::cli
