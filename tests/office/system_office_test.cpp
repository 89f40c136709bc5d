// The real word processor as the program and the benchmarks own it: its
// troubles are told through the platform's message boxes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <type_traits>

#include "office/document_viewer.h"
#include "office/system_office.h"
#include "office_fakes.h"

namespace tess::office {
namespace {

// Made whole and fixed when made: no member can be pointed elsewhere.
static_assert(!std::is_default_constructible_v<OfficeServices>);
// The default-construct check forces every OfficeServices to be given its members, and the const
// checks mean word and viewer cannot be repointed after construction.
static_assert(std::is_const_v<decltype(OfficeServices::word)> &&
              std::is_const_v<decltype(OfficeServices::viewer)>);

// The viewer must come back as the very object the caller passed, compared by address, and the
// word member must start an engine rather than return null.
TEST(SystemOffice, ServesItsEngineAndTheCallersViewer) {
  QTemporaryDir temp;
  testing::FakeServices fakes;
  testing::RecordingViewer viewer;
  SystemOffice office(fakes.services, viewer,
                      [&] { return temp.filePath(QStringLiteral("docs")); });
  EXPECT_EQ(office.services().viewer, &viewer);
  EXPECT_NE(office.services().word->start(), nullptr);
}

// Each case sets up one failure and expects exactly one message box with that text, icon and
// title. Every iteration builds its own folder, fakes and office, so one case's messages cannot
// show up in the next.
TEST(SystemOffice, TellsTheStudentWhyAShownDocumentFailed) {
  struct Case {
    const char* what;
    bool folderIsAFile;
    bool viewerStarts;
    testing::ShownMessage box;
  };
  const Case cases[] = {
      {"the document cannot be written",
       true,
       true,
       {kDocumentNotWritten, platform::MessageIcon::Information, platform::kDefaultMessageTitle}},
      {"the viewer does not start",
       false,
       false,
       {QStringLiteral("抱歉，您还未正确安装OFFICE，请检查！"), platform::MessageIcon::Critical,
        QStringLiteral("特别提醒")}},
  };
  for (const Case& c : cases) {
    QTemporaryDir temp;
    const QString docs = temp.filePath(QStringLiteral("docs"));
    // A file at the docs path blocks a folder from being made there, so writing the document
    // fails.
    if (c.folderIsAFile) QFile(docs).open(QIODevice::WriteOnly);
    testing::FakeServices fakes;
    testing::RecordingViewer viewer;
    viewer.starts = c.viewerStarts;
    SystemOffice office(fakes.services, viewer, [&] { return docs; });
    auto word = office.services().word->start();
    word->setVisible(true);
    word->Documents().Add();
    word->Selection().TypeText(QStringLiteral("报告"));
    // Pending events run before the check, so a message raised through the event loop is counted
    // too.
    QCoreApplication::processEvents();
    // The whole list must equal the one expected box, so any extra message also fails the case.
    EXPECT_EQ(fakes.messages.shown, std::vector{c.box}) << c.what;
  }
}

}  // namespace
}  // namespace tess::office
