#pragma once
// LibreOffice Writer, headless: a real consumer of the documents the engine
// writes.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace tess::testing {

// The program, empty when LibreOffice is not installed.
inline QString sofficeProgram() {
  return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

// Converts `files` with `filter` ("txt:Text", "pdf", ...) into `outDir`,
// with the user profile folder `profile` of the caller's own, so that runs
// side by side do not share one.
inline bool convertWithLibreOffice(const QStringList& files, const QString& filter,
                                   const QString& outDir, const QString& profile) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  // "txt:Text" writes the locale's encoding, which is ASCII where no locale is
  // set (a fresh machine): the tests read UTF-8 whatever the locale.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  p.setProcessEnvironment(env);
  const QStringList args{QStringLiteral("-env:UserInstallation=file://") + profile,
                         QStringLiteral("--headless"),
                         QStringLiteral("--convert-to"),
                         filter,
                         QStringLiteral("--outdir"),
                         outDir};
  p.start(sofficeProgram(), args + files);
  if (!p.waitForFinished(180000)) {
    p.kill();
    return false;
  }
  return p.exitCode() == 0;
}

}  // namespace tess::testing
