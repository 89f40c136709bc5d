// Every test executable runs its GoogleTest cases inside one QApplication,
// headless unless a display is asked for.
#include <QApplication>

#include "platform/fonts.h"
#include "run_tests.h"
#include "ui/fonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  tess::platform::installFontSubstitutions();
  tess::ui::setDefaultFormFont();
  testing::InitGoogleTest(&argc, argv);
  return tess::testing::runAllTests();
}
