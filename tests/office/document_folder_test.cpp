// The documents shown, written into a folder of this user alone.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>

#include "office/document_viewer.h"
#include "office_fakes.h"
#include "platform/private_folder.h"
#include "private_folders.h"

namespace tess::office {
namespace {

using testing::FolderToTake;
using testing::NoRuntimeFolder;
using testing::TakenFolder;

TEST_F(NoRuntimeFolder, TheDocumentsGoIntoTheUsersOwnFolder) {
  const auto written = writeNewDocument(defaultDocumentFolder(), "docx");
  ASSERT_TRUE(written);
  EXPECT_TRUE(written->startsWith(own() + QLatin1Char('/')));
}

TEST_P(TakenFolder, TheDocumentsGoIntoTheFolderOfOursThatLaterCopiesFind) {
  const QString fallback = platform::privateTempFolder();
  ASSERT_FALSE(fallback.isEmpty());
  EXPECT_EQ(defaultDocumentFolder(), fallback) << "a later copy finds the same folder";
  const auto written = writeNewDocument(defaultDocumentFolder(), "docx");
  ASSERT_TRUE(written);
  EXPECT_TRUE(written->startsWith(fallback + QLatin1Char('/')));
  EXPECT_EQ(entries(own()), QStringList()) << "nothing goes into the folder that is not ours";
}

INSTANTIATE_TEST_SUITE_P(, TakenFolder, ::testing::ValuesIn(testing::kTakenCases),
                         testing::takenCaseName);

TEST(WriteNewDocument, AWriteThatFailsLeavesNoFileBehind) {
  QTemporaryDir temp;
  const QString folder = temp.filePath(QStringLiteral("docs"));
  // A file size limit stands in for a full disk.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 100;
  ::setrlimit(RLIMIT_FSIZE, &small);
  const auto written = writeNewDocument(folder, QByteArray(100000, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList());
}

TEST(WriteNewDocument, TheStudentIsToldWhenAShownDocumentCannotBeWritten) {
  QTemporaryDir temp;
  const QString notAFolder = temp.filePath(QStringLiteral("docs"));
  QFile(notAFolder).open(QIODevice::WriteOnly);
  testing::FakeServices fakes;
  testing::FakeOffice office(fakes, notAFolder);
  int told = 0;
  office.word.setWriteFailed([&] { ++told; });
  auto word = office.word.start();
  word->setVisible(true);
  word->Documents().Add();
  word->Selection().TypeText(QStringLiteral("报告"));
  QCoreApplication::processEvents();
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(office.viewer.opened.isEmpty());
}

// A visible document of a new session, shown as the writing handler ends.
void showADocument(EngineWordFactory& word) {
  auto session = word.start();
  session->setVisible(true);
  session->Documents().Add();
  session->Selection().TypeText(QStringLiteral("报告"));
  QCoreApplication::processEvents();
}

TEST(WriteNewDocument, AViewerThatCannotStartIsReportedAndTheDocumentKept) {
  QTemporaryDir temp;
  testing::FakeServices fakes;
  testing::FakeOffice office(fakes, temp.filePath(QStringLiteral("docs")));
  office.viewer.starts = false;
  int told = 0;
  office.word.setOpenFailed([&] { ++told; });
  showADocument(office.word);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(QDir(temp.filePath(QStringLiteral("docs"))).entryList(QDir::Files),
            QStringList{QStringLiteral("文档1.docx")});
}

// The documents shown, into the folder found anew at each one, and the
// write failures reported.
struct RealFolderOffice {
  RealFolderOffice() {
    office.word.setWriteFailed([this] { ++told; });
  }
  testing::FakeServices fakes;
  testing::FakeOffice office{fakes, defaultDocumentFolder};
  int told = 0;
};

// A temporary folder full at the start, or otherwise of no use, and then
// freed: the next document finds its folder.
TEST_F(NoRuntimeFolder, TheDocumentFolderIsWorkedOutAgainWhileItIsMissing) {
  const QByteArray path = QFile::encodeName(temp.path());
  // Writable by all and not sticky: no folder of ours can be made there.
  ASSERT_EQ(::chmod(path.constData(), 0777), 0);
  RealFolderOffice real;
  showADocument(real.office.word);
  EXPECT_EQ(real.told, 1);
  EXPECT_TRUE(real.office.viewer.opened.isEmpty());
  ASSERT_EQ(::chmod(path.constData(), 0700), 0);
  showADocument(real.office.word);
  EXPECT_EQ(real.told, 1);
  ASSERT_EQ(real.office.viewer.opened.size(), 1);
  EXPECT_TRUE(real.office.viewer.opened[0].startsWith(own() + QLatin1Char('/')));
}

// The folder spoiled after a document was written there: like a deleted one,
// it is no reason to fail every later document.
using TakenAfterADocument = FolderToTake;

TEST_P(TakenAfterADocument, TheNextDocumentsGoIntoAFreshFolderOfOurs) {
  RealFolderOffice real;
  showADocument(real.office.word);
  ASSERT_EQ(real.office.viewer.opened, QStringList{own() + QStringLiteral("/文档1.docx")});
  take();
  showADocument(real.office.word);
  showADocument(real.office.word);
  EXPECT_EQ(real.told, 0);
  ASSERT_EQ(real.office.viewer.opened.size(), 3);
  const QString fresh = QFileInfo(real.office.viewer.opened[1]).path();
  EXPECT_TRUE(fresh.startsWith(own() + QLatin1Char('-'))) << fresh.toStdString();
  EXPECT_TRUE(platform::ensurePrivateFolder(fresh));
  EXPECT_EQ(entries(fresh),
            (QStringList{QStringLiteral("文档1.docx"), QStringLiteral("文档2.docx")}))
      << "both later documents are written there";
  EXPECT_EQ(platform::privateTempFolder(), fresh) << "where a later copy looks too";
}

INSTANTIATE_TEST_SUITE_P(, TakenAfterADocument, ::testing::ValuesIn(testing::kTakenCases),
                         testing::takenCaseName);

}  // namespace
}  // namespace tess::office
