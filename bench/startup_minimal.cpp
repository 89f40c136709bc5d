#include <QApplication>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QuitOnFirstPaint quit(QStringLiteral("Minimal"));
  app.installEventFilter(&quit);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  window.setFixedSize(800, 588);
  window.show();
  return QApplication::exec();
}
