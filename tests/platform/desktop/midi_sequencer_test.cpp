/*
 * Checks that FluidSequencer answers command strings of the form "open sequencer!path alias midi",
 * "play midi", "stop midi" and "close midi" with the expected result codes. Each test builds a
 * sequencer, writes a built tune or a hand-made Standard MIDI File into a MusicFolder, and sends
 * commands through sendString one by one. Order matters to every test: play, stop and close only
 * succeed once the alias has been opened, and the same alias cannot be opened again until it is
 * closed. ConsoleCapture checks that nothing reaches the console, including while the sequencer is
 * destroyed.
 */
#include "platform/desktop/midi_sequencer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "console_capture.h"

namespace tess::platform {
namespace {

using testing::ConsoleCapture;

// An empty driver list, passed where the sequencer takes its audio drivers; the tests still expect
// open and play to answer kMciOk with it.
const QStringList kNoAudio;

// A file that cannot be opened reads as an empty array, so a missing tune shows up as empty bytes
// rather than an error.
QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// TESS_MUSIC_DIR is a path given at build time; the first test asserts that this tune is not empty
// before using it.
QByteArray aTune() { return readFile(QStringLiteral(TESS_MUSIC_DIR "/1.mid")); }

// A smallest valid file: one track that only ends.
QByteArray smf(int format, int tracks, int division, QByteArray track) {
  // The chunk name and its big-endian length 6 are written as raw bytes; the explicit size 8 keeps
  // the embedded zero bytes that a plain C string would cut off.
  QByteArray bytes("MThd\0\0\0\6", 8);
  for (int value : {format, tracks, division}) {
    // Each header value goes in as two bytes, high byte first: a division of 480 (0x01E0) becomes
    // 0x01 then 0xE0.
    bytes.append(char(value >> 8)).append(char(value & 0xFF));
  }
  // The same track body is repeated once per declared track, so smf(0, 2, ...) gives a format 0
  // file with two tracks, which the open test expects to be refused.
  for (int i = 0; i < tracks; ++i) {
    bytes.append("MTrk", 4);
    const auto size = quint32(track.size());
    // The track length is written as four bytes, high byte first; for kEndOfTrack it is 00 00 00
    // 04.
    for (int shift = 24; shift >= 0; shift -= 8) bytes.append(char(size >> shift));
    bytes.append(track);
  }
  return bytes;
}
// A delta time of zero followed by the end-of-track meta event with no data, four bytes in all.
const QByteArray kEndOfTrack("\0\xFF\x2F\0", 4);

// A folder whose path has blanks and Chinese characters, as a student's may.
struct MusicFolder {
  // The subfolder lives inside the QTemporaryDir, so it and every file written there go away when
  // the MusicFolder does.
  MusicFolder() { QDir(dir.path()).mkpath(QStringLiteral("我的 音乐 文件夹")); }
  // Builds the path without checking that it exists; the open test relies on this for its missing
  // file.
  QString path(const QString& name) const {
    return dir.path() + QStringLiteral("/我的 音乐 文件夹/") + name;
  }
  // A failed open only records a failure and the path is still returned, so the remaining cases
  // keep running.
  QString write(const QString& name, const QByteArray& bytes) const {
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path(name);
  }
  QTemporaryDir dir;
};

// Wraps the path in double quotes; another test also sends the path unquoted and the keywords in
// upper case.
QString openCommand(const QString& path) {
  return QStringLiteral("open sequencer!\"%1\" alias midi").arg(path);
}

TEST(FluidSequencer, OpenAnswersWhetherTheFileIsATune) {
  ASSERT_FALSE(aTune().isEmpty()) << "the built tunes are missing";
  struct Case {
    const char* what;
    std::optional<QByteArray> contents;  // none: no such file
    int result;
  };
  // smf(0, 1, 480, kEndOfTrack) is 26 bytes: 14 for the header, 8 for the track header and 4 for
  // the track. Chopping 2 leaves a track that claims 4 bytes but holds only 2.
  QByteArray truncated = smf(0, 1, 480, kEndOfTrack);
  truncated.chop(2);
  // "a header without its track" keeps only the 14 header bytes, which still declare one track. In
  // "timecode timing" the division's top bit is set, which in a Standard MIDI File means timecode
  // rather than ticks per quarter note.
  const Case cases[] = {
      {"a tune", aTune(), kMciOk},
      {"a small tune", smf(1, 2, 96, kEndOfTrack), kMciOk},
      {"no such file", std::nullopt, kMciFileNotFound},
      {"an empty file", QByteArray(), kMciInvalidFile},
      {"a text file", QByteArray("these are no notes\r\n"), kMciInvalidFile},
      {"a wave file", QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16), kMciInvalidFile},
      {"a header without its track", smf(0, 1, 480, {}).left(14), kMciInvalidFile},
      {"a track cut short", truncated, kMciInvalidFile},
      {"format 2", smf(2, 1, 480, kEndOfTrack), kMciInvalidFile},
      {"two tracks in format 0", smf(0, 2, 480, kEndOfTrack), kMciInvalidFile},
      {"timecode timing", smf(0, 1, 0xE728, kEndOfTrack), kMciInvalidFile},
      {"no ticks per quarter note", smf(0, 1, 0, kEndOfTrack), kMciInvalidFile},
  };
  // One folder serves every case: each case with contents overwrites 曲子.mid, while 无.mid is never
  // written and so stays missing.
  const MusicFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path =
        c.contents ? folder.write(QStringLiteral("曲子.mid"), *c.contents) : folder.path("无.mid");
    // A fresh sequencer for each case, so an alias left open by an earlier case cannot change the
    // result of this case's open.
    FluidSequencer sequencer(FluidSequencer::kGeneralMidiSoundFont, kNoAudio);
    EXPECT_EQ(sequencer.sendString(openCommand(path)), c.result);
    // Play after a failed open finds no device; after a good one it starts.
    EXPECT_EQ(sequencer.sendString(QStringLiteral("play midi")) == kMciOk, c.result == kMciOk);
    // Close succeeds exactly when the open did; this check is what releases the alias after a good
    // open.
    EXPECT_EQ(sequencer.sendString(QStringLiteral("close midi")) == kMciOk, c.result == kMciOk);
  }
}

TEST(FluidSequencer, AFolderIsNoTune) {
  const MusicFolder folder;
  FluidSequencer sequencer(FluidSequencer::kGeneralMidiSoundFont, kNoAudio);
  // path(QString()) gives the folder itself with a trailing slash. It exists, so the expected
  // answer is an invalid file, not a missing one.
  EXPECT_EQ(sequencer.sendString(openCommand(folder.path(QString()))), kMciInvalidFile);
}

TEST(FluidSequencer, PathsWithBlanksAndChineseCharactersOpenQuotedOrNot) {
  const MusicFolder folder;
  const QString path = folder.write(QStringLiteral("第 3 首.mid"), aTune());
  // Three spellings of the same open: quoted, unquoted with blanks left in the path, and with the
  // keywords in mixed and upper case.
  const QString commands[] = {openCommand(path),
                              QStringLiteral("open sequencer!%1 alias midi").arg(path),
                              QStringLiteral("OPEN Sequencer!%1 ALIAS midi").arg(path)};
  for (const QString& open : commands) {
    SCOPED_TRACE(open.toStdString());
    FluidSequencer sequencer(FluidSequencer::kGeneralMidiSoundFont, kNoAudio);
    EXPECT_EQ(sequencer.sendString(open), kMciOk);
    for (const char* command : {"play midi", "stop midi", "close midi"}) {
      EXPECT_EQ(sequencer.sendString(QString::fromLatin1(command)), kMciOk) << command;
    }
  }
}

TEST(FluidSequencer, CommandsForADeviceThatIsNotOpenDoNothing) {
  const MusicFolder folder;
  const QString path = folder.write(QStringLiteral("1.mid"), aTune());
  // The capture encloses the sequencer's block, so anything printed while the sequencer is
  // destroyed is caught by the check after it.
  ConsoleCapture console;
  {
    FluidSequencer sequencer(FluidSequencer::kGeneralMidiSoundFont, kNoAudio);
    // Before any open, every command on the alias answers kMciInvalidDeviceName, including a
    // second stop.
    for (const char* command : {"stop midi", "close midi", "play midi", "stop midi"}) {
      EXPECT_EQ(sequencer.sendString(QString::fromLatin1(command)), kMciInvalidDeviceName)
          << command;
    }
    // A stop after the close is just as harmless, and the device opens again.
    EXPECT_EQ(sequencer.sendString(openCommand(path)), kMciOk);
    EXPECT_EQ(sequencer.sendString(QStringLiteral("close midi")), kMciOk);
    EXPECT_EQ(sequencer.sendString(QStringLiteral("stop midi")), kMciInvalidDeviceName);
    // This open is left in place, so the destructor has to end an open device without printing
    // anything.
    EXPECT_EQ(sequencer.sendString(openCommand(path)), kMciOk);
  }
  EXPECT_EQ(console.text(), QString());
}

TEST(FluidSequencer, TheAliasStaysTakenUntilItIsClosed) {
  const MusicFolder folder;
  const QString path = folder.write(QStringLiteral("1.mid"), aTune());
  FluidSequencer sequencer(FluidSequencer::kGeneralMidiSoundFont, kNoAudio);
  EXPECT_EQ(sequencer.sendString(openCommand(path)), kMciOk);
  EXPECT_EQ(sequencer.sendString(QStringLiteral("play midi")), kMciOk);
  EXPECT_EQ(sequencer.sendString(QStringLiteral("stop midi")), kMciOk);
  // Stop does not release the alias; only close does, as the next two lines show.
  EXPECT_EQ(sequencer.sendString(openCommand(path)), kMciDuplicateAlias) << "stop keeps it open";
  EXPECT_EQ(sequencer.sendString(QStringLiteral("close midi")), kMciOk);
  EXPECT_EQ(sequencer.sendString(openCommand(path)), kMciOk);
}

TEST(FluidSequencer, RefusesWhatItDoesNotKnow) {
  const MusicFolder folder;
  const QString path = folder.write(QStringLiteral("1.mid"), aTune());
  FluidSequencer sequencer(FluidSequencer::kGeneralMidiSoundFont, kNoAudio);
  // One sequencer takes every case in order. The keyword errors come before the successful open,
  // so they cannot be blamed on a taken alias, and the play cases come after it. "play music"
  // names an alias that was never opened. "PLAY MIDI" shows that both the command and the alias
  // match regardless of case.
  const std::pair<QString, int> cases[] = {
      {QStringLiteral("pause midi"), kMciUnrecognizedCommand},
      {QString(), kMciUnrecognizedCommand},
      {QStringLiteral("open sequencer!%1").arg(path), kMciUnrecognizedKeyword},
      {QStringLiteral("open sequencer!%1 alias").arg(path), kMciUnrecognizedKeyword},
      {QStringLiteral("open waveaudio!%1 alias midi").arg(path), kMciInvalidDeviceName},
      {QStringLiteral("open sequencer! alias midi"), kMciFileNotFound},
      {openCommand(path), kMciOk},
      {QStringLiteral("play midi from 0"), kMciUnrecognizedKeyword},
      {QStringLiteral("play music"), kMciInvalidDeviceName},
      {QStringLiteral("PLAY MIDI"), kMciOk},
  };
  for (const auto& [command, result] : cases) {
    EXPECT_EQ(sequencer.sendString(command), result) << command.toStdString();
  }
}

// Playing on a machine without a sound card (or without the SoundFont, or
// with the sound module missing) is silent and says nothing; ending the
// sequencer waits for nothing.
TEST(FluidSequencer, WithoutAnAudioDeviceTheMusicIsSilentAndQuiet) {
  const MusicFolder folder;
  const QString path = folder.write(QStringLiteral("1.mid"), aTune());
  // A tune written under the module's file name, so the module file exists but its contents are
  // not a module.
  const QString notAModule = folder.write(QStringLiteral("tessaline-sound.so"), aTune());
  struct Setup {
    QString font;
    QStringList drivers;
    // Setups that name no module use the one beside the program.
    QString module = soundModuleFile();
  };
  // Each setup changes one thing: no drivers, an unknown driver, a missing SoundFont, the real
  // drivers, a missing module, or a file that is not a module.
  const Setup setups[] = {
      {FluidSequencer::kGeneralMidiSoundFont, kNoAudio},
      {FluidSequencer::kGeneralMidiSoundFont, {QStringLiteral("no-such-driver")}},
      {QStringLiteral("/no/such/font.sf2"), FluidSequencer::kAudioDrivers},
      // On a headless machine every audio device fails to open.
      {FluidSequencer::kGeneralMidiSoundFont, FluidSequencer::kAudioDrivers},
      {FluidSequencer::kGeneralMidiSoundFont, FluidSequencer::kAudioDrivers,
       folder.path(QStringLiteral("no-such-module.so"))},
      {FluidSequencer::kGeneralMidiSoundFont, FluidSequencer::kAudioDrivers, notAModule},
  };
  for (const Setup& setup : setups) {
    SCOPED_TRACE(
        (setup.font + u' ' + setup.drivers.join(u',') + u' ' + setup.module).toStdString());
    ConsoleCapture console;
    {
      FluidSequencer sequencer(setup.font, setup.drivers, setup.module);
      // Reopening after a close and playing again covers a second start on the same sequencer;
      // that last play is still running when the sequencer is destroyed.
      for (const QString& command :
           {openCommand(path), QStringLiteral("play midi"), QStringLiteral("stop midi"),
            QStringLiteral("close midi"), openCommand(path), QStringLiteral("play midi")}) {
        EXPECT_EQ(sequencer.sendString(command), kMciOk) << command.toStdString();
      }
    }
    // Checked after the sequencer's block has ended, so messages printed during destruction count
    // too.
    EXPECT_EQ(console.text(), QString());
  }
}

// The module the build puts beside the program is ours and offers both players.
TEST(SoundModule, TheModuleBesideTheProgramLoads) {
  const SoundModule* module = loadSoundModule(soundModuleFile());
  ASSERT_NE(module, nullptr);
  // Both factory pointers must be set; a module that offered only one player would fail here.
  EXPECT_NE(module->makeWaveOutput, nullptr);
  EXPECT_NE(module->makeMidiSynth, nullptr);
}

}  // namespace
}  // namespace tess::platform
