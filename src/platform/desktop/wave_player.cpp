#include "platform/desktop/wave_player.h"

#include <QFile>
#include <QFileInfo>

namespace tess::platform {
namespace {

// Checked here so that a bad file never reaches the decoder, which would
// complain about it on the console.
bool looksLikeWave(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(12);
  return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

}  // namespace

QtWavePlayer::QtWavePlayer(QString soundModule) : soundModule_(std::move(soundModule)) {}
QtWavePlayer::~QtWavePlayer() = default;

void QtWavePlayer::play(const QString& path) {
  if (!looksLikeWave(path)) {
    if (output_) output_->stop();
    return;
  }
  if (!output_) {
    // Without the module the sound is silent, as without a sound card.
    const SoundModule* module = loadSoundModule(soundModule_);
    if (!module) return;
    output_.reset(module->makeWaveOutput());
  }
  output_->play(path);
}

}  // namespace tess::platform
