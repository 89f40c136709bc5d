// The program under a file-size limit smaller than a paper: the paper cannot
// be written, and that must fail as on a full disk.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

#include "office/document_viewer.h"

namespace tess {
namespace {

TEST(FileSizeLimit, APaperPastTheLimitIsReportedLeavesNoFileAndTheProgramRunsOn) {
  QTemporaryDir temp;
  const QString runtime = temp.filePath(QStringLiteral("run"));
  ASSERT_TRUE(QDir().mkdir(runtime));
  ASSERT_TRUE(QFile::setPermissions(
      runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  // Temporary files go under the test's own folder, so the search below finds any paper left
  // there.
  env.insert(QStringLiteral("TMPDIR"), temp.path());
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
  program.setProcessEnvironment(env);
  // The modifier runs in the child before the program starts, so only the child gets the
  // 20000-byte soft limit; the hard limit read by getrlimit is kept.
  program.setChildProcessModifier([] {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 20000;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  });
  program.start(QStringLiteral(TESS_SCRIPTED_PAPER), {});
  ASSERT_TRUE(program.waitForStarted(10000));
  // A run past 60 seconds is killed and reaped before failing, so no process outlives the test.
  if (!program.waitForFinished(60000)) {
    program.kill();
    program.waitForFinished();
    FAIL() << "the program did not end";
  }
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by a signal";
  EXPECT_EQ(program.exitCode(), 0);
  // The reported box, then "running", shows the failed write was caught and the program went on.
  EXPECT_EQ(QString::fromUtf8(program.readAllStandardOutput()),
            QStringLiteral("box: ") + office::kDocumentNotWritten + QStringLiteral("\nrunning\n"));
  // Subfolders are searched too, since a paper may be written anywhere under the temporary folder.
  QStringList documents;
  for (QDirIterator it(temp.path(), {QStringLiteral("*.docx")}, QDir::Files,
                       QDirIterator::Subdirectories);
       it.hasNext();)
    documents << it.next();
  EXPECT_EQ(documents, QStringList()) << "no part of the paper is left";
}

}  // namespace
}  // namespace tess
