#pragma once
// The real desktop behind the platform services: Qt message boxes and the
// system clipboard.

#include "platform/services.h"

namespace tess::platform {

class QtMessageBoxes final : public MessageBoxes {
 public:
  void show(const QString& text, MessageIcon icon, const QString& title) override;
};

class SystemClipboard final : public Clipboard {
 public:
  void clear() override;
  void setImage(const QImage& image) override;
  QImage image() const override;
};

}  // namespace tess::platform
