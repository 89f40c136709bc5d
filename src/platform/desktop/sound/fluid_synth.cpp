#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/desktop/sound/outputs.h"

namespace tess::platform::sound {
namespace {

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

// The synthesiser on its own thread. The caller only posts "play this tune"
// and "stop"; the thread loads the SoundFont once and opens an audio device
// for each tune, which it closes again when the tune is stopped. Every job
// begins by stopping what plays, so only the newest job waiting matters: a
// burst of clicks plays the last tune chosen and nothing before it.
class FluidSynth final : public MidiSynth {
 public:
  FluidSynth(const QString& soundFont, const QStringList& audioDrivers)
      : soundFont_(soundFont.toStdString()),
        audioDrivers_(toStd(audioDrivers)),
        thread_([this] { run(); }) {}

  // The job still waiting runs before the thread ends.
  ~FluidSynth() override {
    {
      const std::lock_guard lock(mutex_);
      quitting_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  void play(const QByteArray& tune) override { post(tune); }
  void stop() override { post(QByteArray()); }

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

}  // namespace

std::unique_ptr<MidiSynth> makeFluidSynth(const QString& soundFont,
                                          const QStringList& audioDrivers) {
  silenceAudioLibraries();
  return std::make_unique<FluidSynth>(soundFont, audioDrivers);
}

}  // namespace tess::platform::sound
