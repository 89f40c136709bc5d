#include "platform/clock.h"

namespace tess::platform {

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

}  // namespace tess::platform
