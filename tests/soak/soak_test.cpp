// The monkey soak: the whole program on fakes, every form opened in turn from
// the real menu and then fed seeded random clicks, keys, pastes and close
// boxes. After every event exactly one form is loaded and shown.
//
// TESS_SOAK_EVENTS, TESS_SOAK_SECONDS and TESS_SOAK_SEED override the count,
// the time cap and the seed for longer runs; a failure names its seed and the
// last events. TESS_SOAK_TRACE prints every event, to replay a crash.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <deque>
#include <iostream>
#include <memory>
#include <random>

#include "app/forms.h"
#include "office_fakes.h"
#include "shell_fixture.h"

namespace tess::app {
namespace {

using testing::settle;

int setting(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok && value > 0 ? value : fallback;
}

// The program as it is wired for a run. The menu's close box and its exit
// button are left in: they end the program, which the soak checks and then
// starts the program again, since a host that has ended stays ended.
struct Program {
  Program(const platform::Services& services, const office::OfficeServices& office,
          platform::WindowFinder& finder)
      : navigator(services), forms(host, services, office, navigator, finder) {}
  ~Program() { settle(); }

  int quitCode = -1;
  ui::FormHost host{[this](int code) { quitCode = code; }};
  shell::Navigator navigator;
  Forms forms;
};

// Qt warns of every click and key that no widget takes, which is most of
// them here, and the offscreen windows cannot be raised or grab the keyboard.
QtMessageHandler previousHandler = nullptr;
void dropUnacceptedMouseWarnings(QtMsgType type, const QMessageLogContext& context,
                                 const QString& message) {
  if (message.contains(QLatin1String("not accepted by receiving widget")) ||
      message.startsWith(QLatin1String("This plugin does not support"))) {
    return;
  }
  previousHandler(type, context, message);
}

// Types `text` key by key; a character beyond ASCII comes with no key code of
// its own, as a keyboard layout for it sends it.
void type(QWidget* w, const QString& text) {
  for (const QChar ch : text) {
    if (ch.unicode() < 128) {
      QTest::keyClick(w, ch.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
  }
}

class Monkey {
 public:
  explicit Monkey(unsigned seed) : rng_(seed) { start(); }
  ~Monkey() {
    program_.reset();
    settle();
  }

  // Which menu button opens each form, found by pressing every one of them.
  // A button that ends the program (the exit) opens nothing.
  void learnTheMenu() {
    QStringList buttons;
    for (QAbstractButton* b : program_->forms.menu().window()->findChildren<QAbstractButton*>()) {
      buttons << b->objectName();
    }
    for (const QString& name : buttons) {
      act("press " + name.toStdString() + " in the menu", [&] { pressInTheMenu(name); });
      if (failed()) return;
      const int opened = loadedIndex();
      if (opened == 0) continue;  // the exit, after which the program has started again
      opensForm_.emplace_back(name, opened);
      backToTheMenu();
    }
    const std::vector<ui::Form*> forms = program_->forms.all();
    for (std::size_t i = 1; i < forms.size(); ++i) {
      EXPECT_TRUE(std::any_of(opensForm_.begin(), opensForm_.end(),
                              [i](const auto& entry) { return entry.second == int(i); }))
          << forms[i]->name().toStdString() << " is opened by no menu button";
    }
  }

  // Opens every form in turn from the menu, each for `perForm` random
  // events, until `events` are sent or `seconds` have passed.
  void run(int events, int seconds, int perForm) {
    QElapsedTimer clock;
    clock.start();
    std::size_t next = 0;
    while (sent_ < events && clock.elapsed() < seconds * 1000LL && !failed()) {
      backToTheMenu();
      const QString button = opensForm_[next++ % opensForm_.size()].first;
      act("open " + button.toStdString() + " from the menu", [&] { pressInTheMenu(button); });
      for (int i = 0; i < perForm && sent_ < events && !failed(); ++i) {
        randomEvent();
        ++sent_;
      }
    }
    std::cout << "soak: " << sent_ << " events in " << clock.elapsed() / 1000.0 << " s, "
              << restarts_ << " quits, " << fakes_.messages.shown.size() << " message boxes, "
              << office_.viewer.opened.size() << " documents shown" << std::endl;
  }

  static bool failed() { return ::testing::Test::HasFailure(); }

 private:
  void pressInTheMenu(const QString& button) {
    testing::clickOn(testing::control(program_->forms.menu().window(), qPrintable(button)));
  }

  void start() {
    program_ = std::make_unique<Program>(fakes_.services, office_.services, finder_);
    program_->forms.menu().show();
  }

  // The index in all() of the one loaded form, -1 if none is or several are.
  int loadedIndex() const {
    const std::vector<ui::Form*> forms = program_->forms.all();
    int found = -1;
    for (std::size_t i = 0; i < forms.size(); ++i) {
      if (!forms[i]->isLoaded()) continue;
      if (found >= 0) return -1;
      found = int(i);
    }
    return found;
  }

  std::string loadedNames() const {
    std::string names;
    for (const ui::Form* form : program_->forms.all()) {
      if (form->isLoaded()) names += form->name().toStdString() + " ";
    }
    return names.empty() ? "none" : names;
  }

  ui::Form& shownForm() const { return *program_->forms.all()[std::max(loadedIndex(), 0)]; }

  // The program ends only from the menu, and then with every form gone.
  void checkQuit() {
    for (ui::Form* form : program_->forms.all()) {
      EXPECT_FALSE(form->isLoaded()) << form->name().toStdString() << " outlives the quit";
    }
    EXPECT_EQ(program_->quitCode, 0);
    start();
    ++restarts_;
  }

  // Runs one student's action and checks what it leaves: one form loaded
  // and shown, or, from the menu alone, the end of the program.
  template <class Action>
  void act(std::string what, Action action) {
    const bool fromTheMenu = loadedIndex() == 0;
    note(std::move(what));
    action();
    // Time goes by between a student's actions; the animations run on.
    fakes_.timers.advance(below(2000));
    settle();
    if (program_->host.ending()) {
      ASSERT_TRUE(fromTheMenu) << "the program ended outside the menu" << trail();
      checkQuit();
    }
    ASSERT_GE(loadedIndex(), 0) << "loaded: " << loadedNames() << trail();
    ASSERT_TRUE(shownForm().window()->isVisible()) << "the loaded form is hidden" << trail();
    for (const QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible() && !w->windowFlags().testFlag(Qt::Popup)) {
        ASSERT_EQ(w, shownForm().window()) << describe(w) << " is shown as well" << trail();
      }
    }
  }

  // Back to the menu by close boxes, as a student leaves a form.
  void backToTheMenu() {
    for (int tries = 0; loadedIndex() != 0 && tries < 3 && !failed(); ++tries) {
      act("close box of " + shownForm().name().toStdString(),
          [&] { testing::closeBox(shownForm().window()); });
    }
    ASSERT_EQ(loadedIndex(), 0) << "the close box leads not back to the menu" << trail();
  }

  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  // Letters, digits, punctuation and Chinese; line breaks and tabs only in
  // what is pasted, the keys for them come as keys.
  enum class For { Typing, Pasting };
  QString randomText(int length, For use = For::Typing) {
    static const QString kinds[] = {
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
        QStringLiteral("0123456789"),
        QStringLiteral(" !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"),
        QStringLiteral("高茎矮茎红花白花黄色绿色圆粒皱粒基因型表现型：，。、！？（）　"),
        QStringLiteral("\t\r\n"),
    };
    QString text;
    for (int i = 0; i < length; ++i) {
      const QString& kind = kinds[below(use == For::Pasting ? 5 : 4)];
      text += kind[below(int(kind.size()))];
    }
    return text;
  }

  // The widgets a student can reach: every visible one on the shown form,
  // an open list's popup included.
  QWidget* randomTarget() {
    QWidget* window = shownForm().window();
    std::vector<QWidget*> targets{window};
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (w->isVisible() && !w->rect().isEmpty()) targets.push_back(w);
    }
    return targets[below(int(targets.size()))];
  }

  QWidget* keyTarget() const {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      return popup->focusWidget() ? popup->focusWidget() : popup;
    }
    QWidget* window = shownForm().window();
    QWidget* focus = window->focusWidget();
    return focus && focus->isVisible() ? focus : window;
  }

  QPoint randomPoint(const QWidget* w) { return {below(w->width()), below(w->height())}; }

  std::string describe(const QWidget* w) const {
    return w->metaObject()->className() + std::string(" ") + w->objectName().toStdString();
  }

  void randomEvent() {
    const int kind = below(100);
    if (kind < 41) {
      QWidget* w = randomTarget();
      const QPoint at = randomPoint(w);
      if (kind < 30) {
        act("click " + describe(w), [&] { QTest::mouseClick(w, Qt::LeftButton, {}, at); });
      } else if (kind < 38) {
        act("double click " + describe(w), [&] { QTest::mouseDClick(w, Qt::LeftButton, {}, at); });
      } else {
        const int notches = below(2) == 0 ? -1 : 1;
        act("wheel " + std::to_string(notches) + " over " + describe(w), [&] {
          QWheelEvent wheel(at, w->mapToGlobal(at), {},
                            {0, notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
          QApplication::sendEvent(w, &wheel);
        });
      }
    } else if (kind < 54) {
      static const Qt::Key keys[] = {
          Qt::Key_Backspace, Qt::Key_Delete,  Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,
          Qt::Key_Down,      Qt::Key_Home,    Qt::Key_End,    Qt::Key_Return, Qt::Key_Enter,
          Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Space,  Qt::Key_PageDown};
      QWidget* w = keyTarget();
      const Qt::Key key = keys[below(int(std::size(keys)))];
      act("key " + QKeySequence(key).toString().toStdString() + " to " + describe(w),
          [&] { QTest::keyClick(w, key); });
    } else if (kind < 80) {
      QWidget* w = keyTarget();
      const QString typed = randomText(below(3) == 0 ? 1 + below(8) : 1);
      act("typing " + typed.toStdString() + " into " + describe(w), [&] { type(w, typed); });
    } else if (kind < 85) {
      // Chinese as an input method hands it over.
      QWidget* w = keyTarget();
      const QString composed = randomText(1 + below(4));
      act("input method " + composed.toStdString() + " into " + describe(w), [&] {
        QInputMethodEvent event;
        event.setCommitString(composed);
        QApplication::sendEvent(w, &event);
      });
    } else if (kind < 98) {
      QWidget* w = keyTarget();
      const QString pasted = randomText(below(10) == 0 ? 2000 : below(24), For::Pasting);
      act("paste of " + std::to_string(pasted.size()) + " characters into " + describe(w), [&] {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
      });
    } else {
      // The menu's close box too: it ends the program, which then starts again.
      act("close box of " + shownForm().name().toStdString(),
          [&] { testing::closeBox(shownForm().window()); });
    }
  }

  void note(std::string what) {
    if (trace_)
      std::cout << "soak: " << sent_ << " in " << shownForm().name().toStdString() << ": " << what
                << std::endl;
    trail_.push_back(std::to_string(sent_) + ": " + std::move(what));
    if (trail_.size() > 12) trail_.pop_front();
  }
  std::string trail() const {
    std::string out = "\nthe last events:";
    for (const std::string& line : trail_) out += "\n  " + line;
    return out;
  }

  std::mt19937 rng_;
  testing::FakeServices fakes_{{.programFolder = QStringLiteral(TESS_RUNTIME_DIR)}};
  QTemporaryDir documents_;
  testing::FakeOffice office_{fakes_, documents_.filePath(QStringLiteral("docs"))};
  testing::FakeFinder finder_;
  std::unique_ptr<Program> program_;
  std::vector<std::pair<QString, int>> opensForm_;
  std::deque<std::string> trail_;
  int sent_ = 0;
  int restarts_ = 0;
  const bool trace_ = qEnvironmentVariableIsSet("TESS_SOAK_TRACE");
};

TEST(Soak, EveryFormTakesRandomStudentsActionsWithOneFormLoadedThroughout) {
  const unsigned seed = unsigned(setting("TESS_SOAK_SEED", 20260504));
  const int events = setting("TESS_SOAK_EVENTS", 5000);
  const int seconds = setting("TESS_SOAK_SECONDS", 120);
  std::cout << "soak: seed " << seed << ", up to " << events << " events or " << seconds << " s"
            << std::endl;
  previousHandler = qInstallMessageHandler(dropUnacceptedMouseWarnings);
  {
    Monkey monkey(seed);
    monkey.learnTheMenu();
    if (!Monkey::failed()) monkey.run(events, seconds, 100);
  }
  qInstallMessageHandler(previousHandler);
  if (Monkey::failed()) std::cout << "soak: replay with TESS_SOAK_SEED=" << seed << std::endl;
}

}  // namespace
}  // namespace tess::app
