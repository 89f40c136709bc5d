// Folders of this user alone, the single-instance link that lives in one, and
// the files the program would load or write there.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <vector>

#include "office/document_viewer.h"
#include "office_fakes.h"
#include "platform/desktop/instance_link.h"
#include "platform/desktop/sound_module.h"
#include "platform/private_folder.h"

namespace tess::platform {
namespace {

// Sets an environment variable for one test and puts it back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QByteArray& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    value.isNull() ? qunsetenv(name) : qputenv(name, value);
  }
  ~ScopedEnv() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

// A temporary folder with no runtime folder, as on a machine without a
// session manager: everything falls back to the temporary folder.
struct NoRuntimeFolder : ::testing::Test {
  QTemporaryDir temp;
  ScopedEnv tmpdir{"TMPDIR", temp.path().toLocal8Bit()};
  ScopedEnv runtime{"XDG_RUNTIME_DIR", QByteArray()};
  QString own() const { return userPrivateFolder(); }
};

TEST_F(NoRuntimeFolder, TheUsersOwnFolderIsMadePrivateAndHoldsSocketAndDocumentsApart) {
  EXPECT_EQ(own(), temp.path() + QStringLiteral("/tessaline-") + QString::number(getuid()));
  InstanceLink first(QStringLiteral("tessaline"));
  EXPECT_FALSE(first.previousInstance());
  InstanceLink second(QStringLiteral("tessaline"));
  EXPECT_TRUE(second.previousInstance()) << "the first copy listens in the private folder";
  const auto written = office::writeNewDocument(office::defaultDocumentFolder(), "docx");
  ASSERT_TRUE(written) << "the documents share the folder without colliding";
  EXPECT_TRUE(written->startsWith(own() + QLatin1Char('/')));
  struct stat st {};
  ASSERT_EQ(::lstat(QFile::encodeName(own()).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// Ways the named folder may stand there without being ours alone.
enum class Taken { ByAnotherUser, OpenToAll, AsALink };

struct TakenCase {
  const char* name;
  Taken taken;
};

void PrintTo(const TakenCase& c, std::ostream* os) { *os << c.name; }

class TakenFolder : public NoRuntimeFolder, public ::testing::WithParamInterface<TakenCase> {
 protected:
  void take() {
    const QByteArray path = QFile::encodeName(own());
    switch (GetParam().taken) {
      case Taken::ByAnotherUser:
        ASSERT_TRUE(QDir().mkdir(own()));
        ASSERT_EQ(::chown(path.constData(), 4242, 4242), 0);
        ASSERT_EQ(::chmod(path.constData(), 0777), 0);
        return;
      case Taken::OpenToAll:
        ASSERT_TRUE(QDir().mkdir(own()));
        ASSERT_EQ(::chmod(path.constData(), 0777), 0);
        return;
      case Taken::AsALink:
        ASSERT_TRUE(QDir().mkdir(temp.filePath(QStringLiteral("elsewhere"))));
        ASSERT_TRUE(QFile::link(temp.filePath(QStringLiteral("elsewhere")), own()));
        return;
    }
  }
};

TEST_P(TakenFolder, AFreshFolderOfOurOwnHoldsSocketAndDocumentsAndLaterCopiesFindIt) {
  if (GetParam().taken == Taken::ByAnotherUser && getuid() != 0) {
    GTEST_SKIP() << "needs root to play the other user";
  }
  take();
  EXPECT_FALSE(ensurePrivateFolder(own()));
  const QString fallback = privateTempFolder();
  ASSERT_FALSE(fallback.isEmpty()) << "the documents and the single-instance rule go on";
  EXPECT_NE(fallback, own());
  EXPECT_TRUE(fallback.startsWith(own() + QLatin1Char('-')));
  EXPECT_TRUE(ensurePrivateFolder(fallback));
  EXPECT_EQ(privateRuntimeFolder(), fallback);
  EXPECT_EQ(office::defaultDocumentFolder(), fallback) << "a later copy finds the same folder";

  InstanceLink first(QStringLiteral("tessaline"));
  EXPECT_FALSE(first.previousInstance());
  InstanceLink second(QStringLiteral("tessaline"));
  EXPECT_TRUE(second.previousInstance()) << "both copies meet in the folder of ours";
  const auto written = office::writeNewDocument(office::defaultDocumentFolder(), "docx");
  ASSERT_TRUE(written);
  EXPECT_TRUE(written->startsWith(fallback + QLatin1Char('/')));
  EXPECT_EQ(
      QDir(own()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System),
      QStringList())
      << "nothing goes into the folder that is not ours";
}

INSTANTIATE_TEST_SUITE_P(, TakenFolder,
                         ::testing::Values(TakenCase{"ByAnotherUser", Taken::ByAnotherUser},
                                           TakenCase{"OpenToAll", Taken::OpenToAll},
                                           TakenCase{"AsALink", Taken::AsALink}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoRuntimeFolder, EveryFolderOnTheWayMustBeSafe) {
  const QString open = temp.filePath(QStringLiteral("open"));
  ASSERT_TRUE(QDir().mkdir(open));
  ::chmod(QFile::encodeName(open).constData(), 0777);  // writable by all, not sticky
  EXPECT_FALSE(ensurePrivateFolder(open + QStringLiteral("/mine")));
  ::chmod(QFile::encodeName(open).constData(), 01777);
  EXPECT_TRUE(ensurePrivateFolder(open + QStringLiteral("/mine")));
  const QString link = temp.filePath(QStringLiteral("link"));
  ASSERT_TRUE(QFile::link(open + QStringLiteral("/mine"), link));
  EXPECT_FALSE(ensurePrivateFolder(link)) << "a link is not a folder of ours";
}

TEST_F(NoRuntimeFolder, AnythingLeftAtTheSocketPathIsReplaced) {
  ASSERT_TRUE(ensurePrivateFolder(own()));
  const QString socket = own() + QStringLiteral("/tessaline.socket");
  for (const bool directory : {true, false}) {
    SCOPED_TRACE(directory ? "a directory" : "a plain file");
    if (directory) {
      ASSERT_TRUE(QDir().mkpath(socket + QStringLiteral("/inner")));
    } else {
      QFile file(socket);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    InstanceLink first(QStringLiteral("tessaline"));
    InstanceLink second(QStringLiteral("tessaline"));
    EXPECT_TRUE(second.previousInstance()) << "a second copy would open a second window";
  }
}

TEST(InstanceLink, APeerThatNeverEndsItsAnswerCannotHoldAStart) {
  QTemporaryDir runtime;
  ScopedEnv env{"XDG_RUNTIME_DIR", runtime.path().toLocal8Bit()};
  const QString path = runtime.filePath(QStringLiteral("tessaline.socket"));
  // A peer that accepts, then sends one byte every 100 ms and no line end.
  QProcess peer;
  peer.start(QStringLiteral("python3"), {QStringLiteral("-c"),
                                         QStringLiteral("import socket,sys,time\n"
                                                        "s=socket.socket(socket.AF_UNIX)\n"
                                                        "s.bind(sys.argv[1]); s.listen(4)\n"
                                                        "print('ready', flush=True)\n"
                                                        "while True:\n"
                                                        "  c,_=s.accept()\n"
                                                        "  for i in range(600):\n"
                                                        "    try: c.send(b'1'); time.sleep(0.1)\n"
                                                        "    except OSError: break\n"),
                                         path});
  // Generous: a busy machine may take a while to start Python.
  ASSERT_TRUE(peer.waitForReadyRead(60000)) << peer.readAllStandardError().toStdString();
  InstanceLink link(QStringLiteral("tessaline"));
  ASSERT_TRUE(link.previousInstance());
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(link.findWindow(QStringLiteral("Tessaline")), 0u);
  EXPECT_LT(clock.elapsed(), 20000) << "the answer has one deadline, not one per byte";
  peer.kill();
  peer.waitForFinished();
}

// A first copy that is stopped: it listens but takes no connection, and
// later starts have filled its backlog.
TEST(InstanceLink, AFullBacklogIsALiveCopyNotADeadOne) {
  QTemporaryDir runtime;
  ScopedEnv env{"XDG_RUNTIME_DIR", runtime.path().toLocal8Bit()};
  const QByteArray path = QFile::encodeName(runtime.filePath(QStringLiteral("tessaline.socket")));
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
  const auto* named = reinterpret_cast<const sockaddr*>(&address);
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(::bind(listening, named, sizeof address), 0);
  ASSERT_EQ(::listen(listening, 0), 0);
  std::vector<int> waiting;
  for (;;) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    waiting.push_back(fd);
    if (::connect(fd, named, sizeof address) != 0) break;
    ASSERT_LT(waiting.size(), 1000u);
  }
  ASSERT_EQ(errno, EAGAIN) << "the backlog is full";
  struct stat before {};
  ASSERT_EQ(::lstat(path.constData(), &before), 0);

  InstanceLink link(QStringLiteral("tessaline"));
  EXPECT_TRUE(link.previousInstance());
  struct stat after {};
  ASSERT_EQ(::lstat(path.constData(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the live copy's socket stays";
  for (const int fd : waiting) ::close(fd);
  ::close(listening);
}

TEST(UserTempFolder, OnlyAnExistingAbsoluteFolderOtherThanTheRoot) {
  QTemporaryDir temp;
  const struct {
    QByteArray tmpdir;
    QString expected;
  } cases[] = {{temp.path().toLocal8Bit(), temp.path()},
               {"/no/such/folder", QStringLiteral("/tmp")},
               {"relative", QStringLiteral("/tmp")},
               {"/", QStringLiteral("/tmp")},
               {"", QStringLiteral("/tmp")},
               {QByteArray(), QStringLiteral("/tmp")}};
  for (const auto& c : cases) {
    ScopedEnv env{"TMPDIR", c.tmpdir};
    EXPECT_EQ(userTempFolder(), c.expected) << c.tmpdir.toStdString();
  }
}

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
  const auto written = office::writeNewDocument(folder, QByteArray(100000, 'x'));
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
void showADocument(office::EngineWordFactory& word) {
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

// A temporary folder full at the start, or otherwise of no use, and then
// freed: the next document finds its folder.
TEST_F(NoRuntimeFolder, TheDocumentFolderIsWorkedOutAgainWhileItIsMissing) {
  const QByteArray path = QFile::encodeName(temp.path());
  // Writable by all and not sticky: no folder of ours can be made there.
  ASSERT_EQ(::chmod(path.constData(), 0777), 0);
  testing::FakeServices fakes;
  testing::RecordingViewer viewer;
  office::EngineWordFactory word(fakes.clipboard, viewer, office::defaultDocumentFolder);
  int told = 0;
  word.setWriteFailed([&] { ++told; });
  showADocument(word);
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(viewer.opened.isEmpty());
  ASSERT_EQ(::chmod(path.constData(), 0700), 0);
  showADocument(word);
  EXPECT_EQ(told, 1);
  ASSERT_EQ(viewer.opened.size(), 1);
  EXPECT_TRUE(viewer.opened[0].startsWith(own() + QLatin1Char('/')));
}

TEST(SoundModule, OnlyARegularFileOfTheProgramsOwnerIsLoaded) {
  QTemporaryDir temp;
  const QString fifo = temp.filePath(QStringLiteral("tessaline-sound.so"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  EXPECT_EQ(loadSoundModule(fifo), nullptr) << "opening a FIFO would wait for ever";
  if (getuid() != 0) return;
  const QString copy = temp.filePath(QStringLiteral("other.so"));
  ASSERT_TRUE(QFile::copy(soundModuleFile(), copy));
  ASSERT_NE(loadSoundModule(copy), nullptr) << "a copy of our own module loads";
  const QString foreign = temp.filePath(QStringLiteral("foreign.so"));
  ASSERT_TRUE(QFile::copy(soundModuleFile(), foreign));
  ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 4242, 4242), 0);
  EXPECT_EQ(loadSoundModule(foreign), nullptr);
}

}  // namespace
}  // namespace tess::platform
