#pragma once
// The system clock behind the clock service.

#include "platform/services.h"

namespace tess::platform {

class SystemClock final : public Clock {
 public:
  QDateTime now() const override;
  // A read of the system clock through the vDSO, without the time zone.
  qint64 msecsSinceEpoch() const override;
};

}  // namespace tess::platform
