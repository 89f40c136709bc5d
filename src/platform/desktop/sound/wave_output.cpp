#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "platform/desktop/sound/outputs.h"

namespace tess::platform::sound {
namespace {

class QtWaveOutput final : public WaveOutput {
 public:
  void play(const QString& waveFile) override {
    if (effect_) effect_->stop();
    // Without a sound card there is nothing to play on.
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) return;
    // Made at the first sound, so that a run that plays none opens no audio;
    // it follows the student to other speakers.
    if (!effect_) effect_ = std::make_unique<QSoundEffect>(output);
    if (effect_->audioDevice() != output) effect_->setAudioDevice(output);
    const QUrl source = QUrl::fromLocalFile(QFileInfo(waveFile).absoluteFilePath());
    if (effect_->source() != source) effect_->setSource(source);
    effect_->play();
  }

  void stop() override {
    if (effect_) effect_->stop();
  }

 private:
  std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace

std::unique_ptr<WaveOutput> makeQtWaveOutput() { return std::make_unique<QtWaveOutput>(); }

}  // namespace tess::platform::sound
