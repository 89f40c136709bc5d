#pragma once
// The wave player: checks the file, then plays it through the sound module.

#include <memory>

#include "platform/desktop/sound_module.h"
#include "platform/services.h"

namespace tess::platform {

class QtWavePlayer final : public WavePlayer {
 public:
  explicit QtWavePlayer(QString soundModule = soundModuleFile());
  ~QtWavePlayer() override;

  // Returns at once; the sound plays on in the background. A file that is
  // missing or is no RIFF/WAVE file only stops the sound that was playing.
  void play(const QString& path) override;

 private:
  QString soundModule_;
  std::unique_ptr<WaveOutput> output_;  // made at the first good file
};

}  // namespace tess::platform
