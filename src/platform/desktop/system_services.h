#pragma once
// The real platform services, owned in one place for the program and the
// benchmarks that run its forms.

#include <QString>

#include "platform/clock.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/midi_sequencer.h"
#include "platform/desktop/printers.h"
#include "platform/desktop/wave_player.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/timer.h"

namespace tess::platform {

class SystemServices {
 public:
  // The message boxes are the caller's: the program shows them, a benchmark
  // prints them.
  SystemServices(MessageBoxes& messages, QString programFolder)
      : services_(messages, wave_, midi_, clock_, random_, clipboard_, timers_, printers_,
                  std::move(programFolder)) {}
  SystemServices(const SystemServices&) = delete;
  SystemServices& operator=(const SystemServices&) = delete;

  const Services& services() const { return services_; }

 private:
  SystemClock clock_;
  Random random_{clock_};
  SystemClipboard clipboard_;
  QtWavePlayer wave_;
  FluidSequencer midi_;
  QtTimerFactory timers_;
  SystemPrinters printers_;
  Services services_;
};

}  // namespace tess::platform
