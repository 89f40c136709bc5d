#include "platform/private_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>

namespace tess::platform {
namespace {

bool ownedSafely(const struct stat& st) {
  const bool owner = st.st_uid == 0 || st.st_uid == ::getuid();
  const bool othersWrite = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
  return S_ISDIR(st.st_mode) && owner && (!othersWrite || (st.st_mode & S_ISVTX));
}

// Every folder from the root down to `folder`'s parent.
bool ancestorsSafe(const QString& folder) {
  QString path = QFileInfo(folder).absolutePath();
  for (;;) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !ownedSafely(st)) return false;
    if (path == QLatin1String("/")) return true;
    path = QFileInfo(path).absolutePath();
  }
}

// An advisory lock on a folder, held while it lives. Anybody may hold it on
// the temporary folder, so it is waited for a short while only.
class FolderLock {
 public:
  explicit FolderLock(const QString& folder)
      : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    const QDeadlineTimer deadline(kLockWaitMs);
    while (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0 && !deadline.hasExpired()) {
      QThread::msleep(10);
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  static constexpr int kLockWaitMs = 2000;
  int fd_;
};

// The first private folder of ours beside the named one, else a new one.
// Copies that start together choose one after the other.
QString sharedFallbackFolder() {
  const QString temp = userTempFolder();
  const QString prefix = QStringLiteral("tessaline-%1-").arg(::getuid());
  const FolderLock choosing(temp);
  const QStringList names = QDir(temp).entryList({prefix + QStringLiteral("??????")},
                                                 QDir::Dirs | QDir::Hidden, QDir::Name);
  for (const QString& name : names) {
    const QString folder = temp + QLatin1Char('/') + name;
    if (ensurePrivateFolder(folder)) return folder;
  }
  if (!ancestorsSafe(temp + QLatin1Char('/') + prefix)) return {};
  QByteArray pattern =
      QFile::encodeName(temp + QLatin1Char('/') + prefix + QStringLiteral("XXXXXX"));
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return QFile::decodeName(pattern);
}

}  // namespace

QString userTempFolder() {
  const QString tmp = qEnvironmentVariable("TMPDIR");
  const QFileInfo info(tmp);
  if (!tmp.isEmpty() && info.isAbsolute() && info.isDir()) {
    const QString clean = QDir::cleanPath(tmp);
    if (clean != QLatin1String("/")) return clean;
  }
  return QStringLiteral("/tmp");
}

bool ensurePrivateFolder(const QString& folder) {
  if (folder.isEmpty() || !QFileInfo(folder).isAbsolute() || !ancestorsSafe(folder)) return false;
  const QByteArray path = QFile::encodeName(folder);
  if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  if (::lstat(path.constData(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

QString userPrivateFolder() {
  return userTempFolder() + QStringLiteral("/tessaline-") + QString::number(::getuid());
}

QString privateTempFolder() {
  const QString named = userPrivateFolder();
  return ensurePrivateFolder(named) ? named : sharedFallbackFolder();
}

QString privateRuntimeFolder() {
  const QString runtime = QDir::cleanPath(qEnvironmentVariable("XDG_RUNTIME_DIR"));
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && QFileInfo::exists(runtime) &&
      ensurePrivateFolder(runtime)) {
    return runtime;
  }
  return privateTempFolder();
}

}  // namespace tess::platform
