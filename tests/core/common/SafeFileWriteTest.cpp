#include "core/common/SafeFileWrite.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace dorove {
namespace {

namespace fs = std::filesystem;

int Mode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

int FileCount(const fs::path& dir) { return static_cast<int>(std::distance(fs::directory_iterator(dir), {})); }

TEST(SafeFileWrite, ReplacesFilesButWritesIntoPipes) {
  testing::TempDir dir;
  std::string error;
  // A regular file is replaced whole, and nothing temporary is left beside it.
  const std::string file = dir.Write("data.kivs", "old contents that are longer\n");
  ASSERT_TRUE(WriteFileReplacing(file, "new\n", error)) << error;
  EXPECT_EQ(testing::ReadAll(file), "new\n");
  EXPECT_EQ(FileCount(dir.path()), 1);

  // A named pipe (standing for any device) must receive the bytes and stay a pipe:
  // renaming a new file over it put a plain file where the pipe (or /dev/full) was.
  const std::string pipe = dir.File("pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);  // lets the writer open
  ASSERT_GE(reader, 0);
  EXPECT_TRUE(WriteFileReplacing(pipe, "1\t2\r\n", error)) << error;
  char buf[16] = {};
  const ssize_t got = read(reader, buf, sizeof buf);
  close(reader);
  EXPECT_EQ(std::string(buf, got > 0 ? got : 0), "1\t2\r\n");
  EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST(SafeFileWrite, KeepsBitsFollowsLinksAndClearsWhatAKilledSaveLeft) {
  testing::TempDir dir;
  std::string error;
  const std::string file = dir.Write("data.kivs", "old\n");
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  // What a save killed before its rename left: this version's name and the numbered
  // names of earlier ones.
  dir.Write("data.kivs.dorove-tmp", "half a save");
  dir.Write("data.kivs.dorove-tmp0", "half a save");
  dir.Write("data.kivs.dorove-tmp1", "half a save");
  const std::string link = dir.File("link.kivs");
  fs::create_symlink(file, link);

  ASSERT_TRUE(WriteFileReplacing(link, "new\n", error)) << error;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(testing::ReadAll(file), "new\n");
  EXPECT_EQ(Mode(file), 0640);
  EXPECT_EQ(FileCount(dir.path()), 2) << "stale temporary files stay beside the target";

  // A user's file that only looks like ours by a different name is never touched.
  dir.Write("data.kivs.dorove-tmp-notes", "mine");
  ASSERT_TRUE(WriteFileReplacing(file, "newer\n", error)) << error;
  EXPECT_EQ(testing::ReadAll(dir.File("data.kivs.dorove-tmp-notes")), "mine");
}

// Replacing a read-only file that belongs to someone else, in a directory everyone may
// write, must be refused: the rename alone would be allowed. Root may write anything, so
// as root the save runs in a child that has become the unprivileged user "nobody".
TEST(SafeFileWrite, RefusesATargetTheUserMayNotWrite) {
  testing::TempDir dir;
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
  const std::string file = dir.Write("theirs.kivs", "keep me\n");
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (geteuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(3);
    }
    std::string error;
    int code = 0;
    const bool ok = WriteFileReplacing(file, "replaced\n", error, &code);
    _exit(ok ? 1 : (code == EACCES && error == "Permission denied" ? 0 : 2));
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "cannot become an unprivileged user";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the file was replaced; 2: a wrong reason";
  EXPECT_EQ(testing::ReadAll(file), "keep me\n");
  EXPECT_EQ(FileCount(dir.path()), 1);
}

TEST(SafeFileWrite, FailuresSayWhy) {
  testing::TempDir dir;
  std::string error;
  int code = 0;
  EXPECT_FALSE(WriteFileReplacing(dir.File("no-dir/x.kivs"), "1\n", error, &code));
  EXPECT_EQ(error, "No such file or directory");
  EXPECT_EQ(code, ENOENT);
  EXPECT_FALSE(WriteFileReplacing(dir.path().string(), "1\n", error));
  EXPECT_EQ(error, "Is a directory");
  if (fs::is_character_file("/dev/full")) {
    EXPECT_FALSE(WriteFileReplacing("/dev/full", "1\n", error));
    EXPECT_EQ(error, "No space left on device");
  }
  EXPECT_EQ(WriteFailureText("/d/a.kivs", "Permission denied"), "Error Writing File: /d/a.kivs: Permission denied");
}

TEST(SafeFileWrite, SameFileSeesThroughLinks) {
  testing::TempDir dir;
  const std::string file = dir.Write("a.kivs", "1\n");
  const std::string other = dir.Write("b.kivs", "1\n");
  fs::create_symlink(file, dir.File("sym.kivs"));
  fs::create_hard_link(file, dir.File("hard.kivs"));
  EXPECT_TRUE(SameFile(file, dir.File("sym.kivs")));
  EXPECT_TRUE(SameFile(dir.File("hard.kivs"), file));
  EXPECT_TRUE(SameFile(file, dir.path().string() + "/./a.kivs"));
  EXPECT_FALSE(SameFile(file, other));
  EXPECT_FALSE(SameFile(file, dir.File("missing.kivs")));

  // A report or picture names the open data file: never written, whatever the link.
  std::string error;
  for (const char* name : {"a.kivs", "sym.kivs", "hard.kivs"}) {
    EXPECT_FALSE(WriteFileReplacing(dir.File(name), "report\n", error, nullptr, file)) << name;
    EXPECT_EQ(error, DataFileIsNotAnOutput);
  }
  EXPECT_EQ(testing::ReadAll(file), "1\n");
  EXPECT_TRUE(WriteFileReplacing(other, "report\n", error, nullptr, file)) << error;
}

}  // namespace
}  // namespace dorove
