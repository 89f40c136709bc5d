#include "platform/desktop/instance_link.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QWidget>

#include "platform/private_folder.h"

namespace tess::platform {
namespace {
constexpr int kTimeoutMs = 2000;
constexpr qint64 kMaxRequest = 4096;

// Widget addresses are aligned, so the low bit marks a window of the peer.
constexpr quintptr kPeerBit = 1;

// Only a window on screen counts: the hidden window of an unloaded form may
// linger until its deferred deletion and must not be brought back.
QWidget* topLevelByHandle(quintptr handle) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && reinterpret_cast<quintptr>(w) == handle) return w;
  }
  return nullptr;
}

quintptr ownWindowTitled(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && w->windowTitle() == title) return reinterpret_cast<quintptr>(w);
  }
  return 0;
}

void restore(QWidget* w) {
  w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  w->show();
  w->raise();
  w->activateWindow();
}

// In a folder of this user alone, so nobody else can answer in our place;
// empty when there is none, and the copies then do not know of each other.
QString socketPath(const QString& name) {
  const QString folder = privateRuntimeFolder();
  return folder.isEmpty() ? QString()
                          : folder + QLatin1Char('/') + name + QStringLiteral(".socket");
}

// Whatever is left at the path in our own folder is ours: a dead copy's
// socket, or anything else that would stop the listening.
void clearSocketPath(const QString& path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return;
  if (S_ISDIR(st.st_mode)) {
    QDir(path).removeRecursively();
  } else {
    QFile::remove(path);
  }
}
}  // namespace

InstanceLink::InstanceLink(const QString& name) : socketName_(socketPath(name)) {
  if (socketName_.isEmpty()) return;
  // Copies started together decide one after the other, so that one listens
  // and every other one finds it.
  QLockFile deciding(socketName_ + QStringLiteral(".lock"));
  deciding.tryLock(kTimeoutMs);
  QLocalSocket probe;
  probe.connectToServer(socketName_);
  // Only a refusal or no socket at all means nobody listens: a copy that is
  // stopped, or too busy to take one more, still runs and keeps its socket.
  if (probe.waitForConnected(kTimeoutMs) ||
      (probe.error() != QLocalSocket::ConnectionRefusedError &&
       probe.error() != QLocalSocket::ServerNotFoundError)) {
    previous_ = true;
    return;
  }
  // Whatever is left there belongs to a dead instance.
  clearSocketPath(socketName_);
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (server_->listen(socketName_)) {
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(),
                     [this] { serve(); });
  } else {
    server_.reset();
  }
}

InstanceLink::~InstanceLink() {
  if (server_) server_->close();
}

quintptr InstanceLink::findWindow(const QString& title) {
  if (const quintptr own = ownWindowTitled(title)) return own;
  if (!previous_) return 0;
  const QString reply = ask("find " + title.toUtf8().toBase64() + '\n');
  const quintptr peer = reply.toULongLong();
  return peer ? (peer | kPeerBit) : 0;
}

void InstanceLink::restoreAndRaise(quintptr handle) {
  if (handle == 0) return;
  if (handle & kPeerBit) {
    ask("raise " + QByteArray::number(static_cast<qulonglong>(handle & ~kPeerBit)) + '\n');
    return;
  }
  if (QWidget* w = topLevelByHandle(handle)) restore(w);
}

QString InstanceLink::ask(const QByteArray& request) {
  // One deadline for the whole exchange: a peer that answers a byte at a
  // time cannot hold this copy.
  const QDeadlineTimer deadline(kTimeoutMs);
  QLocalSocket socket;
  socket.connectToServer(socketName_);
  if (!socket.waitForConnected(int(deadline.remainingTime()))) return {};
  socket.write(request);
  if (!socket.waitForBytesWritten(int(deadline.remainingTime()))) return {};
  while (!socket.canReadLine()) {
    if (deadline.hasExpired() || socket.bytesAvailable() > kMaxRequest ||
        !socket.waitForReadyRead(int(deadline.remainingTime()))) {
      return {};
    }
  }
  return QString::fromUtf8(socket.readLine().trimmed());
}

void InstanceLink::serve() {
  while (QLocalSocket* peer = server_->nextPendingConnection()) {
    QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    QObject::connect(peer, &QLocalSocket::readyRead, peer, [peer] {
      if (!peer->canReadLine()) {
        if (peer->bytesAvailable() > kMaxRequest) peer->abort();
        return;
      }
      const QByteArray line = peer->readLine(kMaxRequest).trimmed();
      QByteArray reply = "0";
      if (line.startsWith("find ")) {
        const auto decoded = QByteArray::fromBase64Encoding(line.mid(5));
        if (decoded) {
          const quintptr own = ownWindowTitled(QString::fromUtf8(*decoded));
          reply = QByteArray::number(static_cast<qulonglong>(own));
        }
      } else if (line.startsWith("raise ")) {
        bool ok = false;
        const quintptr handle = line.mid(6).toULongLong(&ok);
        if (ok) {
          if (QWidget* w = topLevelByHandle(handle)) restore(w);
        }
        reply = "ok";
      }
      peer->write(reply + '\n');
      peer->disconnectFromServer();
    });
  }
}

}  // namespace tess::platform
