// The menus Qt draws itself, in Chinese like the forms: the standard context
// menu of a text box, right-clicked on the real question bank.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

#include "app/qt_translation.h"
#include "console_capture.h"
#include "office_fakes.h"
#include "question_bank/form/question_bank_form.h"
#include "shell_fixture.h"

namespace tess {
namespace {

using testing::control;

// Each test gets the question bank form registered with the navigator. The destructor unloads the
// form and removes every QTranslator owned by qApp, so a translation installed by one test never
// reaches the next.
struct QtTranslation : testing::ShellFixture {
  QtTranslation() : ShellFixture({.programFolder = QCoreApplication::applicationDirPath()}) {
    navigator.setForm(shell::Destination::QuestionBank, &form);
  }
  ~QtTranslation() override {
    form.unload();
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(t);
      delete t;
    }
  }

  // The texts of the menu that a right click on `box` of the question bank
  // shows, without their shortcuts and separators.
  QStringList contextMenu(const char* box) {
    // Opening the form from the menu on every call is needed because this method unloads the form
    // before returning, so each box in a loop starts from a freshly loaded form.
    openFromMenu(form, "Image10");
    auto* edit = control<QLineEdit>(form.window(), box);
    EXPECT_NE(edit, nullptr) << box;
    if (!edit) return {};
    const QPoint at = edit->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QCoreApplication::sendEvent(edit, &click);
    // The menu is looked up as the active popup right after the synchronous sendEvent, so the box
    // must have popped its standard menu by the time the event returns.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    EXPECT_NE(menu, nullptr) << "the box shows its standard menu";
    if (!menu) return {};
    QStringList texts;
    for (const QAction* action : menu->actions())
      if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
    menu->close();
    form.unload();
    return texts;
  }

  // The temporary folder must be declared before the office, which builds its documents path from
  // it, because members are initialised in declaration order.
  QTemporaryDir dir;
  testing::FakeOffice office{fakes, dir.filePath(QStringLiteral("docs"))};
  question_bank::QuestionBankForm form{host, fakes.services, office.services, navigator};
};

TEST_F(QtTranslation, ATextBoxsContextMenuIsChinese) {
  ASSERT_TRUE(app::installQtChineseTranslation(*qApp));
  // A count box of the paper settings and the title box.
  for (const char* box : {"Text1", "Text6"}) {
    SCOPED_TRACE(box);
    const QStringList texts = contextMenu(box);
    EXPECT_TRUE(texts.contains(QStringLiteral("复制(&C)"))) << texts.join(u' ').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("粘贴(&P)"))) << texts.join(u' ').toStdString();
    for (const QString& text : texts)
      EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))))
          << "an English word: " << text.toStdString();
  }
}

TEST_F(QtTranslation, WithoutTheFileQtsTextsStayEnglishAndNothingIsSaid) {
  const QString empty = dir.filePath(QStringLiteral("empty"));
  const QString broken = dir.filePath(QStringLiteral("broken"));
  ASSERT_TRUE(QDir().mkpath(empty) && QDir().mkpath(broken));
  QFile notATranslation(QDir(broken).filePath(app::kQtChineseTranslation));
  ASSERT_TRUE(notATranslation.open(QIODevice::WriteOnly));
  notATranslation.write("no translation");
  notATranslation.close();
  // The three folders are one with no file, one whose file of the right name holds no translation,
  // and one that does not exist.
  for (const QString& folder : {empty, broken, dir.filePath(QStringLiteral("gone"))}) {
    SCOPED_TRACE(folder.toStdString());
    testing::ConsoleCapture console;
    EXPECT_FALSE(app::installQtChineseTranslation(*qApp, folder));
    EXPECT_EQ(console.text(), QString());
    EXPECT_TRUE(qApp->findChildren<QTranslator*>().isEmpty()) << "nothing installed";
    const QStringList texts = contextMenu("Text1");
    EXPECT_TRUE(texts.contains(QStringLiteral("&Copy"))) << texts.join(u' ').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("&Paste")));
    // A failed install must neither print to the console nor show any message box.
    EXPECT_TRUE(fakes.messages.shown.empty());
  }
}

}  // namespace
}  // namespace tess
