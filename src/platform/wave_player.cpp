#include "platform/wave_player.h"

#include <QAudioDevice>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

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

QtWavePlayer::QtWavePlayer() = default;
QtWavePlayer::~QtWavePlayer() = default;

void QtWavePlayer::play(const QString& path) {
  if (effect_) effect_->stop();
  if (!looksLikeWave(path)) return;
  // Without a sound card there is nothing to play on.
  const QAudioDevice output = QMediaDevices::defaultAudioOutput();
  if (output.isNull()) return;
  // Made at the first sound, so that a run that plays none opens no audio;
  // it follows the student to other speakers.
  if (!effect_) effect_ = std::make_unique<QSoundEffect>(output);
  if (effect_->audioDevice() != output) effect_->setAudioDevice(output);
  const QUrl source = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
  if (effect_->source() != source) effect_->setSource(source);
  effect_->play();
}

}  // namespace tess::platform
