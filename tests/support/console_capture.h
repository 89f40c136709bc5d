#pragma once
// Collects what the code under test says on the console: Qt's messages and
// whatever libraries write straight to the standard error stream.

#include <unistd.h>

#include <QFile>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <mutex>

namespace tess::testing {

class ConsoleCapture {
 public:
  ConsoleCapture() {
    std::fflush(stderr);
    saved_ = ::dup(2);
    file_ = std::tmpfile();
    ::dup2(::fileno(file_), 2);
    current() = this;
    previous_ = qInstallMessageHandler(&ConsoleCapture::collect);
  }
  ~ConsoleCapture() { restore(); }
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  // Ends the capture and returns everything said during it.
  QString text() {
    restore();
    return said_;
  }

 private:
  static ConsoleCapture*& current() {
    static ConsoleCapture* capture = nullptr;
    return capture;
  }
  static std::mutex& mutex() {
    static std::mutex m;
    return m;
  }
  static void collect(QtMsgType, const QMessageLogContext&, const QString& message) {
    const std::lock_guard lock(mutex());
    if (current()) current()->said_ += message + u'\n';
  }

  void restore() {
    if (!file_) return;
    qInstallMessageHandler(previous_);
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
    std::rewind(file_);
    QFile written;
    if (written.open(file_, QIODevice::ReadOnly))
      said_ += QString::fromLocal8Bit(written.readAll());
    written.close();
    std::fclose(file_);
    file_ = nullptr;
    const std::lock_guard lock(mutex());
    current() = nullptr;
  }

  int saved_ = -1;
  std::FILE* file_ = nullptr;
  QtMessageHandler previous_ = nullptr;
  QString said_;
};

}  // namespace tess::testing
