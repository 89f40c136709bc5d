/*
 * Exports a C function returning a static table whose makers build the module's two players.
 */
#include "platform/desktop/sound/outputs.h"

namespace {

using namespace tess::platform;

const SoundModule kModule = {
    [] { return sound::makeQtWaveOutput().release(); },
    [](const QString& soundFont, const QStringList& audioDrivers) {
      // Released, so the caller owns it.
      return sound::makeFluidSynth(soundFont, audioDrivers).release();
    },
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const SoundModule* tess_sound_module() {
  return &kModule;
}
