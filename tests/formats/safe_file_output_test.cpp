// The save's temporary file, with an unnamed temporary and with the named one a file system without
// unnamed files gets: its mode from its creation and its first byte, saves ended by a signal from
// the test at many points, and a save past the file-size limit.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "format_test_support.h"
#include "formats/safe_file_output.h"

namespace qz {
namespace {

using testing_support::ScratchFolder;

enum class TemporaryKind { Unnamed, Named };

std::string kindName(const testing::TestParamInfo<TemporaryKind>& info) {
  return info.param == TemporaryKind::Unnamed ? "Unnamed" : "Named";
}

const std::string Target = "target.qzc";

class SafeFileOutput : public ScratchFolder, public testing::WithParamInterface<TemporaryKind> {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    if (GetParam() == TemporaryKind::Unnamed) {
      if (::access("/proc/self/fd", F_OK) != 0) GTEST_SKIP() << "no /proc to link an unnamed file through";
      const int fd = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
      if (fd < 0) GTEST_SKIP() << "this file system makes no unnamed files: " << std::strerror(errno);
      ::close(fd);
    }
  }

  SaveProbe probe() const {
    SaveProbe probe;
    probe.unnamedTemporary = GetParam() == TemporaryKind::Unnamed;
    return probe;
  }

  static struct stat statusOf(int fd) {
    struct stat status {};
    EXPECT_EQ(::fstat(fd, &status), 0);
    return status;
  }

  // Runs `child` in a child process, which ends with the status it returns; the child's wait
  // status, or -1. With a signal, the child is sent it `delay` microseconds after it called `ready`
  // (or ended).
  template <typename Child>
  static int inChildProcess(Child child, int signal = 0, int delay = 0) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(pipeEnds[0]);
      const auto ready = [&] {
        if (pipeEnds[1] >= 0) (void)!::write(pipeEnds[1], "r", 1);
        ::close(pipeEnds[1]);
        pipeEnds[1] = -1;
      };
      ::_exit(child(ready));
    }
    ::close(pipeEnds[1]);
    if (pid < 0) return -1;
    char byte;
    while (::read(pipeEnds[0], &byte, 1) < 0 && errno == EINTR) {
    }
    ::close(pipeEnds[0]);
    if (signal != 0) {
      ::usleep(useconds_t(delay));
      ::kill(pid, signal);
    }
    int status = -1;
    return ::waitpid(pid, &status, 0) == pid ? status : -1;
  }

  // The folder holds the target alone, whole, with one of these contents.
  void expectTargetAloneWithOneOf(const Bytes& a, const Bytes& b) {
    ASSERT_EQ(entries(), std::vector<std::string>{Target});
    const Bytes content = readFileBytes(path(Target)).value_or(Bytes{});
    EXPECT_TRUE(content == a || content == b) << content.size() << " bytes";
  }
};

// Another user must never read the new content through the temporary: it is created 0600 (or has
// no name at all) and has the target's mode and owner before its first byte.
TEST_P(SafeFileOutput, TheTemporaryIsTheOwnersAloneUntilItHasTheTargetsModeBeforeItsFirstByte) {
  const mode_t umaskBefore = ::umask(027);
  for (const bool targetExists : {true, false}) {
    SCOPED_TRACE(targetExists ? "replacing a 0604 file" : "a new file, umask 027");
    std::filesystem::remove(path(Target));
    if (targetExists) {
      ASSERT_TRUE(writeFileAtomically(path(Target), Bytes{1}));
      ASSERT_EQ(::chmod(path(Target).c_str(), 0604), 0);
    }
    const std::vector<std::string> before = entries();
    const mode_t finalMode = targetExists ? 0604 : 0640;
    bool created = false, beforeFirstByte = false;
    SaveProbe watched = probe();
    watched.created = [&](int fd) {
      created = true;
      EXPECT_EQ(statusOf(fd).st_mode & 07777, 0600u);
      EXPECT_EQ(statusOf(fd).st_size, 0);
      const std::vector<std::string> now = entries();
      if (GetParam() == TemporaryKind::Unnamed) {
        EXPECT_EQ(now, before) << "an unnamed temporary has no name in the folder";
        return;
      }
      ASSERT_EQ(now.size(), before.size() + 1);
      for (const std::string& name : now) {
        struct stat status {};
        ASSERT_EQ(::lstat(path(name).c_str(), &status), 0);
        if (name != Target) EXPECT_EQ(status.st_mode & 07777, 0600u) << name;
      }
    };
    watched.beforeFirstByte = [&](int fd) {
      beforeFirstByte = true;
      const struct stat status = statusOf(fd);
      EXPECT_EQ(status.st_mode & 07777, finalMode);
      EXPECT_EQ(status.st_size, 0);
      EXPECT_EQ(status.st_uid, ::geteuid());
    };
    ASSERT_TRUE(writeFileAtomically(path(Target), Bytes{4, 5, 6}, watched));
    EXPECT_TRUE(created && beforeFirstByte);
    EXPECT_EQ(entries(), std::vector<std::string>{Target});
    EXPECT_EQ(readFileBytes(path(Target)), (Bytes{4, 5, 6}));
    struct stat saved {};
    ASSERT_EQ(::stat(path(Target).c_str(), &saved), 0);
    EXPECT_EQ(saved.st_mode & 07777, finalMode);
  }
  ::umask(umaskBefore);
}

const int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The signal at the two moments a save shows: the temporary just created, and given its mode. An
// unnamed temporary outlives not even SIGKILL, which no handler sees.
TEST_P(SafeFileOutput, ASaveEndedBySignalAtEachStepItShowsLeavesNoTemporaryAndTheOldFile) {
  const Bytes old{1, 2, 3};
  std::vector<int> signals(std::begin(EndingSignals), std::end(EndingSignals));
  if (GetParam() == TemporaryKind::Unnamed) signals.push_back(SIGKILL);
  for (const int signal : signals)
    for (const bool atFirstByte : {false, true}) {
      SCOPED_TRACE(std::string(strsignal(signal)) + (atFirstByte ? " before the first byte" : " once created"));
      ASSERT_TRUE(writeFileAtomically(path(Target), old));
      SaveProbe ending = probe();
      (atFirstByte ? ending.beforeFirstByte : ending.created) = [signal](int) { ::raise(signal); };
      const int status =
          inChildProcess([&](auto) { return writeFileAtomically(path(Target), Bytes(99, 9), ending) ? 0 : 1; });
      ASSERT_TRUE(WIFSIGNALED(status));
      EXPECT_EQ(WTERMSIG(status), signal) << "the signal ends the saver as it would";
      expectTargetAloneWithOneOf(old, old);
    }
}

// A child saves two large contents in turn until the test ends it with a signal, sent once its first
// save is under way; wherever the signal lands, the target is whole and alone. The count of points is
// bounded, and the delay only spreads them over the saves: every point must pass.
TEST_P(SafeFileOutput, ASaveEndedBySignalAnywhereLeavesNoTemporaryAndAWholeTarget) {
  const Bytes first(1 << 20, 'a'), second((1 << 20) + 1, 'b');
  constexpr int PointsPerSignal = 15;
  for (const int signal : EndingSignals) {
    for (int point = 0; point < PointsPerSignal; ++point) {
      SCOPED_TRACE(std::string(strsignal(signal)) + ", point " + std::to_string(point));
      for (const std::string& name : entries()) std::filesystem::remove(path(name));
      ASSERT_TRUE(writeFileAtomically(path(Target), first));
      SaveProbe saving = probe();
      const int status = inChildProcess(
          [&](auto ready) {
            saving.created = [&](int) { ready(); };
            for (int save = 0; save < 200; ++save)
              if (!writeFileAtomically(path(Target), save % 2 ? first : second, saving)) return 1;
            return 0;
          },
          signal, point * 977 % 12000);
      ASSERT_NE(status, -1);
      if (WIFSIGNALED(status)) EXPECT_EQ(WTERMSIG(status), signal) << "the signal ends the saver as it would";
      else EXPECT_EQ(WEXITSTATUS(status), 0) << "every save succeeded";
      expectTargetAloneWithOneOf(first, second);
    }
  }
}

// Past the file-size limit (ulimit -f) the write fails, as on a full disk, instead of SIGXFSZ ending
// the program without a word; the old file stays, nothing is left beside it, and SIGXFSZ is back to
// its default afterwards.
TEST_P(SafeFileOutput, ASavePastTheFileSizeLimitFailsAndKeepsTheOldFile) {
  const Bytes old{1, 2, 3};
  ASSERT_TRUE(writeFileAtomically(path(Target), old));
  const SaveProbe saveProbe = probe();
  const int status = inChildProcess([&](auto) {
    ::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{4096, 4096};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
    if (writeFileAtomically(path(Target), Bytes(65536, 7), saveProbe)) return 11;
    struct sigaction after {};
    ::sigaction(SIGXFSZ, nullptr, &after);
    return after.sa_handler == SIG_DFL ? 0 : 12;
  });
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no limit set, 11: saved all the same, 12: SIGXFSZ left changed";
  EXPECT_EQ(entries(), std::vector<std::string>{Target});
  EXPECT_EQ(readFileBytes(path(Target)), old);
}

INSTANTIATE_TEST_SUITE_P(Temporaries, SafeFileOutput, testing::Values(TemporaryKind::Unnamed, TemporaryKind::Named),
                         kindName);

}  // namespace
}  // namespace qz
