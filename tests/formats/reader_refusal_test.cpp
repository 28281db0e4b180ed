// What every picture reader refuses: sizes outside 1..127 and files that end too early. A refused
// file leaves the model exactly as it was; bytes after the last field are ignored.
#include <gtest/gtest.h>

#include "format_test_support.h"
#include "formats/color_file.h"
#include "formats/compact_file.h"
#include "formats/draft_file.h"

namespace qz {
namespace {

using testing_support::busyModel;
using testing_support::pictureModel;
using testing_support::sameModel;

struct ReaderCase {
  const char* name;
  FileStatus (*parse)(const Bytes&, PuzzleModel&);
  Bytes (*serialize)(const PuzzleModel&);
  std::size_t widthOffset;  // the height byte follows it
};

class Reader : public testing::TestWithParam<ReaderCase> {
 protected:
  // A 3 x 2 puzzle whose draft has non-empty ClueArea depths.
  static Bytes validFile() {
    PuzzleModel model = pictureModel({"234", "561"});
    model.clueAreaHeight = 2;
    model.clueAreaWidth = 3;
    return GetParam().serialize(model);
  }
  static void expectRefused(const Bytes& bytes, const std::string& what) {
    PuzzleModel model = busyModel();
    const FileStatus read = GetParam().parse(bytes, model);
    EXPECT_EQ(read.failure(), FileFailure::Refused) << what;
    EXPECT_FALSE(read.reason().empty()) << what;
    EXPECT_TRUE(sameModel(model, busyModel())) << what;
  }
};

TEST_P(Reader, RefusesEveryFileThatEndsBeforeItsLastByte) {
  const Bytes file = validFile();
  for (std::size_t size = 0; size < file.size(); ++size)
    expectRefused(Bytes(file.begin(), file.begin() + std::ptrdiff_t(size)), std::to_string(size) + " bytes");
}

TEST_P(Reader, RefusesAWidthOrHeightByteOutside1To127) {
  for (std::size_t offset : {GetParam().widthOffset, GetParam().widthOffset + 1})
    for (std::uint8_t side : {0x00, 0x80, 0xFF}) {
      Bytes file = validFile();
      file.resize(file.size() + 4096, 0);  // long enough for any size
      file[offset] = side;
      expectRefused(file, "byte " + std::to_string(side) + " at " + std::to_string(offset));
    }
}

TEST_P(Reader, IgnoresBytesAfterTheLastField) {
  Bytes longer = validFile();
  PuzzleModel exact;
  ASSERT_TRUE(GetParam().parse(longer, exact));
  longer.insert(longer.end(), {0xEE, 0xEE, 0xEE});
  PuzzleModel read;
  ASSERT_TRUE(GetParam().parse(longer, read));
  EXPECT_TRUE(sameModel(read, exact));
}

TEST_P(Reader, LoadsTheLargestPicture) {
  PuzzleModel model = pictureModel(std::vector<std::string>(127, std::string(127, '2')));
  model.picture[126][126] = BackgroundColor;
  model.clueAreaHeight = 1;
  model.clueAreaWidth = 1;
  PuzzleModel read;
  ASSERT_TRUE(GetParam().parse(GetParam().serialize(model), read));
  EXPECT_EQ(read.width, 127);
  EXPECT_EQ(read.height, 127);
  EXPECT_EQ(read.picture[126][126], BackgroundColor);
  EXPECT_EQ(read.picture[126][125], 2);
}

INSTANTIATE_TEST_SUITE_P(Formats, Reader,
                         testing::Values(ReaderCase{"Color", parseColorFile, serializeColorFile, 0},
                                         ReaderCase{"Compact", parseCompactFile, serializeCompactFile, 2},
                                         ReaderCase{"Draft", parseDraftFile, serializeDraftFile, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qz
