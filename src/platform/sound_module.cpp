#include "platform/sound_module.h"

#include <QLibrary>

#include "platform/desktop.h"

namespace tess::platform {

QString soundModuleFile() { return programFolder() + QStringLiteral("/tessaline-sound.so"); }

const SoundModule* loadSoundModule(const QString& file) {
  // An absolute path, so that no library search path is consulted. The
  // library is never unloaded: made objects run code from it until the end.
  QLibrary library(file);
  const auto entry = reinterpret_cast<SoundModuleEntry>(library.resolve(kSoundModuleEntry));
  return entry ? entry() : nullptr;
}

}  // namespace tess::platform
