// Every test executable runs its GoogleTest cases inside one QApplication,
// headless unless a display is asked for.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/fonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  tess::ui::installFontSubstitutions();
  tess::ui::setDefaultFormFont();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
