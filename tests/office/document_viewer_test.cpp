// The real document viewer on a desktop of the test's own: whether a
// document reached a program that shows it is told by how that program ends.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "docx/docx.h"
#include "fake_desktop.h"
#include "fakes.h"
#include "office/document_viewer.h"
#include "office/word_session.h"
#include "print_qt.h"

namespace tess::office {
namespace {

using testing::FakeDesktop;

// A real .docx, so that xdg-mime finds its type as on the student's desktop.
QString writeDocument(const QTemporaryDir& dir) {
  const QString path = dir.filePath(QStringLiteral("文档1.docx"));
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(*docx::writeDocx(docx::DocumentModel::blank()));
  return path;
}

// Waits until every program the viewer started for `programs` has run and
// been reaped by the viewer, and `told` has come, then lets anything more that
// was decided come out.
bool settled(const FakeDesktop& desktop, const QStringList& programs,
             const std::function<bool()>& told, int timeoutMs) {
  const bool done = QTest::qWaitFor(
      [&] {
        for (const QString& name : programs) {
          const pid_t pid = desktop.started(name.toLatin1().constData());
          if (pid == 0 || !FakeDesktop::state(pid).isEmpty()) return false;
        }
        return told();
      },
      timeoutMs);
  QTest::qWait(50);
  return done;
}

struct ViewerCase {
  const char* name;
  const char* opener;         // the desktop's default application; nullptr: none
  const char* wordProcessor;  // a LibreOffice with a window on the PATH; nullptr: none
  QStringList started;        // the programs given the document, in order
  int failures;
  const char* query = nullptr;  // xdg-mime; nullptr: the real one
};

const ViewerCase kViewerCases[] = {
    {"OpenerShows", "exit 0", "exit 0", {"opener"}, 0},
    {"OpenerFailsAtOnceWordProcessorShows", "exit 1", "exit 0", {"opener", "soffice"}, 0},
    {"OpenerKilledWordProcessorShows", "kill -KILL $$", "exit 0", {"opener", "soffice"}, 0},
    {"BothFail", "exit 1", "exit 2", {"opener", "soffice"}, 1},
    {"OpenerFailsNoWordProcessor", "exit 1", nullptr, {"opener"}, 1},
    {"NoOpenerWordProcessorShows", nullptr, "exit 0", {"soffice"}, 0},
    {"NoOpenerWordProcessorFails", nullptr, "exit 1", {"soffice"}, 1},
    {"NothingAtAll", nullptr, nullptr, {}, 1},
    // Still running when its time is up: shown, however it ends later. It is
    // reaped all the same when it ends.
    {"OpenerEndsBadlyAfterItsTime", "sleep 6; exit 1", "exit 0", {"opener"}, 0},
    {"WordProcessorEndsBadlyAfterItsTime", nullptr, "sleep 6; exit 1", {"soffice"}, 0},
    // A desktop that never says what its default is has none.
    {"QueryHangs", "exit 0", "exit 0", {"soffice"}, 0, "exec sleep 60"},
};

class ViewerCases : public ::testing::TestWithParam<ViewerCase> {};

TEST_P(ViewerCases, TryTheOpenerThenTheWordProcessorThenTellOnce) {
  const ViewerCase& c = GetParam();
  FakeDesktop desktop;
  if (c.opener) desktop.setOpener(c.opener);
  if (c.wordProcessor) desktop.setWordProcessor(c.wordProcessor);
  if (c.query) desktop.setQuery(c.query);
  QTemporaryDir docs;
  const QString document = writeDocument(docs);
  DesktopDocumentViewer viewer;
  int failures = 0;
  viewer.open(document, [&] { ++failures; });
  EXPECT_TRUE(settled(
      desktop, c.started, [&] { return failures >= c.failures; },
      3 * DesktopDocumentViewer::kShownAfterMs));
  QStringList expected;
  for (const QString& name : c.started) expected << name + QLatin1Char(' ') + document;
  EXPECT_EQ(desktop.log().filter(QRegularExpression(QStringLiteral("^(opener|soffice) "))),
            expected);
  EXPECT_EQ(failures, c.failures);
  EXPECT_TRUE(QFile::exists(document)) << "the document stays, shown or not";
}

INSTANTIATE_TEST_SUITE_P(, ViewerCases, ::testing::ValuesIn(kViewerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The student's word processor goes on when the program that started it has
// closed: the viewer, the session's factory and every handler are gone.
TEST(DesktopDocumentViewer, WhatItStartedOutlivesTheViewerAndItsOwner) {
  FakeDesktop desktop;
  desktop.setOpener("exec sleep 60");
  QTemporaryDir docs;
  testing::FakeServices fakes;
  int failures = 0;
  {
    DesktopDocumentViewer viewer;
    EngineWordFactory word(fakes.clipboard, viewer, docs.filePath(QStringLiteral("docs")));
    word.setOpenFailed([&] { ++failures; });
    auto session = word.start();
    session->setVisible(true);
    session->Documents().Add();
    session->Selection().TypeText(QStringLiteral("报告"));
    session.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop.started("opener") != 0; }, 10000));
  }
  QTest::qWait(100);
  const pid_t opener = desktop.started("opener");
  EXPECT_FALSE(FakeDesktop::state(opener).isEmpty()) << "ended with the viewer";
  EXPECT_NE(FakeDesktop::state(opener), "Z");
  // In a session of its own: the terminal's Ctrl+C or hang-up is not its.
  EXPECT_EQ(::getsid(opener), opener);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(QDir(docs.filePath(QStringLiteral("docs"))).entryList(QDir::Files),
            QStringList{QStringLiteral("文档1.docx")});
}

// A LibreOffice that only converts shows the student nothing: with no
// default application it is no way to show a document.
TEST(DesktopDocumentViewer, AWordProcessorWithoutAWindowDoesNotCount) {
  FakeDesktop desktop;
  const DesktopDocumentViewer viewer;
  EXPECT_FALSE(viewer.available());
  desktop.setWordProcessor("exit 0");
  EXPECT_TRUE(viewer.available());
}

}  // namespace
}  // namespace tess::office
