#pragma once
// The printers installed on the system, as the print system lists them.

namespace tess::platform {

int InstalledPrinterCount();

}  // namespace tess::platform
