#include "platform/midi_sequencer.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace tess::platform {
namespace {

// A tune is a few kilobytes; anything this big is no tune of ours.
constexpr qint64 kMaxTuneSize = 4 * 1024 * 1024;

qint64 bigEndian(const QByteArray& bytes, qint64 at, int count) {
  qint64 value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The synthesiser and the sound system would otherwise talk on the console,
// for instance about the missing sound card of a headless machine.
void silenceAudioLibraries() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
      fluid_set_log_function(level, nullptr, nullptr);
    snd_lib_error_set_handler(ignoreAlsaError);
  });
}

}  // namespace

bool isStandardMidiFile(const QByteArray& bytes) {
  const qint64 size = bytes.size();
  if (size < 14 || !bytes.startsWith("MThd")) return false;
  const qint64 headerSize = bigEndian(bytes, 4, 4);
  if (headerSize < 6 || headerSize > size - 8) return false;
  const qint64 format = bigEndian(bytes, 8, 2);
  const qint64 tracks = bigEndian(bytes, 10, 2);
  const qint64 division = bigEndian(bytes, 12, 2);
  // The synthesiser plays formats 0 and 1 with ticks per quarter note only.
  if (format > 1 || tracks == 0 || (format == 0 && tracks != 1)) return false;
  if (division == 0 || (division & 0x8000) != 0) return false;
  qint64 at = 8 + headerSize;
  for (qint64 found = 0; found < tracks;) {
    if (size - at < 8) return false;
    const qint64 chunkSize = bigEndian(bytes, at + 4, 4);
    if (chunkSize > size - at - 8) return false;
    if (bytes.mid(at, 4) == "MTrk") ++found;
    at += 8 + chunkSize;
  }
  return true;
}

// The synthesiser on its own thread. The caller only posts "play this tune"
// and "stop"; the thread loads the SoundFont once and opens an audio device
// for each tune, which it closes again when the tune is stopped. Every job
// begins by stopping what plays, so only the newest job waiting matters: a
// burst of clicks plays the last tune chosen and nothing before it.
class FluidSequencer::Synth {
 public:
  Synth(const QString& soundFont, const QStringList& audioDrivers)
      : soundFont_(soundFont.toStdString()),
        audioDrivers_(toStd(audioDrivers)),
        thread_([this] { run(); }) {}

  // The job still waiting runs before the thread ends.
  ~Synth() {
    {
      const std::lock_guard lock(mutex_);
      quitting_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  void play(const QByteArray& tune) { post(tune); }
  void stop() { post(QByteArray()); }

 private:
  static std::vector<std::string> toStd(const QStringList& names) {
    std::vector<std::string> out;
    for (const QString& name : names) out.push_back(name.toStdString());
    return out;
  }

  // A tune to play, or an empty one to stop.
  void post(const QByteArray& tune) {
    {
      const std::lock_guard lock(mutex_);
      next_ = tune;
    }
    wake_.notify_one();
  }

  void run() {
    for (;;) {
      QByteArray tune;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return quitting_ || next_; });
        if (!next_) break;
        tune = *std::exchange(next_, std::nullopt);
      }
      if (tune.isEmpty())
        halt();
      else
        start(tune);
    }
    halt();
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
  }

  bool prepare() {
    if (!settings_) {
      settings_ = new_fluid_settings();
      if (!settings_) return false;
      fluid_settings_setnum(settings_, "synth.gain", 0.6);
      // Only the instruments a tune asks for are read from the large SoundFont.
      fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
      synth_ = new_fluid_synth(settings_);
      if (synth_) soundFontId_ = fluid_synth_sfload(synth_, soundFont_.c_str(), 1);
    }
    return synth_ && soundFontId_ != FLUID_FAILED;
  }

  void start(const QByteArray& tune) {
    halt();
    if (!prepare()) return;
    player_ = new_fluid_player(synth_);
    if (!player_) return;
    tune_ = tune;  // kept for as long as the player may read it
    // The player is ready before the audio device starts pulling sound from it.
    if (fluid_player_add_mem(player_, tune_.constData(), tune_.size()) != FLUID_OK ||
        fluid_player_play(player_) != FLUID_OK || !openAudio()) {
      halt();
    }
  }

  bool openAudio() {
    for (const std::string& name : audioDrivers_) {
      if (fluid_settings_setstr(settings_, "audio.driver", name.c_str()) != FLUID_OK) continue;
      driver_ = new_fluid_audio_driver(settings_, synth_);
      if (driver_) return true;
    }
    return false;
  }

  void halt() {
    // The audio thread goes first, so that nothing plays the player we delete.
    if (driver_) delete_fluid_audio_driver(driver_);
    driver_ = nullptr;
    if (player_) delete_fluid_player(player_);
    player_ = nullptr;
    tune_.clear();
    if (synth_) fluid_synth_system_reset(synth_);
  }

  // Only the synthesiser's thread touches these.
  std::string soundFont_;
  std::vector<std::string> audioDrivers_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  int soundFontId_ = FLUID_FAILED;
  fluid_player_t* player_ = nullptr;
  fluid_audio_driver_t* driver_ = nullptr;
  QByteArray tune_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<QByteArray> next_;
  bool quitting_ = false;
  std::thread thread_;  // last, so that it starts after everything above
};

FluidSequencer::FluidSequencer(QString soundFont, QStringList audioDrivers)
    : soundFont_(std::move(soundFont)), audioDrivers_(std::move(audioDrivers)) {
  silenceAudioLibraries();
}

FluidSequencer::~FluidSequencer() = default;

int FluidSequencer::sendString(const QString& command) {
  static const QRegularExpression blank(QStringLiteral("\\s+"));
  const QString text = command.trimmed();
  const QString verb = text.section(blank, 0, 0).toLower();
  const QString arguments = text.mid(verb.size()).trimmed();
  if (verb == QLatin1String("open")) return open(arguments);
  if (verb != QLatin1String("play") && verb != QLatin1String("stop") &&
      verb != QLatin1String("close")) {
    return kMciUnrecognizedCommand;
  }
  if (arguments.contains(blank)) return kMciUnrecognizedKeyword;
  if (alias_.isEmpty() || arguments.compare(alias_, Qt::CaseInsensitive) != 0) {
    return kMciInvalidDeviceName;
  }
  if (verb == QLatin1String("play")) {
    // Once started, the tune plays to its end; another play does not restart it.
    if (!started_) {
      if (!synth_) synth_ = std::make_unique<Synth>(soundFont_, audioDrivers_);
      synth_->play(tune_);
      started_ = true;
    }
    return kMciOk;
  }
  if (started_) synth_->stop();
  started_ = false;
  if (verb == QLatin1String("close")) {
    alias_.clear();
    tune_.clear();
  }
  return kMciOk;
}

int FluidSequencer::open(const QString& arguments) {
  static const QString kType = QStringLiteral("sequencer!");
  static const QString kAlias = QStringLiteral(" alias ");
  // The alias is the last word; the file is everything between it and the
  // device type, so that blanks in the file's path need no quotes.
  const auto at = arguments.lastIndexOf(kAlias, -1, Qt::CaseInsensitive);
  if (at < 0) return kMciUnrecognizedKeyword;
  const QString alias = arguments.mid(at + kAlias.size()).trimmed();
  if (alias.isEmpty() || alias.contains(QRegularExpression(QStringLiteral("\\s")))) {
    return kMciUnrecognizedKeyword;
  }
  const QString device = arguments.left(at).trimmed();
  if (!device.startsWith(kType, Qt::CaseInsensitive)) return kMciInvalidDeviceName;
  QString path = device.mid(kType.size());
  if (path.size() >= 2 && path.startsWith(u'"') && path.endsWith(u'"')) {
    path = path.mid(1, path.size() - 2);
  }
  // One device at a time, as the music needs.
  if (!alias_.isEmpty()) return kMciDuplicateAlias;

  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists()) return kMciFileNotFound;
  QFile file(path);
  if (!info.isFile() || info.size() > kMaxTuneSize || !file.open(QIODevice::ReadOnly)) {
    return kMciInvalidFile;
  }
  const QByteArray tune = file.read(kMaxTuneSize);
  if (!isStandardMidiFile(tune)) return kMciInvalidFile;
  alias_ = alias;
  tune_ = tune;
  started_ = false;
  return kMciOk;
}

}  // namespace tess::platform
