#include "platform/program_folder.h"

#include <QCoreApplication>

namespace tess::platform {

QString programFolder() { return QCoreApplication::applicationDirPath(); }

}  // namespace tess::platform
