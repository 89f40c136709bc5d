#include "platform/sound_module.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

#include "platform/desktop.h"

namespace tess::platform {

QString soundModuleFile() { return programFolder() + QStringLiteral("/tessaline-sound.so"); }

namespace {

// Only a regular file of whoever owns the program is loaded: opening a FIFO
// would wait forever, and another user's file is not ours to run.
bool trustedModule(const QString& file) {
  struct stat module {};
  struct stat program {};
  return ::stat(QFile::encodeName(file).constData(), &module) == 0 && S_ISREG(module.st_mode) &&
         ::stat(QFile::encodeName(QCoreApplication::applicationFilePath()).constData(), &program) ==
             0 &&
         module.st_uid == program.st_uid;
}

}  // namespace

const SoundModule* loadSoundModule(const QString& file) {
  if (!trustedModule(file)) return nullptr;
  // An absolute path, so that no library search path is consulted. The
  // library is never unloaded: made objects run code from it until the end.
  QLibrary library(file);
  const auto entry = reinterpret_cast<SoundModuleEntry>(library.resolve(kSoundModuleEntry));
  return entry ? entry() : nullptr;
}

}  // namespace tess::platform
