// Two real processes: this test is the first instance, the program binary the second.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/desktop/instance_link.h"
#include "shell_fixture.h"

namespace tess::shell {
namespace {

struct SingleInstance : ::testing::Test {
  SingleInstance() {
    // A private runtime folder keeps the test away from a real running copy.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  }

  // Starts the program and lets this instance answer it until it ends.
  int runSecondCopy() {
    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(TESSALINE_BINARY), {});
    EXPECT_TRUE(second.waitForStarted(10000));
    QElapsedTimer timer;
    timer.start();
    while (second.state() != QProcess::NotRunning && timer.elapsed() < 30000) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
      second.waitForFinished(20);
    }
    if (second.state() != QProcess::NotRunning) {
      second.kill();
      second.waitForFinished();
      ADD_FAILURE() << "the second copy did not end";
      return -1;
    }
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    return second.exitCode();
  }

  QTemporaryDir runtime;
};

TEST_F(SingleInstance, ASecondCopyRaisesTheFirstMenuAndEndsSilently) {
  platform::InstanceLink link(QStringLiteral("tessaline"));
  ASSERT_FALSE(link.previousInstance());
  testing::FakeServices fakes;
  ui::FormHost host([](int) {});
  Navigator navigator(fakes.services);
  MainMenu menu(host, fakes.services, navigator, link);
  navigator.setMenu(&menu);
  menu.show();
  QWidget* w = menu.window();
  ASSERT_EQ(w->windowTitle(), ProductTitle);
  w->setWindowState(Qt::WindowMinimized);

  EXPECT_EQ(runSecondCopy(), 0);
  EXPECT_FALSE(w->windowState() & Qt::WindowMinimized) << "the first menu was not restored";
  EXPECT_TRUE(w->isVisible());
  menu.unload();
}

TEST_F(SingleInstance, AFirstCopyShowingAnotherFormStaysAsItIs) {
  platform::InstanceLink link(QStringLiteral("tessaline"));
  testing::FakeServices fakes;
  ui::FormHost host([](int) {});
  Navigator navigator(fakes.services);
  MainMenu menu(host, fakes.services, navigator, link);
  InfoForm info(host, fakes.services, navigator);
  navigator.setMenu(&menu);
  navigator.setForm(Destination::Information, &info);
  menu.show();
  navigator.OpenFromMainMenu(Destination::Information);
  QWidget* w = info.window();
  w->setWindowState(Qt::WindowMinimized);

  // The menu's window has gone from the screen but is not yet deleted, as
  // while a box shown by the new form's load still waits for its answer.
  EXPECT_EQ(runSecondCopy(), 0);
  EXPECT_TRUE(w->windowState() & Qt::WindowMinimized) << "the other form was brought forward";
  EXPECT_FALSE(menu.isLoaded());
  for (QWidget* top : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(top->isVisible() && top != w)
        << "a window came back: " << top->windowTitle().toStdString();
  }
  info.unload();
  menu.unload();
}

// A window found while shown and gone from the screen before the raise, as
// when the student leaves the menu in between, stays gone.
TEST_F(SingleInstance, AWindowHiddenSinceItWasFoundIsNotRaised) {
  platform::InstanceLink link(QStringLiteral("tessaline"));
  QWidget window;
  window.setWindowTitle(ProductTitle);
  window.show();
  const quintptr found = link.findWindow(ProductTitle);
  ASSERT_EQ(found, reinterpret_cast<quintptr>(&window));
  window.hide();
  EXPECT_EQ(link.findWindow(ProductTitle), 0u);
  link.restoreAndRaise(found);
  EXPECT_FALSE(window.isVisible());
}

// Copies started all at once, with none running before: one stays, the
// others find it and end.
TEST_F(SingleInstance, OfCopiesStartedTogetherExactlyOneStays) {
  constexpr int kCopies = 8;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  std::vector<std::unique_ptr<QProcess>> copies;
  for (int i = 0; i < kCopies; ++i) {
    copies.push_back(std::make_unique<QProcess>());
    copies.back()->setProcessEnvironment(env);
    copies.back()->setProcessChannelMode(QProcess::ForwardedChannels);
    copies.back()->start(QStringLiteral(TESSALINE_BINARY), {});
  }
  const auto ended = [&] {
    return std::count_if(copies.begin(), copies.end(),
                         [](const auto& p) { return p->state() == QProcess::NotRunning; });
  };
  QElapsedTimer timer;
  timer.start();
  while (ended() < kCopies - 1 && timer.elapsed() < 30000) {
    for (auto& p : copies) p->waitForFinished(10);
  }
  EXPECT_EQ(ended(), kCopies - 1);
  for (auto& p : copies) {
    if (p->state() == QProcess::NotRunning) {
      EXPECT_EQ(p->exitCode(), 0);
    } else {
      p->kill();
      p->waitForFinished();
    }
  }
}

TEST_F(SingleInstance, AStaleSocketOfAKilledCopyDoesNotStopTheNextStart) {
  // A socket file that nobody listens on, as a killed instance leaves it.
  const QByteArray path =
      (runtime.path() + QStringLiteral("/tessaline-%1").arg(getuid())).toLocal8Bit();
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);
  ASSERT_TRUE(QFileInfo::exists(QString::fromLocal8Bit(path)));

  platform::InstanceLink link(QStringLiteral("tessaline"));
  EXPECT_FALSE(link.previousInstance());
  platform::InstanceLink second(QStringLiteral("tessaline"));
  EXPECT_TRUE(second.previousInstance()) << "the new instance does not listen";
}

}  // namespace
}  // namespace tess::shell
