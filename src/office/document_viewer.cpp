#include "office/document_viewer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/private_folder.h"

namespace tess::office {

namespace {

const QString kDocxMime =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document");
constexpr int kQueryTimeoutMs = 3000;
constexpr int kMaxNameTries = 100000;

// The .desktop file the desktop names as default for .docx, if it exists.
bool hasDefaultApplication() {
  if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty()) return false;
  QProcess query;
  query.start(QStringLiteral("xdg-mime"),
              {QStringLiteral("query"), QStringLiteral("default"), kDocxMime});
  if (!query.waitForFinished(kQueryTimeoutMs)) {
    query.kill();
    query.waitForFinished(kQueryTimeoutMs);
    return false;
  }
  const QString desktopFile = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
  if (desktopFile.isEmpty() || desktopFile.contains(QLatin1Char('/'))) return false;
  return !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopFile).isEmpty();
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

}  // namespace

bool DesktopDocumentViewer::available() const {
  return !officeOnPath().isEmpty() || hasDefaultApplication();
}

bool DesktopDocumentViewer::open(const QString& path) {
  if (hasDefaultApplication()) return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  const QString office = officeOnPath();
  return !office.isEmpty() && QProcess::startDetached(office, {path});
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
