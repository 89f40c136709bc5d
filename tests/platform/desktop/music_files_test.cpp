// The files the build puts beside the program: seven tunes that the
// synthesiser turns into real, short music, and the click sound.
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/desktop/midi_sequencer.h"

namespace tess::platform {
namespace {

// An unreadable file becomes empty bytes, which isStandardMidiFile is then expected to reject.
QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// seconds is frames rendered divided by the rate, counted in whole blocks. peak is the largest
// absolute sample on either channel. ended is true only if the player reached its done state.
struct Rendering {
  double seconds = 0;
  float peak = 0;
  bool ended = false;
};

// Renders the whole tune as fast as the synthesiser can, with the SoundFont
// the program uses.
Rendering render(const QString& path) {
  // Blocks of 1024 frames at 22050 Hz measure length in steps of about 0.046 s.
  constexpr int kRate = 22050;
  constexpr int kBlock = 1024;
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", kRate);
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  fluid_synth_t* synth = new_fluid_synth(settings);
  Rendering out;
  // If the SoundFont fails to load, the default Rendering comes back with ended false, so the test
  // fails on its first check.
  if (fluid_synth_sfload(synth, FluidSequencer::kGeneralMidiSoundFont.toUtf8().constData(), 1) !=
      FLUID_FAILED) {
    fluid_player_t* player = new_fluid_player(synth);
    fluid_player_add(player, path.toUtf8().constData());
    fluid_player_play(player);
    std::vector<float> left(kBlock), right(kBlock);
    long frames = 0;
    // Three minutes at most: anything longer already fails the length check.
    while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && frames < 180L * kRate) {
      // Offset 0 and increment 1 write each channel densely into its own buffer.
      fluid_synth_write_float(synth, kBlock, left.data(), 0, 1, right.data(), 0, 1);
      for (int i = 0; i < kBlock; ++i) {
        out.peak = std::max({out.peak, std::abs(left[i]), std::abs(right[i])});
      }
      frames += kBlock;
    }
    // A tune stopped by the three-minute cap is still playing here, so ended stays false.
    out.ended = fluid_player_get_status(player) == FLUID_PLAYER_DONE;
    out.seconds = double(frames) / kRate;
    delete_fluid_player(player);
  }
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return out;
}

class Tune : public ::testing::TestWithParam<int> {};

TEST_P(Tune, IsAStandardMidiFileThatPlaysOnceAsShortAudibleMusic) {
  const QString path = QStringLiteral(TESS_MUSIC_DIR "/%1.mid").arg(GetParam());
  const QByteArray bytes = readFile(path);
  ASSERT_TRUE(isStandardMidiFile(bytes)) << path.toStdString();
  // FF 2F 00 is the end-of-track meta event; the file must end right after it, with nothing
  // trailing.
  EXPECT_TRUE(bytes.endsWith(QByteArray("\xFF\x2F\0", 3))) << "the track ends properly";

  const Rendering music = render(path);
  EXPECT_TRUE(music.ended) << "the tune comes to its end";
  EXPECT_GT(music.seconds, 20);
  EXPECT_LT(music.seconds, 120);
  EXPECT_GT(music.peak, 0.02f) << "the tune is heard";
}

// Range(1, 8) runs tunes 1 to 7; the end is excluded.
INSTANTIATE_TEST_SUITE_P(Music, Tune, ::testing::Range(1, 8));

TEST(ClickSound, IsAShortAudiblePcmWave) {
  const QByteArray wave = readFile(QStringLiteral(TESS_MUSIC_DIR "/9.wav"));
  // 44 bytes is a RIFF/WAVE header with no extra chunks. The offsets read below assume exactly
  // that layout.
  ASSERT_GE(wave.size(), 44);
  auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wave.constData() + at); };
  auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wave.constData() + at); };
  EXPECT_EQ(wave.left(4), "RIFF");
  // The RIFF size counts everything after the first 8 bytes.
  EXPECT_EQ(u32(4), quint32(wave.size() - 8));
  EXPECT_EQ(wave.mid(8, 8), "WAVEfmt ");
  EXPECT_EQ(u16(20), 1) << "PCM";
  EXPECT_EQ(u16(22), 1) << "mono";
  EXPECT_EQ(u16(34), 16) << "bits";
  EXPECT_EQ(wave.mid(36, 4), "data");
  const quint32 rate = u32(24), dataSize = u32(40);
  // The samples must start at byte 44 and run to the end of the file, so a file with any extra
  // chunk fails here.
  ASSERT_EQ(dataSize, quint32(wave.size() - 44));
  // Mono 16-bit audio uses 2 bytes per frame: 4410 data bytes at 22050 Hz give 0.1 s.
  const double seconds = double(dataSize) / 2 / rate;
  EXPECT_GT(seconds, 0.01);
  EXPECT_LT(seconds, 0.2);
  int peak = 0;
  // at + 1 < size reads only whole samples, so an odd trailing byte is skipped.
  for (int at = 44; at + 1 < wave.size(); at += 2) {
    peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(wave.constData() + at))));
  }
  // 10000 is a little under a third of the 16-bit peak of 32767.
  EXPECT_GT(peak, 10000);
}

}  // namespace
}  // namespace tess::platform
