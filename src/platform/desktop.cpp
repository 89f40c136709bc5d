#include "platform/desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMessageBox>
#include <chrono>

namespace tess::platform {

void QtMessageBoxes::show(const QString& text, MessageIcon icon, const QString& title) {
  QMessageBox box;
  switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
  }
  box.setWindowTitle(title.isEmpty() ? kDefaultMessageTitle : title);
  box.setText(text);
  box.setStandardButtons(QMessageBox::Ok);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
  box.exec();
}

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

qint64 SystemClock::msecsSinceEpoch() const {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
}

void SystemClipboard::clear() { QGuiApplication::clipboard()->clear(); }

void SystemClipboard::setImage(const QImage& image) {
  QGuiApplication::clipboard()->setImage(image);
}

QImage SystemClipboard::image() const { return QGuiApplication::clipboard()->image(); }

QString programFolder() { return QCoreApplication::applicationDirPath(); }

}  // namespace tess::platform
