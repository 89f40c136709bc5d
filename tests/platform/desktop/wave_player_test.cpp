#include "platform/desktop/wave_player.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include "console_capture.h"

namespace tess::platform {
namespace {

using testing::ConsoleCapture;

const QString kClick = QStringLiteral(TESS_MUSIC_DIR "/9.wav");

int shownWindows() {
  int shown = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) shown += w->isVisible() ? 1 : 0;
  return shown;
}

// A file that cannot be played plays nothing: no sound, no box, no beep,
// not even a word on the console.
TEST(QtWavePlayer, AFileThatCannotBePlayedIsSilentAndQuiet) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QStringLiteral("/声音 文件");
  QDir().mkpath(folder);
  QFile text(folder + QStringLiteral("/9.wav"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("no sound in here");
  text.close();
  QFile cut(folder + QStringLiteral("/cut.wav"));
  ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
  cut.write("RIFF");
  cut.close();
  const QString paths[] = {dir.path() + QStringLiteral("/music/9.wav"), folder,
                           folder + QStringLiteral("/9.wav"), folder + QStringLiteral("/cut.wav"),
                           QString()};
  ConsoleCapture console;
  QtWavePlayer player;
  for (const QString& path : paths) {
    SCOPED_TRACE(path.toStdString());
    player.play(path);
    QApplication::processEvents();
    EXPECT_EQ(shownWindows(), 0);
  }
  EXPECT_EQ(console.text(), QString());
}

// The click, played again and again as letters are typed quickly, on any
// machine: with a sound card each play cuts off the last, without one (or
// without the sound module) all is silent.
TEST(QtWavePlayer, TheClickPlaysAgainAtOnceWithoutAWindow) {
  ASSERT_TRUE(QFile::exists(kClick));
  for (const QString& module : {soundModuleFile(), QStringLiteral("/no/such/module.so"), kClick}) {
    SCOPED_TRACE(module.toStdString());
    ConsoleCapture console;
    QtWavePlayer player(module);
    for (int i = 0; i < 5; ++i) {
      player.play(kClick);
      QApplication::processEvents();
    }
    player.play(QStringLiteral("/no/such/9.wav"));
    QApplication::processEvents();
    EXPECT_EQ(shownWindows(), 0);
    // Qt's own audio backend may say a word when no sound server runs.
    if (module != soundModuleFile()) {
      EXPECT_EQ(console.text(), QString());
    }
  }
}

}  // namespace
}  // namespace tess::platform
