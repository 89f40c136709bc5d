/*
 * Provides the shared fixture for the question bank form tests, plus helpers built on it. A test
 * writes a bank with writeBank before open(), since opening the form reads the bank. The helpers
 * reach the form's controls by name, click list entries, and turn the bank's bookmark into the
 * picture a preview should show. They also read back documents the fake office handed to the
 * viewer. The destructor unloads the form and lets pending events finish, so each test ends with
 * the form closed.
 */
#pragma once
// The question bank as the program wires it, opened from the real menu, with
// a bank beside the program in a folder of the test's own.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTest>

#include "bank_fixture.h"
#include "docx/docx.h"
#include "docx/render.h"
#include "fixtures.h"
#include "office_fakes.h"
#include "question_bank/form/question_bank_form.h"
#include "shell_fixture.h"
#include "ui/list_box.h"

namespace tess::question_bank {

using testing::clickOn;
using testing::control;

// Brings both sides of a comparison to one pixel format, so equal pictures compare equal whatever
// format they were stored in.
inline QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The names and contents of the files in a folder.
inline QStringList snapshot(const QString& folder) {
  QStringList out;
  // Each entry is recorded as its name plus a SHA-256 of its bytes, so comparing two snapshots
  // catches any added, removed or changed file. An entry that does not open, such as a folder, is
  // hashed as empty.
  for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
    QFile file(f.filePath());
    file.open(QIODevice::ReadOnly);
    out << f.fileName() + QLatin1Char(' ') +
               QString::fromLatin1(
                   QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
  }
  return out;
}

struct QuestionBank : testing::TemporaryFolder, testing::ShellFixture {
  // The program folder lies inside the test's temporary folder. The form is registered for its
  // destination before any menu click can reach it.
  QuestionBank() : ShellFixture({.programFolder = folder.filePath(QStringLiteral("program"))}) {
    EXPECT_TRUE(QDir().mkpath(programFolder));
    navigator.setForm(shell::Destination::QuestionBank, &form);
  }
  ~QuestionBank() override {
    form.unload();
    testing::settle();
  }

  void writeBank(const QByteArray& bytes) { ASSERT_TRUE(testing::writeFile(bankPath(), bytes)); }
  void writeBank(const QStringList& keys) {
    // The keys are turned into a document by fixtureBank and written as a .docx. The dereference
    // counts on writeDocx succeeding.
    writeBank(*docx::writeDocx(testing::fixtureBank(keys)));
  }
  // The form looks for its bank under this file name in the program folder.
  QString bankPath() const { return programFolder + QStringLiteral("/musir.dll"); }

  // The student opens the bank with the menu button.
  void open() { openFromMenu(form, "Image10"); }

  QWidget* w() const { return form.window(); }
  ui::ListBox* list() const { return control<ui::ListBox>(w(), "List1"); }
  QString caption(const char* name) const { return control<ui::Label>(w(), name)->caption(); }
  ui::Picture* image(const char* name) const { return control<ui::Picture>(w(), name); }
  QScrollBar* scrollBar() const { return control<QScrollBar>(w(), "VScroll1"); }
  QImage image3() const { return rgb(image("Image3")->picture().toImage()); }
  QStringList entries() const {
    QStringList out;
    for (int i = 0; i < list()->count(); ++i) out << list()->entry(i);
    return out;
  }

  QRect entryRect(const QString& key) const {
    QListWidgetItem* item = list()->findItems(key, Qt::MatchExactly).value(0);
    EXPECT_NE(item, nullptr) << key.toStdString();
    // Scrolling the item into view first keeps its rectangle inside the viewport, so a click on
    // its centre hits it. A key not in the list fails the check.
    list()->scrollToItem(item);
    return list()->visualItemRect(item);
  }
  void clickEntry(const QString& key) {
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, entryRect(key).center());
  }
  void doubleClickEntry(const QString& key) {
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, entryRect(key).center());
    // Events are processed after the double click, so the export has reached the viewer when the
    // test looks.
    QCoreApplication::processEvents();
  }

  // The picture a copy of the bank's bookmark gives.
  QImage rendered(const QString& key) const {
    // The bank is read from disk on every call, so a bank rewritten during a test is seen.
    QFile f(bankPath());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const auto bank = docx::readDocx(f.readAll());
    const docx::Bookmark* b = bank ? bank->findBookmark(key) : nullptr;
    EXPECT_NE(b, nullptr) << key.toStdString();
    // Only the bookmark's slice is drawn. An unreadable bank or a missing bookmark gives a null
    // picture.
    return b ? rgb(docx::renderContent(bank->slice(b->start, b->end))) : QImage();
  }

  // The documents the desktop was handed, read back.
  docx::DocumentModel shown(int index) const {
    QFile f(office.viewer.opened.value(index));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << index;
    // An unreadable document becomes a blank one, so the test goes on and fails on its contents.
    return docx::readDocx(f.readAll()).value_or(docx::DocumentModel::blank());
  }
  static QString textOf(const docx::DocumentModel& d) { return d.text(0, d.size()); }

  const QString programFolder = fakes.services.programFolder;
  testing::FakeOffice office{fakes, folder.filePath(QStringLiteral("docs"))};
  // Declared last so the office fakes and the program folder it is built from exist before it.
  QuestionBankForm form{host, fakes.services, office.services, navigator};
};

}  // namespace tess::question_bank
