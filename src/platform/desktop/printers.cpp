/*
 * Counts the printers that Qt print support can find on this system.
 */
#include "platform/desktop/printers.h"

#include <QPrinterInfo>

namespace tess::platform {

int SystemPrinters::count() const {
  return static_cast<int>(QPrinterInfo::availablePrinterNames().size());
}

}  // namespace tess::platform
