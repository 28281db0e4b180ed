// Runs the built qz-cli and collects what it printed and its exit status.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qz::test {

struct CliResult {
  int status = -1;
  std::string out;
  std::string err;
  std::vector<std::string> outLines() const;
};

CliResult runCli(const std::vector<std::string>& arguments);

// A refusal as every command gives it: status 2, nothing on stdout, and one line on stderr that
// starts with message.
::testing::AssertionResult isOneLineRefusal(const CliResult& result, const std::string& message);

// The repository's root: QZ_SOURCE_DIR from the test environment, else the one built from.
std::string sourceDir();

}  // namespace qz::test
