#pragma once
// The wave player on Qt Multimedia.

#include <memory>

#include "platform/services.h"

class QSoundEffect;

namespace tess::platform {

class QtWavePlayer final : public WavePlayer {
 public:
  QtWavePlayer();
  ~QtWavePlayer() override;

  // Returns at once; the sound plays on in the background. A file that is
  // missing or is no RIFF/WAVE file only stops the sound that was playing.
  void play(const QString& path) override;

 private:
  std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace tess::platform
