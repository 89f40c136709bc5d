// The tests of widget-free code that paints or reads pictures run inside one
// QGuiApplication, headless unless a display is asked for: no widgets.
#include <QGuiApplication>

#include "run_tests.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return tess::testing::runAllTests();
}
