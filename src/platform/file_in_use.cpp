/*
 * Probes with a non-blocking exclusive flock on a fresh read-only descriptor, releasing any lock
 * it wins.
 */
#include "platform/file_in_use.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>

namespace tess::platform {

bool FileHeldExclusively(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool held = false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Only a conflicting lock counts; other errors give false.
    held = errno == EWOULDBLOCK;
  } else {
    ::flock(fd, LOCK_UN);
  }
  ::close(fd);
  return held;
}

}  // namespace tess::platform
