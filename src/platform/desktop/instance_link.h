#pragma once
// Stands in for the previous-instance flag and for finding, restoring and
// raising a top-level window by its exact title. The first instance of a user
// listens on a local socket; a later one learns from it that it is not alone
// and asks it about its windows.

#include <QString>
#include <memory>

#include "platform/services.h"

class QLocalServer;

namespace tess::platform {

class InstanceLink final : public WindowFinder {
 public:
  // `name` identifies the program; the socket is private to the user.
  explicit InstanceLink(const QString& name);
  ~InstanceLink() override;

  bool previousInstance() const override { return previous_; }
  quintptr findWindow(const QString& title) override;
  void restoreAndRaise(quintptr handle) override;

 private:
  QString ask(const QByteArray& request);
  void serve();

  QString socketName_;
  bool previous_ = false;
  std::unique_ptr<QLocalServer> server_;
};

}  // namespace tess::platform
