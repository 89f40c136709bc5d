#pragma once
// A desktop of the test's own for the real document viewer: a private HOME
// whose mimeapps.list names a desktop entry of ours as the default for .docx,
// the real xdg-mime and xdg-open in their generic mode, and programs of ours
// first on the PATH in place of the word processor. Nothing of the machine's
// own desktop (its default applications, its LibreOffice) takes part. For the
// tests and the benchmarks alike: a file it cannot write throws.

#include <signal.h>
#include <sys/wait.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>
#include <vector>

#include "scoped_env.h"

namespace tess::testing {

class FakeDesktop {
 public:
  static constexpr char kDocxMime[] =
      "application/vnd.openxmlformats-officedocument.wordprocessingml.document";

  // The programs first write "<name> <document>" as a line of the log and
  // the process the viewer started into "<name>.pid", then run their script,
  // in which $1 is the document.
  FakeDesktop() {
    for (const char* folder : {"bin", "office", "home/.local/share/applications"})
      makeFolder(root_.filePath(QLatin1String(folder)));
    // A LibreOffice that only converts, under every name a word processor is
    // looked for by: the machine's own one further on the PATH is passed over
    // only for one with a window.
    for (const char* name : {"soffice", "libreoffice", "lowriter"})
      writeProgram(QStringLiteral("bin/") + QLatin1String(name), QLatin1String(name), "$$",
                   "exit 0");
    const QByteArray root = QFile::encodeName(root_.path());
    for (const auto& [name, value] : std::vector<std::pair<const char*, QByteArray>>{
             {"HOME", root + "/home"},
             {"PATH", root + "/office:" + root + "/bin:/usr/bin:/bin"},
             {"XDG_CONFIG_HOME", {}},
             {"XDG_DATA_HOME", {}},
             {"XDG_CONFIG_DIRS", root + "/etc"},
             {"XDG_DATA_DIRS", root + "/share"},
             // xdg-open's generic mode, which asks for a display.
             {"XDG_CURRENT_DESKTOP", "X-Generic"},
             {"DISPLAY", ":0"},
             {"WAYLAND_DISPLAY", {}},
             // No browser takes a document the desktop has no application for.
             {"BROWSER", "false"},
         })
      env_.push_back(std::make_unique<ScopedEnv>(name, value));
  }
  ~FakeDesktop() {
    // What is still running goes with its session.
    const std::vector<pid_t> leaders = sessionLeaders();
    for (pid_t leader : leaders) ::kill(-leader, SIGKILL);
    for (pid_t leader : leaders) ::waitpid(leader, nullptr, 0);
  }
  FakeDesktop(const FakeDesktop&) = delete;
  FakeDesktop& operator=(const FakeDesktop&) = delete;

  // The desktop's default application for .docx, "opener".
  void setOpener(const char* script) {
    // Started by xdg-open, which the viewer started.
    writeProgram(QStringLiteral("opener"), QStringLiteral("opener"), "$PPID", script);
    writeFile(QStringLiteral("home/.local/share/applications/tess-opener.desktop"),
              "[Desktop Entry]\nType=Application\nName=Opener\nExec=" +
                  QFile::encodeName(root_.filePath(QStringLiteral("opener"))) +
                  " %f\nMimeType=" + kDocxMime + ";\n");
    writeFile(QStringLiteral("home/.config/mimeapps.list"),
              QByteArray("[Default Applications]\n") + kDocxMime + "=tess-opener.desktop\n");
  }
  // A LibreOffice with a window on the PATH, "soffice".
  void setWordProcessor(const char* script) {
    writeProgram(QStringLiteral("office/soffice"), QStringLiteral("soffice"), "$$", script);
    writeFile(QStringLiteral("office/libvclplug_gen.so"), {});
  }

  // xdg-mime, "xdg-mime", in place of the real one.
  void setQuery(const char* script) {
    writeProgram(QStringLiteral("bin/xdg-mime"), QStringLiteral("xdg-mime"), "$$", script);
  }

  QStringList log() const {
    QFile f(root_.filePath(QStringLiteral("log")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  // The process the viewer started for the program `name`, once it has run.
  pid_t started(const char* name) const {
    QFile f(root_.filePath(QLatin1String(name) + QStringLiteral(".pid")));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toInt() : 0;
  }
  // "R", "S", "Z" and so on; empty once there is no such process.
  static QByteArray state(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly)) return {};
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1);
  }

 private:
  // The sessions of the programs started: each leads one of its own.
  std::vector<pid_t> sessionLeaders() const {
    std::vector<pid_t> out;
    for (const char* name : {"opener", "soffice"}) {
      const pid_t pid = started(name);
      const pid_t session = pid > 0 ? ::getsid(pid) : -1;
      if (session > 0 && session != ::getsid(0)) out.push_back(session);
    }
    return out;
  }
  static void makeFolder(const QString& path) {
    if (!QDir().mkpath(path)) throw std::runtime_error("cannot make " + path.toStdString());
  }
  void writeFile(const QString& relative, const QByteArray& bytes) {
    const QString path = root_.filePath(relative);
    makeFolder(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
      throw std::runtime_error("cannot write " + path.toStdString());
  }
  void writeProgram(const QString& relative, const QString& name, const char* pid,
                    const char* script) {
    const QByteArray n = name.toUtf8();
    writeFile(relative, "#!/bin/sh\ncd '" + QFile::encodeName(root_.path()) + "'\necho \"" + n +
                            " $1\" >> log\necho " + pid + " > " + n + ".pid\n" + script + "\n");
    QFile(root_.filePath(relative))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  QTemporaryDir root_;
  std::vector<std::unique_ptr<ScopedEnv>> env_;
};

}  // namespace tess::testing
