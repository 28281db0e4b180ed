// What qz-cli says when a file cannot be used, and what it prints of a file's name: the reason of
// each failure, the help of every command, and names that cannot break a line or the JSON.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "cli_runner.h"
#include "formats/file_bytes.h"
#include "formats/parameter_file.h"
#include "formats/utf8.h"
#include "tests/check/check_fixture.h"

namespace qz {
namespace {

using test::runCli;

// A folder of this process's own, removed when it ends: other runs of the tests may share the
// temporary folder.
class ProcessFolder {
 public:
  ProcessFolder() : path_(testing::TempDir() + "qz-messages-XXXXXX") { EXPECT_NE(::mkdtemp(path_.data()), nullptr); }
  ProcessFolder(const ProcessFolder&) = delete;
  ProcessFolder& operator=(const ProcessFolder&) = delete;
  ~ProcessFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string scratch(const std::string& name) {
  static const ProcessFolder folder;
  return folder.file(name);
}

void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string writeSolvable(const std::string& path) {
  EXPECT_TRUE(writeParameterFile(path, *test::puzzleOfPicture({"a.", "aa"})));
  return path;
}

struct Cause {
  const char* name;
  const char* file;
  void (*arrange)(const std::string& path);
  const char* reason;
};

const Cause Causes[] = {
    {"Missing", "absent.qzp", [](const std::string& p) { std::filesystem::remove(p); }, "Файл или папка не найдены"},
    {"Folder", "folder.qzc", [](const std::string& p) { std::filesystem::create_directories(p); },
     "Это не файл, а папка, канал или устройство"},
    {"Fifo", "pipe.qze",
     [](const std::string& p) {
       std::filesystem::remove(p);
       ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
     },
     "Это не файл, а папка, канал или устройство"},
    // Sparse: it takes no disk space.
    {"TooLarge", "huge.qzp",
     [](const std::string& p) {
       writeText(p, "x");
       std::filesystem::resize_file(p, LargestReadableFile + 1);
     },
     "Файл слишком большой для файла головоломки"},
    {"CutShort", "short.qzp", [](const std::string& p) { writeText(p, "\x05\x05"); },
     "Файл .qzp обрывается раньше своего конца"},
    // A 30 MB name is quoted in 60 characters.
    {"HostileColourName", "hostile.xml",
     [](const std::string& p) {
       writeText(p,
                 "<puzzle><clues type=\"columns\"><line><count color=\"" + std::string(std::size_t(30) << 20, 'c') +
                     "\">1</count></line></clues><clues type=\"rows\"><line><count>1</count></line></clues></puzzle>");
     },
     "Цвет \"cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc…\" не объявлен"},
    // Refused at its first MiB, as it is read.
    {"HugeLine", "long.nin",
     [](const std::string& p) { writeText(p, "1 1\n" + std::string(std::size_t(8) << 20, '1')); },
     "Строка 2 длиннее 1 МБ: это не файл головоломки"},
    {"ForeignRefusal", "bad.xml", [](const std::string& p) { writeText(p, "<puzzle type=\"triddler\"/>"); },
     "Головоломка типа \"triddler\": читаются только клетчатые (grid)"},
};

class CliFailure : public testing::TestWithParam<Cause> {};

// solve, check and hint name the file and the reader's reason, as convert does.
TEST_P(CliFailure, NamesTheFileAndTheReason) {
  const std::string path = scratch(GetParam().file);
  GetParam().arrange(path);
  for (const char* command : {"solve", "check", "hint"}) {
    const auto result = runCli({command, path});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err,
              "qz-cli " + std::string(command) + ": " + path + ": Can not load file: " + GetParam().reason + "\n");
  }
  const auto converted = runCli({"convert", path, scratch("out.qzp")});
  EXPECT_EQ(converted.status, 2);
  EXPECT_EQ(converted.err, "qz-cli convert: Can not load file: " + path + ": " + GetParam().reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(Causes, CliFailure, testing::ValuesIn(Causes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CliHelp, EveryCommandExitsZeroListingEveryFormatItReads) {
  const struct {
    const char* command;
    std::vector<const char*> formats;
  } commands[] = {
      {"solve", {".qzp", ".qzc", ".qze", ".xml", ".non", ".nin"}},
      {"check", {".qzp", ".qzc", ".qze", ".xml", ".non", ".nin"}},
      {"hint", {".qzp", ".qzc", ".qze", ".xml", ".non", ".nin"}},
      {"convert", {".qzp", ".qzc", ".qze", ".drf", ".bmp", ".xml", ".non", ".nin", ".svg"}},
  };
  for (const auto& c : commands) {
    const auto result = runCli({c.command, "--help"});
    EXPECT_EQ(result.status, 0) << c.command;
    EXPECT_TRUE(result.err.empty()) << result.err;
    for (const char* format : c.formats) EXPECT_NE(result.out.find(format), std::string::npos) << c.command << format;
  }
}

// A newline in a name would let it print a line of its own; a byte that is not UTF-8 would make the
// JSON invalid.
TEST(CliFileNames, CannotForgeALineOrBreakTheJson) {
  const std::string solvable = writeSolvable(scratch("plain.qzp"));
  const std::string forging = writeSolvable(scratch("x.qzp\nFILE.qzp: unique line 1 ms\\x.qzp"));
  const std::string notUtf8 = writeSolvable(scratch("\xff\xfe.qzp"));
  for (const char* command : {"solve", "check"}) {
    const auto result = runCli({command, solvable, forging, notUtf8});
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    const auto lines = result.outLines();
    ASSERT_EQ(lines.size(), 3u) << result.out;
    EXPECT_TRUE(lines[1].starts_with(scratch("x.qzp\\nFILE.qzp: unique line 1 ms\\\\x.qzp: "))) << lines[1];
    EXPECT_TRUE(lines[2].starts_with(scratch("\\xff\\xfe.qzp: "))) << lines[2];
  }
  const auto converted = runCli({"convert", scratch("absent\n.qzp"), scratch("out.qzp")});
  EXPECT_EQ(converted.err,
            "qz-cli convert: Can not load file: " + scratch("absent\\n.qzp") + ": Файл или папка не найдены\n");
  const auto imported = runCli({"convert", scratch("absent\n.bmp"), scratch("out.qzc")});
  EXPECT_EQ(imported.err,
            "qz-cli convert: Can not load bitmap: " + scratch("absent\\n.bmp") + ": Файл или папка не найдены\n");
  const auto json = runCli({"check", "--json", forging, notUtf8});
  const auto lines = json.outLines();
  ASSERT_EQ(lines.size(), 2u) << json.out;
  EXPECT_NE(lines[0].find("x.qzp\\u000aFILE.qzp"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("\\ufffd\\ufffd.qzp\""), std::string::npos) << lines[1];
  for (std::string_view rest = json.out; !rest.empty();) {
    const std::size_t length = utf8SequenceLength(rest);
    ASSERT_NE(length, 0u) << "the JSON is UTF-8 throughout";
    rest.remove_prefix(length);
  }
}

}  // namespace
}  // namespace qz
