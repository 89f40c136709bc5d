#include "office/system_office.h"

#include <utility>

#include "office/document_viewer.h"
#include "office/office_probe.h"
#include "platform/services.h"

namespace tess::office {

SystemOffice::SystemOffice(const platform::Services& services, DocumentViewer& viewer,
                           std::function<QString()> documentFolder)
    : word_(*services.clipboard, viewer, std::move(documentFolder)), services_(word_, viewer) {
  word_.setWriteFailed([&services] {
    services.messages->show(kDocumentNotWritten, platform::MessageIcon::Information, QString());
  });
  // A word processor that cannot be started is as good as none.
  word_.setOpenFailed([&services] { OfficeMissingBox(services); });
}

}  // namespace tess::office
