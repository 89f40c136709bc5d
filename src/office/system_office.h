#pragma once
// The real word processor, owned in one place for the program and the
// benchmarks that run its forms: the engine's sessions, and the boxes that
// tell the student when a document cannot be written or shown.

#include <QString>
#include <functional>

#include "office/office_services.h"
#include "office/word_session.h"

namespace tess::platform {
struct Services;
}

namespace tess::office {

class SystemOffice {
 public:
  // The viewer is the caller's: the program hands the documents to the
  // desktop, a benchmark records them. They are written into the folder that
  // `documentFolder` names (EngineWordFactory).
  SystemOffice(const platform::Services& services, DocumentViewer& viewer,
               std::function<QString()> documentFolder);
  SystemOffice(const SystemOffice&) = delete;
  SystemOffice& operator=(const SystemOffice&) = delete;

  const OfficeServices& services() const { return services_; }

 private:
  EngineWordFactory word_;
  OfficeServices services_;
};

}  // namespace tess::office
