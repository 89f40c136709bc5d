// The sound module is loaded only from a file the program can trust.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/desktop/sound_module.h"

namespace tess::platform {
namespace {

TEST(SoundModule, OnlyARegularFileOfTheProgramsOwnerIsLoaded) {
  QTemporaryDir temp;
  const QString fifo = temp.filePath(QStringLiteral("tessaline-sound.so"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // A FIFO has the module's name but is not a regular file; it must be turned down without being
  // opened.
  EXPECT_EQ(loadSoundModule(fifo), nullptr) << "opening a FIFO would wait for ever";
  // The checks below need chown to hand a file to another user, so they run only as root.
  if (getuid() != 0) return;
  const QString copy = temp.filePath(QStringLiteral("other.so"));
  ASSERT_TRUE(QFile::copy(soundModuleFile(), copy));
  ASSERT_NE(loadSoundModule(copy), nullptr) << "a copy of our own module loads";
  const QString foreign = temp.filePath(QStringLiteral("foreign.so"));
  ASSERT_TRUE(QFile::copy(soundModuleFile(), foreign));
  // The foreign copy gets another user id as its owner, so only ownership separates it from the
  // copy that loads.
  ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 4242, 4242), 0);
  EXPECT_EQ(loadSoundModule(foreign), nullptr);
}

}  // namespace
}  // namespace tess::platform
