/*
 * Declares makers for the module's wave output and MIDI synthesiser, each returning an object the
 * caller owns.
 */
#pragma once
// The module's two players.

#include <memory>

#include "platform/desktop/sound_module.h"

namespace tess::platform::sound {

std::unique_ptr<WaveOutput> makeQtWaveOutput();
std::unique_ptr<MidiSynth> makeFluidSynth(const QString& soundFont,
                                          const QStringList& audioDrivers);

}  // namespace tess::platform::sound
