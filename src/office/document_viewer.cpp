#include "office/document_viewer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace tess::office {

namespace {

const QString kDocxMime = QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document");
constexpr int kQueryTimeoutMs = 3000;
constexpr int kMaxNameTries = 100000;

// The .desktop file the desktop names as default for .docx, if it exists.
bool hasDefaultApplication() {
  if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty()) return false;
  QProcess query;
  query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), kDocxMime});
  if (!query.waitForFinished(kQueryTimeoutMs)) {
    query.kill();
    query.waitForFinished(kQueryTimeoutMs);
    return false;
  }
  const QString desktopFile = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
  if (desktopFile.isEmpty() || desktopFile.contains(QLatin1Char('/'))) return false;
  return !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopFile).isEmpty();
}

QString officeOnPath() {
  for (const char* name : {"soffice", "libreoffice", "lowriter"}) {
    const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!found.isEmpty()) return found;
  }
  return {};
}

bool ensurePrivateFolder(const QString& folder) {
  const QByteArray path = QFile::encodeName(folder);
  if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  if (::lstat(path.constData(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

}  // namespace

bool DesktopDocumentViewer::available() const { return !officeOnPath().isEmpty() || hasDefaultApplication(); }

bool DesktopDocumentViewer::open(const QString& path) {
  if (hasDefaultApplication()) return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  const QString office = officeOnPath();
  return !office.isEmpty() && QProcess::startDetached(office, {path});
}

QString defaultDocumentFolder() {
  return QDir::tempPath() + QStringLiteral("/tessaline-") + QString::number(::getuid());
}

std::optional<QString> writeNewDocument(const QString& folder, const QByteArray& bytes) {
  if (!ensurePrivateFolder(folder)) return std::nullopt;
  for (int n = 1; n <= kMaxNameTries; ++n) {
    QFile file(folder + QStringLiteral("/文档%1.docx").arg(n));
    if (file.exists()) continue;
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      if (file.exists()) continue;  // taken meanwhile
      return std::nullopt;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(bytes) != bytes.size() || !file.flush()) {
      file.remove();  // our own half-written file, never shown
      return std::nullopt;
    }
    return file.fileName();
  }
  return std::nullopt;
}

}  // namespace tess::office
