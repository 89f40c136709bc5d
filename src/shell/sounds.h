#pragma once
// The click sound and the background music. The module keeps no state of its
// own: the music's only state is the sequencer device opened under "midi".

#include <QObject>
#include <QString>

#include "platform/services.h"

namespace tess::ui {
class Label;
}

namespace tess::shell {

// The full path of the click sound.
QString ClickSound(const platform::Services& services);

// Plays a WAV file asynchronously; nothing at all when it cannot be played.
void PlayWave(const platform::Services& services, const QString& path);

// Stops any music, then plays one of the seven tunes at random.
void PlayBackgroundMusic(const platform::Services& services);

// Stops and closes the music; harmless when none is open.
void StopBackgroundMusic(const platform::Services& services);

// A pair of labels that starts and stops the music and, while it plays,
// offers another tune. The toggle label's caption is the music's only record.
class BackgroundMusicToggle : public QObject {
  Q_OBJECT
 public:
  static inline const QString kPlayCaption = QStringLiteral("播放背景音乐");
  static inline const QString kStopCaption = QStringLiteral("关闭背景音乐");
  static inline const QString kChangeCaption = QStringLiteral("更换背景音乐");

  // Binds the two labels of a form; the pair lives as long as the labels.
  BackgroundMusicToggle(const platform::Services& services, ui::Label* toggle, ui::Label* change);

  void onToggleClick();
  void onChangeClick();

 private:
  const platform::Services& services_;
  ui::Label* toggle_;
  ui::Label* change_;
};

}  // namespace tess::shell
