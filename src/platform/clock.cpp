#include "platform/clock.h"

#include <chrono>

namespace tess::platform {

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

qint64 SystemClock::msecsSinceEpoch() const {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
}

}  // namespace tess::platform
