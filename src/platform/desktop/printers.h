#pragma once
// The printers of the system, through Qt print support.

#include "platform/services.h"

namespace tess::platform {

class SystemPrinters final : public Printers {
 public:
  int count() const override;
};

}  // namespace tess::platform
