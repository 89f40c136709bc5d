#pragma once
// The shell as the program wires it, with recorders for the platform and a
// plain stand-in form for every destination that has no real form here.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>
#include <memory>

#include "fakes.h"
#include "form_driver.h"
#include "platform/services.h"
#include "shell/info_form.h"
#include "shell/main_menu.h"
#include "shell/navigation.h"

namespace tess::testing {

class FakeFinder final : public platform::WindowFinder {
 public:
  bool previousInstance() const override { return previous; }
  quintptr findWindow(const QString& title) override;
  void restoreAndRaise(quintptr handle) override;

  bool previous = false;
  QStringList searches;
  std::vector<quintptr> raised;
};

// A destination form that goes back to the menu from its unload handler.
class StandInForm final : public ui::Form {
 public:
  StandInForm(ui::FormHost& host, const platform::Services& services, shell::Navigator& navigator,
              const QString& name);
  int loads = 0;
  int unloads = 0;

 protected:
  void createControls(QWidget*) override {}
  void destroyControls() override {}
  void onLoad() override { ++loads; }
  void onUnload() override;

 private:
  shell::Navigator& navigator_;
};

// A fresh folder, made before the shell: a fixture whose services name a
// folder in it lists this base before ShellFixture.
struct TemporaryFolder {
  QTemporaryDir folder;
};

struct ShellFixture : ::testing::Test {
  // A fixture that needs other services names them here; it may name its own
  // members, made after the shell, as long as nothing uses them before.
  explicit ShellFixture(const ServiceOverrides& overrides = {});
  ~ShellFixture() override { settle(); }

  static std::map<shell::Destination, QString> standInNames();

  // The one top-level window on screen, or nullptr.
  static QWidget* shownWindow();

  // The student opens `form` with its menu button; the form alone is shown.
  void openFromMenu(ui::Form& form, const char* menuButton);

  // The two ways out of a form, as a student takes them.
  enum class Way { Button, CloseBox };
  static constexpr Way kBothWays[] = {Way::Button, Way::CloseBox};
  static const char* wayName(Way way) { return way == Way::Button ? "return button" : "close box"; }
  static const char* wayTestName(Way way) { return way == Way::Button ? "Button" : "CloseBox"; }
  friend void PrintTo(Way way, std::ostream* os) { *os << wayName(way); }

  // Leaves `form` by its return button or its close box, as a student does.
  static void leave(ui::Form& form, const char* returnButton, Way way);

  FakeServices fakes;
  int quitCode = -1;
  ui::FormHost host{[this](int code) { quitCode = code; }};
  shell::Navigator navigator{fakes.services};
  FakeFinder finder;
  shell::MainMenu menu{host, fakes.services, navigator, finder};
  shell::InfoForm info{host, fakes.services, navigator};
  std::map<shell::Destination, std::unique_ptr<StandInForm>> standIns;
};

}  // namespace tess::testing
