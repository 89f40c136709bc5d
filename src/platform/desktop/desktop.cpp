#include "platform/desktop/desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>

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

void SystemClipboard::clear() { QGuiApplication::clipboard()->clear(); }

void SystemClipboard::setImage(const QImage& image) {
  QGuiApplication::clipboard()->setImage(image);
}

QImage SystemClipboard::image() const { return QGuiApplication::clipboard()->image(); }

}  // namespace tess::platform
