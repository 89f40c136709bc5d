#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace tess::app {

bool installQtChineseTranslation(QCoreApplication& app, const QString& folder) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QDir(folder).filePath(kQtChineseTranslation)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

}  // namespace tess::app
