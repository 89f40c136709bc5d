#pragma once

#include <QString>

namespace tess::platform {

// The folder of the running executable, without a trailing separator.
QString programFolder();

}  // namespace tess::platform
