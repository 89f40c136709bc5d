// The single-instance link, listening in a folder of this user alone.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>
#include <vector>

#include "platform/desktop/instance_link.h"
#include "platform/private_folder.h"
#include "private_folders.h"

namespace tess::platform {
namespace {

using testing::NoRuntimeFolder;
using testing::ScopedEnv;
using testing::TakenFolder;

// A second link with the same name finds the first through a socket in the user's own folder.
TEST_F(NoRuntimeFolder, TheFirstCopyListensInTheUsersOwnFolder) {
  InstanceLink first(QStringLiteral("tessaline"));
  EXPECT_FALSE(first.previousInstance());
  InstanceLink second(QStringLiteral("tessaline"));
  EXPECT_TRUE(second.previousInstance()) << "the first copy listens in the private folder";
  EXPECT_TRUE(QFileInfo::exists(own() + QStringLiteral("/tessaline.socket")));
}

// In every taken-folder case both copies still find each other, and nothing is created in the
// folder that is not ours.
TEST_P(TakenFolder, BothCopiesMeetInTheFolderOfOurs) {
  InstanceLink first(QStringLiteral("tessaline"));
  EXPECT_FALSE(first.previousInstance());
  InstanceLink second(QStringLiteral("tessaline"));
  EXPECT_TRUE(second.previousInstance()) << "both copies meet in the folder of ours";
  EXPECT_EQ(entries(own()), QStringList()) << "nothing goes into the folder that is not ours";
}

// One instance per taken case, each named by takenCaseName.
INSTANTIATE_TEST_SUITE_P(, TakenFolder, ::testing::ValuesIn(testing::kTakenCases),
                         testing::takenCaseName);

// A directory with contents and then a plain file sit where the socket belongs; the first link
// must put its own socket there, or the second copy would see no previous instance.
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

// A peer that trickles bytes without a line end must not keep findWindow waiting; it returns 0
// within one overall deadline.
TEST(InstanceLink, APeerThatNeverEndsItsAnswerCannotHoldAStart) {
  QTemporaryDir runtime;
  ScopedEnv env{"XDG_RUNTIME_DIR", runtime.path().toLocal8Bit()};
  const QString path = runtime.filePath(QStringLiteral("tessaline.socket"));
  // A peer that accepts, then sends one byte every 100 ms and no line end.
  QProcess peer;
  // The peer binds the socket path, prints ready so waitForReadyRead can return, and feeds each
  // connection one byte every 100 ms for up to a minute.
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
  // The peer is listening at the path, so it counts as a previous instance.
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
  // A backlog of zero lets only a few connections queue; none is ever accepted.
  ASSERT_EQ(::listen(listening, 0), 0);
  std::vector<int> waiting;
  // Non-blocking connects are queued until the kernel refuses one with EAGAIN; the failing
  // descriptor is kept too, so every one is closed at the end, and the cap stops an endless loop.
  for (;;) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    waiting.push_back(fd);
    if (::connect(fd, named, sizeof address) != 0) break;
    ASSERT_LT(waiting.size(), 1000u);
  }
  ASSERT_EQ(errno, EAGAIN) << "the backlog is full";
  // The socket's inode, taken before the link starts, shows whether the link removed and rebound
  // the path.
  struct stat before {};
  ASSERT_EQ(::lstat(path.constData(), &before), 0);

  InstanceLink link(QStringLiteral("tessaline"));
  EXPECT_TRUE(link.previousInstance());
  struct stat after {};
  ASSERT_EQ(::lstat(path.constData(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the live copy's socket stays";
  // Closed only after the checks, so the backlog stays full while the link runs.
  for (const int fd : waiting) ::close(fd);
  ::close(listening);
}

}  // namespace
}  // namespace tess::platform
