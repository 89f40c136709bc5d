#pragma once
// The audio libraries (Qt Multimedia, FluidSynth and everything they pull in)
// live in a module of their own beside the executable, loaded at the first
// sound, so that starting the program does not pay for loading them.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tess::platform {

// Plays a checked RIFF/WAVE file; a new play cuts off the last.
class WaveOutput {
 public:
  virtual ~WaveOutput() = default;
  virtual void play(const QString& waveFile) = 0;
  virtual void stop() = 0;
};

// Plays a checked Standard MIDI File once, from memory.
class MidiSynth {
 public:
  virtual ~MidiSynth() = default;
  virtual void play(const QByteArray& tune) = 0;
  virtual void stop() = 0;
};

// What the module offers. Made objects belong to the caller.
struct SoundModule {
  WaveOutput* (*makeWaveOutput)();
  MidiSynth* (*makeMidiSynth)(const QString& soundFont, const QStringList& audioDrivers);
};

// The C symbol through which the module hands out its SoundModule.
inline constexpr char kSoundModuleEntry[] = "tess_sound_module";
using SoundModuleEntry = const SoundModule* (*)();

// The module's file beside the executable.
QString soundModuleFile();

// The module in `file`, loaded once and kept for the rest of the run;
// nullptr when it is missing, cut short or is not our module. Says nothing
// either way.
const SoundModule* loadSoundModule(const QString& file);

}  // namespace tess::platform
