#include "app/application.h"

#include <QApplication>
#include <QIcon>
#include <csignal>

#include "app/forms.h"
#include "app/qt_translation.h"
#include "office/document_viewer.h"
#include "office/system_office.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/instance_link.h"
#include "platform/desktop/system_services.h"
#include "platform/fonts.h"
#include "platform/program_folder.h"
#include "shell/navigation.h"
#include "ui/fonts.h"

namespace tess::app {

int run(int argc, char** argv, const std::function<void(QApplication&)>& beforeStart) {
  // A write past a file-size limit is to fail as on a full disk, so that the
  // student is told and the open forms stay, not end the program.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tessaline"));
  // Before any window: the menus Qt draws itself speak Chinese like the forms.
  installQtChineseTranslation(app);
  // Forms come and go; the program ends when its last form unloads.
  QApplication::setQuitOnLastWindowClosed(false);
  QIcon icon;
  for (int size : {16, 32, 48}) icon.addFile(QStringLiteral(":/art/icon/%1.png").arg(size));
  QApplication::setWindowIcon(icon);
  platform::installFontSubstitutions();
  ui::setDefaultFormFont();

  platform::InstanceLink instances(QStringLiteral("tessaline"));
  platform::QtMessageBoxes messages;
  platform::SystemServices system(messages, platform::programFolder());
  const platform::Services& services = system.services();
  office::DesktopDocumentViewer viewer;
  office::SystemOffice office(services, viewer, office::defaultDocumentFolder);

  ui::FormHost host([](int code) { QCoreApplication::exit(code); });
  shell::Navigator navigator(services);
  Forms forms(host, services, office.services(), navigator, instances);

  if (beforeStart) beforeStart(app);
  forms.menu().show();
  // A second instance has ended inside the menu's load, before the loop.
  if (host.ending()) return 0;
  return QApplication::exec();
}

}  // namespace tess::app
