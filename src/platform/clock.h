#pragma once
// The system clock behind the clock service.

#include "platform/services.h"

namespace tess::platform {

class SystemClock final : public Clock {
 public:
  QDateTime now() const override;
};

}  // namespace tess::platform
