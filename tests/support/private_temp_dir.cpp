// Every test program writes its files into a folder of its own. CTest runs each test as a process of
// its own, side by side, and the tests name their files (a.qzp, search.qzp, out.xml...) within
// testing::TempDir(): in a shared /tmp two tests writing the same name with other contents read each
// other's puzzle. TempDir() reads TEST_TMPDIR each time, so setting it before main is enough.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class PrivateTempDir {
 public:
  PrivateTempDir() : owner_(::getpid()) {
    const char* base = std::getenv("TEST_TMPDIR");  // NOLINT(concurrency-mt-unsafe): before main
    std::string pattern = std::string(base != nullptr && base[0] != '\0' ? base : "/tmp") + "/qz-test-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) return;  // the shared folder stays in use
    path_ = pattern;
    ::setenv("TEST_TMPDIR", path_.c_str(), 1);  // NOLINT(concurrency-mt-unsafe): before main
  }
  PrivateTempDir(const PrivateTempDir&) = delete;
  PrivateTempDir& operator=(const PrivateTempDir&) = delete;

  // Only the process that made the folder removes it: a test's forked child that exits normally
  // must not take its parent's files with it.
  ~PrivateTempDir() {
    if (path_.empty() || ::getpid() != owner_) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

 private:
  pid_t owner_;
  std::string path_;
};

const PrivateTempDir privateTempDir;

}  // namespace
