#pragma once
// The MIDI sequencer, driven by multimedia command strings:
//   open sequencer!<file> alias <name>   (the file may be in double quotes)
//   play <name>   stop <name>   close <name>
// Commands are answered at once on the calling thread; FluidSynth, from the
// sound module, runs on a thread of its own, so loading the SoundFont or an
// audio device that does not answer never holds up the caller. Without an
// audio device or the module the music is silent and nothing is reported.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/desktop/sound_module.h"
#include "platform/services.h"

namespace tess::platform {

// The error numbers of the multimedia command interface.
enum MciError : int {
  kMciOk = 0,
  kMciUnrecognizedKeyword = 259,
  kMciUnrecognizedCommand = 261,
  kMciInvalidDeviceName = 263,
  kMciFileNotFound = 275,
  kMciDuplicateAlias = 289,
  kMciInvalidFile = 296,
};

// True when `bytes` is a Standard MIDI File of format 0 or 1 with
// metrical timing whose chunks all lie within the file.
bool isStandardMidiFile(const QByteArray& bytes);

class FluidSequencer final : public MidiSequencer {
 public:
  static inline const QString kGeneralMidiSoundFont =
      QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2");
  // Tried in this order; PulseAudio also reaches a PipeWire desktop.
  static inline const QStringList kAudioDrivers = {QStringLiteral("pulseaudio"),
                                                   QStringLiteral("alsa")};

  explicit FluidSequencer(QString soundFont = kGeneralMidiSoundFont,
                          QStringList audioDrivers = kAudioDrivers,
                          QString soundModule = soundModuleFile());
  ~FluidSequencer() override;

  int sendString(const QString& command) override;

 private:
  int open(const QString& arguments);

  QString alias_;    // empty while nothing is open
  QByteArray tune_;  // the open file's contents
  bool started_ = false;
  QString soundFont_;
  QStringList audioDrivers_;
  QString soundModule_;
  std::unique_ptr<MidiSynth> synth_;  // made at the first play
};

}  // namespace tess::platform
