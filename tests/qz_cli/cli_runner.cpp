// Running qz-cli from the tests.
#include "cli_runner.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace qz::test {

namespace {

std::string quoted(const std::string& text) {
  std::string result = "'";
  for (char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return result + "'";
}

}  // namespace

::testing::AssertionResult isOneLineRefusal(const CliResult& result, const std::string& message) {
  const auto lines = std::count(result.err.begin(), result.err.end(), '\n');
  if (result.status == 2 && result.out.empty() && lines == 1 && result.err.starts_with(message))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected the one-line refusal \"" << message << "\", got status "
                                       << result.status << ", stdout \"" << result.out << "\", stderr \"" << result.err
                                       << "\"";
}

std::vector<std::string> CliResult::outLines() const {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

CliResult runCli(const std::vector<std::string>& arguments) {
  const std::string errPath = testing::TempDir() + "qz_cli_stderr_" + std::to_string(::getpid());
  std::string command = quoted(QZ_CLI_PATH);
  for (const std::string& argument : arguments) command += " " + quoted(argument);
  command += " 2>" + quoted(errPath);
  CliResult result;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(errPath);
  result.err.assign(std::istreambuf_iterator<char>(err), {});
  std::remove(errPath.c_str());
  return result;
}

std::string sourceDir() {
  const char* fromEnvironment = std::getenv("QZ_SOURCE_DIR");
  return fromEnvironment && *fromEnvironment ? fromEnvironment : QZ_SOURCE_DIR_AT_BUILD;
}

}  // namespace qz::test
