#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QFile>
#include <QTemporaryDir>

#include "platform/file_in_use.h"

namespace tess::platform {
namespace {

struct FileInUse : ::testing::Test {
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("report.docx"));

  void write() {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
  }
  // Another holder of the file, as a separate open with its own lock.
  int holdExclusively() {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    return fd;
  }
};

TEST_F(FileInUse, AMissingFileIsNotInUse) { EXPECT_FALSE(FileHeldExclusively(path)); }

TEST_F(FileInUse, AFileNobodyHoldsIsNotInUseAndIsLeftClosed) {
  write();
  EXPECT_FALSE(FileHeldExclusively(path));
  // Nothing of the test stays behind: an exclusive holder can still come.
  const int fd = holdExclusively();
  ::close(fd);
}

TEST_F(FileInUse, AFileHeldWithoutSharingIsInUse) {
  write();
  const int fd = holdExclusively();
  EXPECT_TRUE(FileHeldExclusively(path));
  ::close(fd);
  EXPECT_FALSE(FileHeldExclusively(path));
}

}  // namespace
}  // namespace tess::platform
