#include "shell_fixture.h"

#include <QApplication>

namespace tess::testing {

quintptr FakeFinder::findWindow(const QString& title) {
  searches << title;
  // A non-zero handle is returned only when `previous` is set; 0 stands for no window found.
  return previous ? 42 : 0;
}

void FakeFinder::restoreAndRaise(quintptr handle) { raised.push_back(handle); }

StandInForm::StandInForm(ui::FormHost& host, const platform::Services& services,
                         shell::Navigator& navigator, const QString& name)
    : Form(host, services, name, name, QSize(12000, 8900)), navigator_(navigator) {}

void StandInForm::onUnload() {
  ++unloads;
  navigator_.ReturnToMainMenu(*this, false);
}

// `fakes` is the first member, so the host, navigator, menu and info form declared after it are
// built on its services before this body runs.
ShellFixture::ShellFixture(const ServiceOverrides& overrides) : fakes(overrides) {
  navigator.setMenu(&menu);
  navigator.setForm(shell::Destination::Information, &info);
  for (const auto& [destination, name] : standInNames()) {
    auto form = std::make_unique<StandInForm>(host, fakes.services, navigator, name);
    navigator.setForm(destination, form.get());
    standIns[destination] = std::move(form);
  }
}

std::map<shell::Destination, QString> ShellFixture::standInNames() {
  using shell::Destination;
  return {{Destination::Phage, QStringLiteral("侵染实验")},
          {Destination::Protein, QStringLiteral("蛋白质的表达")},
          {Destination::Segregation, QStringLiteral("分离定理")},
          {Destination::ColourVision, QStringLiteral("色觉实验室")},
          {Destination::Cross, QStringLiteral("杂交实验")},
          {Destination::SelfCross, QStringLiteral("遗传")},
          {Destination::TestCross, QStringLiteral("测交实验")},
          {Destination::QuestionBank, QStringLiteral("遗传题库")}};
}

QWidget* ShellFixture::shownWindow() {
  QWidget* shown = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible()) {
      // A second visible top-level window is a non-fatal failure, and the last visible one found
      // is returned.
      EXPECT_EQ(shown, nullptr) << "more than one window is shown";
      shown = w;
    }
  }
  return shown;
}

void ShellFixture::openFromMenu(ui::Form& form, const char* menuButton) {
  menu.show();
  clickOn(control(menu.window(), menuButton));
  // A fatal check, so a form that did not become the only shown window stops this helper at once.
  ASSERT_EQ(shownWindow(), form.window());
}

void ShellFixture::leave(ui::Form& form, const char* returnButton, Way way) {
  if (way == Way::Button) {
    clickOn(control(form.window(), returnButton));
  } else {
    closeBox(form.window());
  }
}

}  // namespace tess::testing
