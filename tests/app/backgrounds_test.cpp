// Every form's background picture covers its whole window: no strip of the
// window's own colour shows along its right or bottom edge.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "app/forms.h"
#include "office_fakes.h"
#include "shell_fixture.h"

namespace tess {
namespace {

struct Backgrounds : ::testing::Test {
  QTemporaryDir dir;
  testing::FakeServices fakes;
  testing::FakeOffice office{fakes, dir.filePath(QStringLiteral("docs"))};
  ui::FormHost host{[](int) {}};
  shell::Navigator navigator{fakes.services};
  testing::FakeFinder finder;
  app::Forms forms{host, fakes.services, office.services, navigator, finder};
};

// The pixels of the grabbed window's last column and last row that show the
// window's own colour.
int bareEdgePixels(QWidget* window) {
  const QImage shot = window->grab().toImage();
  const QColor bare = window->palette().color(QPalette::Window);
  int count = 0;
  for (int y = 0; y < shot.height(); ++y) count += shot.pixelColor(shot.width() - 1, y) == bare;
  for (int x = 0; x < shot.width(); ++x) count += shot.pixelColor(x, shot.height() - 1) == bare;
  return count;
}

TEST_F(Backgrounds, CoverEveryFormToItsLastColumnAndRow) {
  for (ui::Form* form : forms.all()) {
    SCOPED_TRACE(form->name().toStdString());
    form->load();
    QWidget* w = form->window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("Image45"))->geometry().contains(w->rect()));
    EXPECT_EQ(bareEdgePixels(w), 0);
    form->unload();
  }
}

}  // namespace
}  // namespace tess
