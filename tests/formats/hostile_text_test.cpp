// Hostile text in the readers of other programs' files: a field quoted in a refusal is cut short,
// and a file whose lines or words go far past any puzzle's is refused before it is split.
#include <gtest/gtest.h>

#include <string>

#include "format_test_support.h"
#include "formats/clue_text.h"
#include "formats/nin_file.h"
#include "formats/non_file.h"
#include "formats/quoted_excerpt.h"
#include "formats/webpbn_file.h"

namespace qz {
namespace {

using testing_support::busyModel;
using testing_support::sameModel;

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// `count` copies of `c`. Not constexpr on purpose: clang's code generation tries to evaluate a
// constant-sized std::string at compile time, for seconds a huge one, before giving up.
std::string repeated(std::size_t count, char c) { return std::string(count, c); }

TEST(QuotedExcerpt, KeepsAShortTextAndCutsALongOneAtACharacter) {
  const std::string sixty(60, 'a');
  const std::string cyrillic = "цвет";  // two bytes a character
  const struct {
    std::string text;
    std::string quoted;
  } cases[] = {
      {"red", "\"red\""},
      {sixty, "\"" + sixty + "\""},
      {sixty + "b", "\"" + sixty + "…\""},
      {std::string(59, 'a') + cyrillic, "\"" + std::string(59, 'a') + "ц…\""},
      {"a\nb\tc\x7f", "\"a?b?c?\""},
      // A stray byte, a cut sequence, a surrogate (each "?" escaped where "??(" would read as a trigraph).
      {"\xff\xc3(\xed\xa0\x80", "\"\?\?(???\""},
  };
  for (const auto& c : cases) EXPECT_EQ(quotedExcerpt(c.text), c.quoted) << c.text;
}

// The field of each file is `Huge` bytes long, as an attacker would make it.
constexpr std::size_t Huge = std::size_t(30) << 20;

struct HostileField {
  const char* name;
  FileStatus (*parse)(const Bytes&, PuzzleModel&);
  std::string (*file)();
  const char* reason;
};

const HostileField HostileFields[] = {
    {"XmlColourName", parseWebpbnFile,
     [] {
       return "<puzzle><clues type=\"columns\"><line><count color=\"" + repeated(Huge, 'c') +
              "\">1</count></line></clues><clues type=\"rows\"><line><count>1</count></line></clues></puzzle>";
     },
     "Цвет \"ccc"},
    {"XmlCountText", parseWebpbnFile,
     [] {
       return "<puzzle><clues type=\"columns\"><line><count>" + repeated(Huge, 'x') +
              "</count></line></clues><clues type=\"rows\"><line><count>1</count></line></clues></puzzle>";
     },
     "Число блока не число: \"xxx"},
    {"XmlPuzzleType", parseWebpbnFile, [] { return "<puzzle type=\"" + repeated(Huge, 't') + "\"/>"; },
     "Головоломка типа \"ttt"},
    {"NonSizeValue", parseNonFile, [] { return "width " + repeated(LongestTextLine - 6, 'w') + "\n"; },
     "Размер не число: \"www"},
};

class HostileFieldTest : public testing::TestWithParam<HostileField> {};

TEST_P(HostileFieldTest, IsQuotedAtMostSixtyCharactersLong) {
  PuzzleModel model = busyModel();
  const FileStatus read = GetParam().parse(bytesOf(GetParam().file()), model);
  EXPECT_EQ(read.failure(), FileFailure::Refused);
  EXPECT_NE(read.reason().find(GetParam().reason), std::string::npos) << read.reason().substr(0, 200);
  EXPECT_NE(read.reason().find("…\""), std::string::npos);
  EXPECT_LT(read.reason().size(), 200u);
  EXPECT_TRUE(sameModel(model, busyModel()));
}

INSTANTIATE_TEST_SUITE_P(Fields, HostileFieldTest, testing::ValuesIn(HostileFields),
                         [](const auto& info) { return std::string(info.param.name); });

struct OversizedText {
  const char* name;
  std::string (*file)();
  const char* reason;
};

// A size line, then what goes past a bound. Each is refused for it by both text readers.
const OversizedText OversizedTexts[] = {
    {"OneHugeLine", [] { return "3 3 " + repeated(std::size_t(64) << 20, ' ') + "\n"; }, "Строка 1 длиннее 1 МБ"},
    {"LineJustPastTheBound", [] { return "1 1\n1\n" + repeated(LongestTextLine + 1, '1'); }, "Строка 3 длиннее 1 МБ"},
    {"TooManyLines", [] { return "1 1\n1\n1\n" + repeated(MostTextLines, '\n'); }, "Больше 65536 строк"},
    {"TooManyOldMacLines", [] { return "1 1\r1\r1\r" + repeated(MostTextLines, '\r'); }, "Больше 65536 строк"},
    {"TooManyWords",
     [] {
       std::string line;
       for (std::size_t i = 0; i < MostTextWords; ++i) line += "1,";
       return "1 1\n" + line + "\n1\n";
     },
     "Больше 131072 слов"},
};

class OversizedTextTest : public testing::TestWithParam<OversizedText> {};

TEST_P(OversizedTextTest, IsRefusedBeforeItIsSplit) {
  const Bytes file = bytesOf(GetParam().file());
  for (auto parse : {parseNonFile, parseNinFile}) {
    PuzzleModel model = busyModel();
    const FileStatus read = parse(file, model);
    EXPECT_EQ(read.failure(), FileFailure::Refused);
    EXPECT_NE(read.reason().find(GetParam().reason), std::string::npos) << read.reason();
    EXPECT_TRUE(sameModel(model, busyModel()));
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, OversizedTextTest, testing::ValuesIn(OversizedTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextBounds, LetTheLargestRealPuzzleThrough) {
  // 127 x 127 with the most blocks a line holds, 64 of one cell, as a .nin file.
  std::string line;
  for (int i = 0; i < 64; ++i) line += "1 ";
  std::string file = "127 127\n";
  for (int i = 0; i < 254; ++i) file += line + "\n";
  PuzzleModel model;
  EXPECT_TRUE(parseNinFile(bytesOf(file), model));
  EXPECT_TRUE(checkTextBounds(bytesOf(std::string(LongestTextLine, 'x') + "\n" + std::string(LongestTextLine, 'x'))));
}

}  // namespace
}  // namespace qz
