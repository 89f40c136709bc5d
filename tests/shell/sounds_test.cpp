#include "shell/sounds.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>
#include <set>

#include "fakes.h"
#include "form_driver.h"
#include "platform/desktop/midi_sequencer.h"
#include "platform/desktop/wave_player.h"
#include "ui/controls.h"

namespace tess::shell {
namespace {

using testing::clickOn;
using testing::ShownMessage;

const QString kMissingMusic = QStringLiteral("抱歉，请检查音频文件是否存在！");
const QStringList kStop = {QStringLiteral("stop midi"), QStringLiteral("close midi")};

// A form's pair of music labels in their design state.
struct MusicLabels {
  explicit MusicLabels(const platform::Services& services) {
    window.resize(400, 100);
    toggle->setGeometry(0, 0, 150, 30);
    change->setGeometry(200, 0, 150, 30);
    change->hide();
    new BackgroundMusicToggle(services, toggle, change);
    window.show();
  }
  QWidget window;
  ui::Label* toggle = new ui::Label(&window, QStringLiteral("播放背景音乐"));
  ui::Label* change = new ui::Label(&window, QStringLiteral("更换背景音乐"));
};

struct Toggle : ::testing::Test {
  testing::FakeServices fakes;
  MusicLabels labels{fakes.services};

  // The commands of one start of the music, with the tune it chose.
  void expectRestart(const QStringList& commands) {
    ASSERT_EQ(commands.size(), 4);
    EXPECT_EQ(commands.mid(0, 2), kStop);
    static const QRegularExpression open(
        QStringLiteral(R"(^open sequencer!"/opt/lab/music/[1-7]\.mid" alias midi$)"));
    EXPECT_TRUE(open.match(commands[2]).hasMatch()) << commands[2].toStdString();
    EXPECT_EQ(commands[3], QStringLiteral("play midi"));
  }
};

TEST_F(Toggle, StartsStopsAndOffersAnotherTune) {
  struct Step {
    const char* click;
    const char* caption;
    bool changeShown;
    bool restarts;  // otherwise it only stops
  };
  const Step steps[] = {
      {"toggle", "关闭背景音乐", true, true}, {"change", "关闭背景音乐", true, true},
      {"change", "关闭背景音乐", true, true}, {"toggle", "播放背景音乐", false, false},
      {"toggle", "关闭背景音乐", true, true}, {"toggle", "播放背景音乐", false, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.click);
    fakes.midi.commands.clear();
    clickOn(std::string(step.click) == "toggle" ? labels.toggle : labels.change);
    EXPECT_EQ(labels.toggle->caption(), QString::fromUtf8(step.caption));
    EXPECT_EQ(labels.change->isVisible(), step.changeShown);
    if (step.restarts)
      expectRestart(fakes.midi.commands);
    else
      EXPECT_EQ(fakes.midi.commands, kStop);
  }
  EXPECT_TRUE(fakes.messages.shown.empty());
}

// Each start reseeds the generator from the clock and then draws the tune,
// just as a twin generator does; over many starts every tune comes up.
TEST_F(Toggle, EachStartReseedsAndDrawsOneOfTheSevenTunes) {
  platform::Random twin(fakes.clock);
  std::set<int> drawn;
  for (int i = 0; i < 60; ++i) {
    fakes.midi.commands.clear();
    clickOn(i == 0 ? labels.toggle : labels.change);
    twin.reseed();
    const int n = twin.oneToN(7);
    drawn.insert(n);
    ASSERT_EQ(fakes.midi.commands.at(2),
              QStringLiteral("open sequencer!\"/opt/lab/music/%1.mid\" alias midi").arg(n));
  }
  EXPECT_EQ(drawn.size(), 7u);
}

TEST_F(Toggle, OnlyTheExactPlayCaptionStartsTheMusic) {
  labels.toggle->setCaption(QStringLiteral("播放背景音乐 "));
  labels.change->show();
  clickOn(labels.toggle);
  EXPECT_EQ(fakes.midi.commands, kStop);
  EXPECT_EQ(labels.toggle->caption(), QStringLiteral("播放背景音乐"));
  EXPECT_FALSE(labels.change->isVisible());
}

// The real sequencer, without sound, and a program folder that has lost its
// music: one box per start, and the labels change all the same.
TEST(ToggleWithoutMusicFiles, EachStartSaysSoOnceAndTheLabelsChangeAllTheSame) {
  QTemporaryDir folder;
  platform::FluidSequencer sequencer(platform::FluidSequencer::kGeneralMidiSoundFont, {});
  testing::FakeServices fakes(
      {.midi = &sequencer, .programFolder = folder.path() + QStringLiteral("/程序 文件夹")});
  MusicLabels labels(fakes.services);
  const ShownMessage box{kMissingMusic, platform::MessageIcon::None, QStringLiteral("Vellorin")};

  clickOn(labels.toggle);
  EXPECT_EQ(fakes.messages.shown, std::vector{box});
  EXPECT_EQ(labels.toggle->caption(), QStringLiteral("关闭背景音乐"));
  EXPECT_TRUE(labels.change->isVisible());

  clickOn(labels.change);
  EXPECT_EQ(fakes.messages.shown, std::vector({box, box}));

  clickOn(labels.toggle);
  EXPECT_EQ(fakes.messages.shown.size(), 2u) << "stopping says nothing";
  EXPECT_EQ(labels.toggle->caption(), QStringLiteral("播放背景音乐"));
  EXPECT_FALSE(labels.change->isVisible());

  clickOn(labels.toggle);
  EXPECT_EQ(fakes.messages.shown, std::vector({box, box, box}));
}

// The real sequencer and the real tunes beside the program: no box at all.
TEST(ToggleWithMusicFiles, PlaysChangesAndStopsWithoutAWord) {
  platform::FluidSequencer sequencer(platform::FluidSequencer::kGeneralMidiSoundFont, {});
  testing::FakeServices fakes(
      {.midi = &sequencer, .programFolder = QStringLiteral(TESS_RUNTIME_DIR)});
  MusicLabels labels(fakes.services);
  for (ui::Label* label : {labels.toggle, labels.change, labels.change, labels.toggle}) {
    clickOn(label);
  }
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_EQ(labels.toggle->caption(), QStringLiteral("播放背景音乐"));
}

TEST(StopBackgroundMusic, WhenNothingPlaysShowsNothing) {
  platform::FluidSequencer sequencer;
  testing::FakeServices fakes({.midi = &sequencer});
  StopBackgroundMusic(fakes.services);
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST(PlayWave, TheClickSoundOfAFolderWithoutMusicPlaysNothingAndSaysNothing) {
  QTemporaryDir folder;
  platform::QtWavePlayer wave;
  testing::FakeServices fakes({.wave = &wave, .programFolder = folder.path()});
  PlayWave(fakes.services, ClickSound(fakes.services));
  QApplication::processEvents();
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_EQ(ClickSound(fakes.services), folder.path() + QStringLiteral("/music/9.wav"));
}

}  // namespace
}  // namespace tess::shell
