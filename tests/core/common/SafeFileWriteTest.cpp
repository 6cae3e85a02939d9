#include "core/common/SafeFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace dorove {
namespace {

TEST(SafeFileWrite, ReplacesFilesButWritesIntoPipes) {
  testing::TempDir dir;
  std::string error;
  // A regular file is replaced whole, and nothing temporary is left beside it.
  const std::string file = dir.Write("data.kivs", "old contents that are longer\n");
  ASSERT_TRUE(WriteFileReplacing(file, "new\n", error)) << error;
  EXPECT_EQ(testing::ReadAll(file), "new\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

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
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

}  // namespace
}  // namespace dorove
