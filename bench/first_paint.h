#pragma once
// Ends the process as soon as a window titled `title` has painted for the
// first time, so that a whole-command timer measures start to first paint.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

class QuitOnFirstPaint final : public QObject {
 public:
  explicit QuitOnFirstPaint(QString title) : title_(std::move(title)) {}

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(object);
      if (widget && widget->window()->windowTitle() == title_) QCoreApplication::exit(0);
    }
    return false;
  }

 private:
  QString title_;
};
