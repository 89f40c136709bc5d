/*
 * Drives Form and FormHost through a counting subclass to check the load cycle. Show loads once,
 * and unload destroys the controls so the next show rebuilds them from design, while plain fields
 * keep their values. Unload must not be re-entered, and closing the window unloads. The host ends
 * the program through its quit callback only once no form is loaded, and does so later from the
 * event loop, not inside the unload.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "fakes.h"
#include "form_driver.h"
#include "ui/form.h"

namespace tess::ui {
namespace {

using testing::control;

// A form whose label starts with its design caption at every load, and whose
// field counts the loads.
class CountingForm final : public Form {
 public:
  using Form::Form;
  int loads = 0;
  int unloads = 0;
  std::function<void()> whileUnloading;

  QLabel* label = nullptr;

 protected:
  // Runs on each load, so the label always starts with its design text. destroyControls clears the
  // pointer so it never outlives the window's controls.
  void createControls(QWidget* w) override {
    label = new QLabel(QStringLiteral("design"), w);
    label->setObjectName(QStringLiteral("Label1"));
  }
  void destroyControls() override { label = nullptr; }
  void onLoad() override { ++loads; }
  // whileUnloading lets a test run code from inside the unload handler, such as a nested unload or
  // showing another form.
  void onUnload() override {
    ++unloads;
    if (whileUnloading) whileUnloading();
  }
};

// Members are built in order, so fakes and host exist before the form that takes them, and the
// form is destroyed first. quitCode stays -1 until the host asks to quit.
struct FormFixture : ::testing::Test {
  testing::FakeServices fakes;
  int quitCode = -1;
  FormHost host{[this](int code) { quitCode = code; }};
  CountingForm form{host, fakes.services, QStringLiteral("Form1"), QStringLiteral("Caption"),
                    QSize(12000, 8820)};
};

TEST_F(FormFixture, ShowLoadsOnceAndGivesTheDesignGeometry) {
  form.show();
  form.show();
  ASSERT_TRUE(form.isLoaded());
  EXPECT_EQ(form.loads, 1);
  EXPECT_TRUE(form.window()->isVisible());
  // The design size 12000 × 8820 comes out as 800 × 588 pixels, a factor of 15 each way.
  EXPECT_EQ(form.window()->size(), QSize(800, 588));
  EXPECT_EQ(form.window()->windowTitle(), QStringLiteral("Caption"));
  EXPECT_EQ(form.window()->objectName(), QStringLiteral("Form1"));
  form.unload();
}

TEST_F(FormFixture, ControlsComeBackWithDesignValuesWhileFieldsSurvive) {
  form.show();
  form.label->setText(QStringLiteral("changed"));
  form.unload();
  EXPECT_FALSE(form.isLoaded());
  EXPECT_EQ(form.label, nullptr);
  form.show();
  EXPECT_EQ(control<QLabel>(form.window(), "Label1")->text(), QStringLiteral("design"));
  EXPECT_EQ(form.loads, 2);
  form.unload();
}

TEST_F(FormFixture, NestedUnloadRunsTheHandlerOnce) {
  form.show();
  // The handler unloads again from inside unload; that inner call must not run the handler a
  // second time.
  form.whileUnloading = [this] { form.unload(); };
  form.unload();
  EXPECT_EQ(form.unloads, 1);
  EXPECT_FALSE(form.isLoaded());
}

TEST_F(FormFixture, CloseBoxUnloadsAndTheLastUnloadEndsTheProgram) {
  form.show();
  QWidget* window = form.window();
  testing::closeBox(window);
  EXPECT_EQ(form.unloads, 1);
  EXPECT_FALSE(form.isLoaded());
  EXPECT_EQ(quitCode, 0);
  EXPECT_TRUE(host.ending());
}

TEST_F(FormFixture, AFormShownFromAnUnloadHandlerKeepsTheProgramRunning) {
  CountingForm other(host, fakes.services, QStringLiteral("Form2"), QString(), QSize(3000, 3000));
  form.show();
  form.whileUnloading = [&] { other.show(); };
  form.unload();
  QApplication::processEvents();
  EXPECT_EQ(quitCode, -1);
  EXPECT_EQ(host.loadedCount(), 1);
  other.unload();
  // The end is queued, so the callback fires only when processEvents runs the loop.
  EXPECT_EQ(quitCode, -1) << "the program ends only after the handler";
  QApplication::processEvents();
  EXPECT_EQ(quitCode, 0);
}

// A run whose forms and host are gone before the loop comes round again, as
// at the end of a test: the end it had pending is dropped with it.
TEST(FormHostLifetime, AnEndStillPendingWhenTheHostGoesIsDropped) {
  testing::FakeServices fakes;
  int ends = 0;
  {
    FormHost host([&](int) { ++ends; });
    CountingForm form(host, fakes.services, QStringLiteral("Form1"), QString(), QSize(3000, 3000));
    form.show();
    form.unload();
  }
  // The host is already gone when the loop runs, so its queued end must never reach the callback.
  QApplication::processEvents();
  EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace tess::ui
