#include "office/document_viewer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <utility>
#include <vector>

#include "platform/private_folder.h"

namespace tess::office {

namespace {

const QString kDocxMime =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document");
constexpr int kQueryTimeoutMs = 3000;
constexpr int kMaxNameTries = 100000;

// Asks xdg-mime which desktop entry the desktop opens .docx files with.
void askForTheDefault(QProcess& query) {
  query.start(QStringLiteral("xdg-mime"),
              {QStringLiteral("query"), QStringLiteral("default"), kDocxMime});
}

// Whether xdg-mime's answer names a desktop entry that exists.
bool namesAnInstalledApplication(const QByteArray& answer) {
  const QString desktopFile = QString::fromLocal8Bit(answer).trimmed();
  if (desktopFile.isEmpty() || desktopFile.contains(QLatin1Char('/'))) return false;
  return !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopFile).isEmpty();
}

bool hasXdgMime() { return !QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty(); }

// The same, waited for: the probe answers at once.
bool hasDefaultApplication() {
  if (!hasXdgMime()) return false;
  QProcess query;
  askForTheDefault(query);
  if (!query.waitForFinished(kQueryTimeoutMs)) {
    query.kill();
    query.waitForFinished(kQueryTimeoutMs);
    return false;
  }
  return namesAnInstalledApplication(query.readAllStandardOutput());
}

// A LibreOffice on the PATH that can open a window: a build without a user
// interface only converts, and the student would see nothing.
QString officeOnPath() {
  for (const char* name : {"soffice", "libreoffice", "lowriter"}) {
    const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (found.isEmpty()) continue;
    const QDir program = QFileInfo(QFileInfo(found).canonicalFilePath()).dir();
    if (!program.entryList({QStringLiteral("libvclplug_*.so")}, QDir::Files).isEmpty())
      return found;
  }
  return {};
}

// A program started to show a document, watched until it ends. It runs in a
// session of its own, so that neither the end of this program nor a signal
// to its terminal ends the student's word processor; and it is reaped when
// it ends, however late, so that no finished child lingers.
class StartedProgram final : public QObject {
 public:
  // `decided` runs once: shown or not, by the rule of kShownAfterMs.
  StartedProgram(pid_t pid, std::function<void(bool shown)> decided, QObject* parent)
      : QObject(parent), pid_(pid), decided_(std::move(decided)) {
    deadline_.setSingleShot(true);
    deadline_.setTimerType(Qt::PreciseTimer);  // a coarse one may end 5% early
    connect(&deadline_, &QTimer::timeout, this, [this] { decide(true); });
    deadline_.start(DesktopDocumentViewer::kShownAfterMs);
    // By the system call: glibc's own wrapper is younger than some machines.
    pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
    if (pidfd_ >= 0) {
      // Readable once the program has ended.
      ended_ = new QSocketNotifier(pidfd_, QSocketNotifier::Read, this);
      connect(ended_, &QSocketNotifier::activated, this, &StartedProgram::reap);
    } else {
      // A kernel without process descriptors: asked at a steady pace.
      connect(&poll_, &QTimer::timeout, this, &StartedProgram::reap);
      poll_.start(kPollMs);
    }
  }
  ~StartedProgram() override {
    delete ended_;
    if (pidfd_ >= 0) ::close(pidfd_);
  }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  // The program with its arguments, started with this program's environment
  // and without its input; 0 when it cannot be started.
  static pid_t spawn(const QStringList& command) {
    std::vector<QByteArray> args;
    for (const QString& a : command) args.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    // What this program ignores (a pipe closed, a file past its size limit)
    // is no business of the word processor's.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    pid_t pid = 0;
    const int failed = ::posix_spawn(&pid, argv[0], &files, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    return failed ? 0 : pid;
  }

 private:
  static constexpr int kPollMs = 250;

  void decide(bool shown) {
    if (!decided_) return;
    deadline_.stop();
    // Taken first: what it runs may start the next program.
    const auto decided = std::exchange(decided_, nullptr);
    decided(shown);
  }

  void reap() {
    int status = 0;
    const pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == 0) return;  // still running
    // A program that cannot be waited for gives no sign of failure.
    decide(r < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
    if (ended_) ended_->setEnabled(false);
    poll_.stop();
    deleteLater();
  }

  pid_t pid_;
  int pidfd_ = -1;
  QSocketNotifier* ended_ = nullptr;
  QTimer poll_;
  QTimer deadline_;
  std::function<void(bool)> decided_;
};

}  // namespace

// One document on its way through the programs that may show it.
struct DesktopDocumentViewer::Attempt {
  QString file;
  std::vector<QStringList> ways;
  std::size_t next = 0;
  std::function<void()> notShown;
};

bool DesktopDocumentViewer::available() const {
  return !officeOnPath().isEmpty() || hasDefaultApplication();
}

void DesktopDocumentViewer::open(const QString& path, std::function<void()> notShown) {
  auto attempt = std::make_shared<Attempt>();
  attempt->file = QFileInfo(path).absoluteFilePath();
  attempt->notShown = std::move(notShown);
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty() || !hasXdgMime()) return startWays(attempt, {});
  // Not waited for: the form goes on while the desktop is asked.
  auto* query = new QProcess(&started_);
  const auto answered = [this, attempt, query, opener](bool hasDefault) {
    query->deleteLater();
    startWays(attempt, hasDefault ? opener : QString());
  };
  QObject::connect(query, &QProcess::finished, &started_,
                   [query, answered](int, QProcess::ExitStatus status) {
                     answered(status == QProcess::NormalExit &&
                              namesAnInstalledApplication(query->readAllStandardOutput()));
                   });
  QObject::connect(query, &QProcess::errorOccurred, &started_,
                   [answered](QProcess::ProcessError error) {
                     if (error == QProcess::FailedToStart) answered(false);
                   });
  // Killed, it finishes as crashed.
  QTimer::singleShot(kQueryTimeoutMs, query, [query] { query->kill(); });
  askForTheDefault(*query);
}

void DesktopDocumentViewer::startWays(const std::shared_ptr<Attempt>& attempt,
                                      const QString& opener) {
  if (!opener.isEmpty()) attempt->ways.push_back({opener, attempt->file});
  if (const QString office = officeOnPath(); !office.isEmpty())
    attempt->ways.push_back({office, attempt->file});
  startNext(attempt);
}

void DesktopDocumentViewer::startNext(const std::shared_ptr<Attempt>& attempt) {
  while (attempt->next < attempt->ways.size()) {
    const pid_t pid = StartedProgram::spawn(attempt->ways[attempt->next++]);
    if (pid == 0) continue;
    new StartedProgram(
        pid,
        [this, attempt](bool shown) {
          if (!shown) startNext(attempt);
        },
        &started_);
    return;
  }
  // From the event loop: the caller's loop over its documents has moved on.
  if (attempt->notShown) QTimer::singleShot(0, &started_, attempt->notShown);
}

QString defaultDocumentFolder() { return platform::privateTempFolder(); }

std::optional<QString> writeNewDocument(const QString& folder, const QByteArray& bytes) {
  if (!platform::ensurePrivateFolder(folder)) return std::nullopt;
  for (int n = 1; n <= kMaxNameTries; ++n) {
    QFile file(folder + QStringLiteral("/文档%1.docx").arg(n));
    if (file.exists()) continue;
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      if (file.exists()) continue;  // taken meanwhile
      return std::nullopt;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
      // Our own partial file, never shown. Removed by name: QFile refuses
      // to remove a file whose last write failed.
      ::unlink(QFile::encodeName(file.fileName()).constData());
      return std::nullopt;
    }
    return file.fileName();
  }
  return std::nullopt;
}

}  // namespace tess::office
