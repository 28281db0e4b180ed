// Whole-file reading, the atomic save and the bounded byte reader, with the odd files a user or an
// attacker may name: FIFOs, folders, devices, sockets, links, long names and a full disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <optional>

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

TEST_F(FileBytes, MissingFileOrFolderReadsAsNothingWithItsCause) {
  EXPECT_EQ(readFileBytes(path("missing.qzc")).status().failure(), FileFailure::NotFound);
  EXPECT_EQ(readFileBytes(path("missing/x.qzc")).status().failure(), FileFailure::NotFound);
  EXPECT_EQ(readFileBytes(folder_.string()).status().failure(), FileFailure::NotRegularFile);
  EXPECT_EQ(readFileBytes("").status().failure(), FileFailure::NotFound);
}

TEST_F(FileBytes, SaveIntoAMissingFolderFailsAndCreatesNothing) {
  EXPECT_EQ(writeFileAtomically(path("no-such-folder/puzzle.qzc"), Bytes{1}).failure(), FileFailure::NotFound);
  EXPECT_TRUE(entries().empty());
  EXPECT_FALSE(writeFileAtomically("", Bytes{1}));
}

TEST_F(FileBytes, SaveOverAFolderFailsAndLeavesTheFolderAndItsFilesAsTheyWere) {
  const std::string target = path("puzzle.qzc");
  std::filesystem::create_directory(target);
  ASSERT_TRUE(writeFileAtomically(target + "/kept", Bytes{7, 7}));
  EXPECT_EQ(writeFileAtomically(target, Bytes{1, 2, 3}).failure(), FileFailure::NotRegularFile);
  EXPECT_TRUE(std::filesystem::is_directory(target));
  EXPECT_EQ(readFileBytes(target + "/kept"), (Bytes{7, 7}));
  EXPECT_EQ(entries(), std::vector<std::string>{"puzzle.qzc"}) << "the temporary file is removed";
}

// Lays out odd files in the scratch folder.
class OddFiles : public ScratchFolder {
 public:
  static inline const Bytes OldBytes{1, 2, 3};
  static inline const Bytes NewBytes{4, 5, 6, 7, 8, 9};
  static inline const std::string LongName = std::string(251, 'n') + ".qzc";  // the 255 bytes a name may have

  void regular(const std::string& name, mode_t mode = 0644) {
    ASSERT_TRUE(writeFileAtomically(path(name), OldBytes));
    ASSERT_EQ(::chmod(path(name).c_str(), mode), 0);
  }
  void link(const std::string& name, const std::string& target) { std::filesystem::create_symlink(target, path(name)); }
  void fifo(const std::string& name) { ASSERT_EQ(::mkfifo(path(name).c_str(), 0644), 0) << std::strerror(errno); }
  void folder(const std::string& name) { std::filesystem::create_directories(path(name)); }
  void socket(const std::string& name) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path(name).size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path(name).c_str());
    socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  // Every entry under the folder, links not followed, as "file", "fifo", "folder" or "-> target".
  std::map<std::string, std::string> layout() const {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
      const std::string name = entry.path().lexically_relative(folder_).string();
      const auto status = entry.symlink_status();
      entries[name] = std::filesystem::is_symlink(status)        ? "-> " + std::filesystem::read_symlink(entry).string()
                      : std::filesystem::is_regular_file(status) ? "file"
                      : std::filesystem::is_fifo(status)         ? "fifo"
                      : std::filesystem::is_directory(status)    ? "folder"
                                                                 : "other";
    }
    return entries;
  }
  using ScratchFolder::path;

 protected:
  void TearDown() override {
    if (socket_ >= 0) ::close(socket_);
    ScratchFolder::TearDown();
  }

 private:
  int socket_ = -1;
};

struct ReadCase {
  const char* name;
  void (*arrange)(OddFiles&);  // lays out files; the read is of "input.qzc"
  std::optional<Bytes> read;
  std::optional<FileFailure> failure;  // when nothing is read
};

const ReadCase ReadCases[] = {
    {"RegularFile", [](OddFiles& f) { f.regular("input.qzc"); }, OddFiles::OldBytes, std::nullopt},
    {"LinkToARegularFile",
     [](OddFiles& f) {
       f.regular("real.qzc");
       f.link("input.qzc", "real.qzc");
     },
     OddFiles::OldBytes, std::nullopt},
    {"Fifo", [](OddFiles& f) { f.fifo("input.qzc"); }, std::nullopt, FileFailure::NotRegularFile},
    {"LinkToAFifo",
     [](OddFiles& f) {
       f.fifo("pipe");
       f.link("input.qzc", "pipe");
     },
     std::nullopt, FileFailure::NotRegularFile},
    {"Socket", [](OddFiles& f) { f.socket("input.qzc"); }, std::nullopt, FileFailure::NotRegularFile},
    {"DeviceOfZeros", [](OddFiles& f) { f.link("input.qzc", "/dev/zero"); }, std::nullopt, FileFailure::NotRegularFile},
    {"NullDevice", [](OddFiles& f) { f.link("input.qzc", "/dev/null"); }, std::nullopt, FileFailure::NotRegularFile},
    {"DanglingLink", [](OddFiles& f) { f.link("input.qzc", "absent.qzc"); }, std::nullopt, FileFailure::NotFound},
};

void PrintTo(const ReadCase& read, std::ostream* out) { *out << read.name; }

class FileRead : public OddFiles, public testing::WithParamInterface<ReadCase> {};

// A FIFO that blocked the reader would hang here until the test's time limit.
TEST_P(FileRead, TakesRegularFilesOnlyAndNeverWaits) {
  GetParam().arrange(*this);
  const FileResult<Bytes> read = readFileBytes(path("input.qzc"));
  EXPECT_EQ(read ? std::optional<Bytes>(*read) : std::nullopt, GetParam().read);
  EXPECT_EQ(read.status().failure(), GetParam().failure);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileRead, testing::ValuesIn(ReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OddFiles, ReadsALongNameAndUpToTheSizeLimit) {
  regular(LongName);
  EXPECT_EQ(readFileBytes(path(LongName)), OldBytes);
  // Sparse files: neither takes the disk space it names.
  std::filesystem::resize_file(path(LongName), LargestReadableFile);
  EXPECT_EQ(readFileBytes(path(LongName)).value_or(Bytes{}).size(), LargestReadableFile);
  std::filesystem::resize_file(path(LongName), LargestReadableFile + 1);
  EXPECT_EQ(readFileBytes(path(LongName)).status().failure(), FileFailure::TooLarge);
}

struct SaveCase {
  const char* name;
  void (*arrange)(OddFiles&);  // lays out files; the save is to `target`
  std::string target;
  bool saved;
  std::string holder;  // the regular file that takes the new bytes, or keeps the old; "" for none
  mode_t mode;         // the holder's permission bits afterwards
  bool fullDisk = false;
};

const std::string Target = "target.qzc";

const SaveCase SaveCases[] = {
    {"ExistingFileKeepsItsMode", [](OddFiles& f) { f.regular(Target, 0600); }, Target, true, Target, 0600},
    {"ExistingFileKeepsItsOwner",
     [](OddFiles& f) {
       f.regular(Target, 0604);
       // Only a privileged process can give the file away; otherwise the owner stays this user's.
       if (::chown(f.path(Target).c_str(), 1234, 5678) != 0) EXPECT_EQ(errno, EPERM);
     },
     Target, true, Target, 0604},
    {"NewFileGetsTheModeLessTheUmask", [](OddFiles&) {}, Target, true, Target, 0640},
    {"LinkReplacesTheFileItNames",
     [](OddFiles& f) {
       f.regular("real.qzc", 0600);
       f.link(Target, "real.qzc");
     },
     Target, true, "real.qzc", 0600},
    {"ChainOfRelativeLinksEachFromItsOwnFolder",
     [](OddFiles& f) {
       f.regular("real.qzc", 0444);
       f.folder("sub");
       f.link("sub/hop.qzc", "../real.qzc");
       f.link(Target, "sub/hop.qzc");
     },
     Target, true, "real.qzc", 0444},
    {"AbsoluteLinkIntoAnotherFolder",
     [](OddFiles& f) {
       f.folder("sub");
       f.regular("sub/real.qzc", 0600);
       f.link(Target, f.path("sub/real.qzc"));
     },
     Target, true, "sub/real.qzc", 0600},
    {"DanglingLinkCreatesTheFileItNames", [](OddFiles& f) { f.link(Target, "new.qzc"); }, Target, true, "new.qzc",
     0640},
    {"NewFileOfTheLongestName", [](OddFiles&) {}, OddFiles::LongName, true, OddFiles::LongName, 0640},
    {"ExistingFileOfTheLongestName", [](OddFiles& f) { f.regular(OddFiles::LongName, 0600); }, OddFiles::LongName, true,
     OddFiles::LongName, 0600},
    {"FullDiskKeepsTheOldFile", [](OddFiles& f) { f.regular(Target, 0600); }, Target, false, Target, 0600, true},
    {"FullDiskThroughALinkKeepsTheOldFile",
     [](OddFiles& f) {
       f.regular("real.qzc", 0600);
       f.link(Target, "real.qzc");
     },
     Target, false, "real.qzc", 0600, true},
    {"LinkLoop",
     [](OddFiles& f) {
       f.link(Target, "loop.qzc");
       f.link("loop.qzc", Target);
     },
     Target, false, "", 0},
    {"Fifo", [](OddFiles& f) { f.fifo(Target); }, Target, false, "", 0},
    {"LinkToAFifo",
     [](OddFiles& f) {
       f.fifo("pipe");
       f.link(Target, "pipe");
     },
     Target, false, "", 0},
    {"LinkToADevice", [](OddFiles& f) { f.link(Target, "/dev/null"); }, Target, false, "", 0},
};

void PrintTo(const SaveCase& save, std::ostream* out) { *out << save.name; }

// The size limit a full disk would set: a write past it fails as a write to a full disk does.
class FullDisk {
 public:
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = before_;
    limit.rlim_cur = 1;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    ::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit before_{};
  sighandler_t previousHandler_;
};

class FileSave : public OddFiles, public testing::WithParamInterface<SaveCase> {
 protected:
  void SetUp() override {
    OddFiles::SetUp();
    umask_ = ::umask(027);
  }
  void TearDown() override {
    ::umask(umask_);
    OddFiles::TearDown();
  }
  std::optional<struct stat> statusOf(const std::string& name) const {
    struct stat status {};
    if (name.empty() || ::lstat(path(name).c_str(), &status) != 0) return std::nullopt;
    return status;
  }

 private:
  mode_t umask_ = 0;
};

TEST_P(FileSave, ReplacesTheNamedFileOrLeavesEverythingAsItWas) {
  const SaveCase& save = GetParam();
  save.arrange(*this);
  std::map<std::string, std::string> expectedLayout = layout();
  const std::optional<struct stat> before = statusOf(save.holder);
  bool saved;
  {
    std::optional<FullDisk> fullDisk;
    if (save.fullDisk) fullDisk.emplace();
    saved = writeFileAtomically(path(save.target), NewBytes).ok();
  }
  EXPECT_EQ(saved, save.saved);
  if (saved) expectedLayout[save.holder] = "file";
  EXPECT_EQ(layout(), expectedLayout) << "links kept, nothing left beside the file";
  if (save.holder.empty()) return;
  EXPECT_EQ(readFileBytes(path(save.holder)), saved ? NewBytes : OldBytes);
  const std::optional<struct stat> after = statusOf(save.holder);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->st_mode & 07777, save.mode);
  if (before) {
    EXPECT_EQ(after->st_uid, before->st_uid);
    EXPECT_EQ(after->st_gid, before->st_gid);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FileSave, testing::ValuesIn(SaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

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
