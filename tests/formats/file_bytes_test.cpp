// Whole-file reading, the atomic save and the bounded byte reader.
#include <gtest/gtest.h>

#include <filesystem>

#include "format_test_support.h"
#include "formats/file_bytes.h"

namespace qz {
namespace {

using testing_support::ScratchFolder;

class FileBytes : public ScratchFolder {};

TEST_F(FileBytes, ReadsBackWhatWasSavedAndReplacesTheOldContent) {
  const std::string file = path("puzzle.qzc");
  ASSERT_TRUE(writeFileAtomically(file, Bytes{1, 2, 3, 4, 5}));
  ASSERT_TRUE(writeFileAtomically(file, Bytes{9, 0}));
  EXPECT_EQ(readFileBytes(file), (Bytes{9, 0}));
  EXPECT_EQ(entries(), std::vector<std::string>{"puzzle.qzc"}) << "no temporary file is left beside it";
}

TEST_F(FileBytes, SavesAnEmptyFile) {
  ASSERT_TRUE(writeFileAtomically(path("empty"), Bytes{}));
  EXPECT_EQ(readFileBytes(path("empty")), Bytes{});
}

TEST_F(FileBytes, MissingFileOrFolderReadsAsNothing) {
  EXPECT_FALSE(readFileBytes(path("missing.qzc")));
  EXPECT_FALSE(readFileBytes(folder_.string()));
  EXPECT_FALSE(readFileBytes(""));
}

TEST_F(FileBytes, SaveIntoAMissingFolderFailsAndCreatesNothing) {
  EXPECT_FALSE(writeFileAtomically(path("no-such-folder/puzzle.qzc"), Bytes{1}));
  EXPECT_TRUE(entries().empty());
  EXPECT_FALSE(writeFileAtomically("", Bytes{1}));
}

TEST_F(FileBytes, SaveOverAFolderFailsAndLeavesTheFolderAndItsFilesAsTheyWere) {
  const std::string target = path("puzzle.qzc");
  std::filesystem::create_directory(target);
  ASSERT_TRUE(writeFileAtomically(target + "/kept", Bytes{7, 7}));
  EXPECT_FALSE(writeFileAtomically(target, Bytes{1, 2, 3}));
  EXPECT_TRUE(std::filesystem::is_directory(target));
  EXPECT_EQ(readFileBytes(target + "/kept"), (Bytes{7, 7}));
  EXPECT_EQ(entries(), std::vector<std::string>{"puzzle.qzc"}) << "the temporary file is removed";
}

TEST(ByteReader, ReadsInOrderThenYieldsFFAndRecordsRunningOut) {
  const Bytes bytes{0x10, 0x20};
  ByteReader in(bytes);
  EXPECT_EQ(in.next(), 0x10);
  EXPECT_FALSE(in.ranOut());
  in.skip(1);
  EXPECT_FALSE(in.ranOut());
  EXPECT_EQ(in.next(), 0xFF);
  EXPECT_TRUE(in.ranOut());
  EXPECT_EQ(in.position(), 2u);
}

}  // namespace
}  // namespace qz
