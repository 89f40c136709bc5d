#include "shell/sounds.h"

#include <QCursor>
#include <QPixmap>

#include "platform/random.h"
#include "ui/controls.h"

namespace tess::shell {

QString ClickSound(const platform::Services& services) {
  return services.programFolder + QStringLiteral("/music/9.wav");
}

void PlayWave(const platform::Services& services, const QString& path) {
  services.wave->play(path);
}

void PlayBackgroundMusic(const platform::Services& services) {
  StopBackgroundMusic(services);
  services.random->reseed();
  const int n = services.random->oneToN(7);
  const QString file = services.programFolder + QStringLiteral("/music/%1.mid").arg(n);
  // The path is quoted so that blanks in the program's folder do no harm.
  const int opened =
      services.midi->sendString(QStringLiteral("open sequencer!\"%1\" alias midi").arg(file));
  if (opened != 0) {
    services.messages->show(QStringLiteral("抱歉，请检查音频文件是否存在！"));
  }
  services.midi->sendString(QStringLiteral("play midi"));
}

void StopBackgroundMusic(const platform::Services& services) {
  services.midi->sendString(QStringLiteral("stop midi"));
  services.midi->sendString(QStringLiteral("close midi"));
}

BackgroundMusicToggle::BackgroundMusicToggle(const platform::Services& services, ui::Label* toggle,
                                             ui::Label* change)
    : QObject(toggle), services_(services), toggle_(toggle), change_(change) {
  const QCursor arrow(QPixmap(QStringLiteral(":/art/cursor/yellow_arrow.png")), 2, 2);
  for (ui::Label* label : {toggle, change}) {
    label->setTransparent();
    label->setCursor(arrow);
  }
  connect(toggle, &ui::Label::clicked, this, &BackgroundMusicToggle::onToggleClick);
  connect(change, &ui::Label::clicked, this, &BackgroundMusicToggle::onChangeClick);
}

void BackgroundMusicToggle::onToggleClick() {
  if (toggle_->caption() == kPlayCaption) {
    PlayBackgroundMusic(services_);
    toggle_->setCaption(kStopCaption);
    change_->show();
  } else {
    StopBackgroundMusic(services_);
    toggle_->setCaption(kPlayCaption);
    change_->hide();
  }
}

void BackgroundMusicToggle::onChangeClick() { PlayBackgroundMusic(services_); }

}  // namespace tess::shell
