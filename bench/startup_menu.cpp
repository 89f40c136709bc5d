#include <QApplication>

#include "app/application.h"
#include "first_paint.h"

int main(int argc, char** argv) {
  QuitOnFirstPaint quit(QStringLiteral("Tessaline"));
  return tess::app::run(argc, argv, [&](QApplication& app) { app.installEventFilter(&quit); });
}
