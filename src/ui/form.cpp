#include "ui/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "ui/twips.h"

namespace tess::ui {

// The window of a loaded form: its close box unloads the form.
class FormWindow final : public QWidget {
 public:
  explicit FormWindow(Form& form)
      : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                             Qt::CustomizeWindowHint),
        form_(form) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    // The form decides; its unload takes this window away.
    event->ignore();
    form_.unload();
  }

 private:
  Form& form_;
};

FormHost::FormHost(std::function<void(int)> quit) : quit_(std::move(quit)) {}

void FormHost::endProgram(int code) {
  if (ending_) return;
  ending_ = true;
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  quit_(code);
}

void FormHost::formUnloaded() {
  --loaded_;
  // The handler that unloaded the last form may still show another one; the
  // program ends only if none is loaded once that handler has run.
  if (loaded_ == 0) {
    QMetaObject::invokeMethod(
        &lifetime_,
        [this] {
          if (loaded_ == 0) endProgram(0);
        },
        Qt::QueuedConnection);
  }
}

Form::Form(FormHost& host, const platform::Services& services, QString name, QString caption,
           QSize clientTwips)
    : services_(services),
      host_(host),
      name_(std::move(name)),
      designCaption_(std::move(caption)),
      clientTwips_(clientTwips) {}

Form::~Form() { delete window_; }

void Form::load() {
  if (window_ || host_.ending()) return;
  auto* w = new FormWindow(*this);
  w->setObjectName(name_);
  w->setWindowTitle(designCaption_);
  w->setFixedSize(twipsSize(clientTwips_.width(), clientTwips_.height()));
  window_ = w;
  host_.formLoaded();
  createControls(w);
  onLoad();
}

void Form::show() {
  load();
  if (!window_ || host_.ending() || window_->isVisible()) return;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    window_->move(area.center() - QPoint(window_->width() / 2, window_->height() / 2));
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void Form::unload() {
  if (!window_ || unloading_) return;
  unloading_ = true;
  onUnload();
  QWidget* w = window_;
  destroyControls();
  window_ = nullptr;
  unloading_ = false;
  w->hide();
  // The window may be the one whose event is being handled right now.
  w->deleteLater();
  host_.formUnloaded();
}

QString Form::caption() const { return window_ ? window_->windowTitle() : designCaption_; }

void Form::setCaption(const QString& caption) {
  if (window_) window_->setWindowTitle(caption);
}

}  // namespace tess::ui
