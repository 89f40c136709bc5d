#pragma once
// The in-process word processor wired into FakeServices, with a viewer that
// records what it was asked to show.

#include <QStringList>
#include <functional>
#include <utility>

#include "fakes.h"
#include "office/document_viewer.h"
#include "office/office_services.h"
#include "office/word_session.h"

namespace tess::testing {

class RecordingViewer final : public office::DocumentViewer {
 public:
  bool available() const override { return present; }
  void open(const QString& path, std::function<void()> notShown) override {
    if (!starts) return notShown();
    opened << path;
  }
  bool present = true;
  bool starts = true;  // false: no program shows the documents
  QStringList opened;
};

// Link tess_office to use it.
struct FakeOffice {
  FakeOffice(FakeServices& fakes, const QString& documentFolder)
      : word(fakes.clipboard, viewer, documentFolder) {}
  // Documents written into the folder that `findFolder` names at each one.
  FakeOffice(FakeServices& fakes, std::function<QString()> findFolder)
      : word(fakes.clipboard, viewer, std::move(findFolder)) {}
  RecordingViewer viewer;
  office::EngineWordFactory word;
  office::OfficeServices services{word, viewer};
};

}  // namespace tess::testing
