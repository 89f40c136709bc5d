#pragma once
// The real desktop behind the platform services: Qt message boxes, the
// system clock and the system clipboard.

#include "platform/services.h"

namespace tess::platform {

class QtMessageBoxes final : public MessageBoxes {
 public:
  void show(const QString& text, MessageIcon icon, const QString& title) override;
};

class SystemClock final : public Clock {
 public:
  QDateTime now() const override;
  // A read of the system clock through the vDSO, without the time zone.
  qint64 msecsSinceEpoch() const override;
};

class SystemClipboard final : public Clipboard {
 public:
  void clear() override;
  void setImage(const QImage& image) override;
  QImage image() const override;
};

// The folder of the running executable, without a trailing separator.
QString programFolder();

}  // namespace tess::platform
