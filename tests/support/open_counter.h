#pragma once
// Counts how often the files of one name in a folder are opened, as the
// kernel reports it (inotify): how often a file is read, without timing.

#include <sys/inotify.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <array>
#include <cstring>

namespace tess::testing {

class OpenCounter {
 public:
  OpenCounter(const QString& folder, const QString& name)
      : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name_(QFile::encodeName(name)) {
    // Closes too: the kernel merges an event into an unread one just like it.
    if (fd_ >= 0)
      ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN | IN_CLOSE);
  }
  ~OpenCounter() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenCounter(const OpenCounter&) = delete;
  OpenCounter& operator=(const OpenCounter&) = delete;

  bool watching() const { return fd_ >= 0; }

  // The opens since the counter was made.
  int opens() {
    alignas(inotify_event) std::array<char, 4096> buffer;
    for (;;) {
      const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
      if (n <= 0) return opens_;
      for (ssize_t at = 0; at < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buffer.data() + at);
        if ((e->mask & IN_OPEN) && e->len > 0 && name_ == e->name) ++opens_;
        at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      }
    }
  }

 private:
  int fd_;
  QByteArray name_;
  int opens_ = 0;
};

}  // namespace tess::testing
