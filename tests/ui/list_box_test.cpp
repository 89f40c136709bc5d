/*
 * Exercises the ListBox widget through real mouse, keyboard and focus events on a shown form,
 * checking the selected row, its text and how many clicked and doubleClicked signals fire. Each
 * test gets a fresh fixture holding a 200 by 150 list with three entries and a signal spy on each
 * signal. The tests cover mouse selection, arrow-key selection, programmatic selection, clearing,
 * refilling with forty entries and gaining focus.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>

#include "form_driver.h"
#include "ui/list_box.h"

namespace tess::ui {
namespace {

// Members initialise in declaration order: the form exists before the list is parented to it, and
// the list exists before the spies connect to it.
struct ListBoxTest : ::testing::Test {
  ListBoxTest() {
    list->setGeometry(0, 0, 200, 150);
    for (const char* e : {"单选题第1题", "单选题第2题", "多选题第1题"})
      list->addEntry(QString::fromUtf8(e));
    // Showing the form lays the entries out, so visualItemRect returns real geometry for clicks.
    form.show();
  }
  QRect entryRect(int row) const { return list->visualItemRect(list->item(row)); }

  QWidget form;
  ListBox* list = new ListBox(&form);
  QSignalSpy clicks{list, &ListBox::clicked};
  QSignalSpy doubleClicks{list, &ListBox::doubleClicked};
};

// Entries are numbered from 0, so with three entries both 3 and -1 fall outside and return an
// empty string.
TEST_F(ListBoxTest, StartsWithNothingSelected) {
  EXPECT_EQ(list->count(), 3);
  EXPECT_EQ(list->listIndex(), -1);
  EXPECT_EQ(list->text(), QString());
  EXPECT_EQ(list->entry(2), QStringLiteral("多选题第1题"));
  EXPECT_EQ(list->entry(3), QString());
  EXPECT_EQ(list->entry(-1), QString());
}

TEST_F(ListBoxTest, MouseClickSelectsAndClicksOnce) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entryRect(1).center());
  EXPECT_EQ(list->listIndex(), 1);
  EXPECT_EQ(list->text(), QStringLiteral("单选题第2题"));
  EXPECT_EQ(clicks.count(), 1);
}

// Trace: from row 0, Down gives 1 (one click), Down gives 2 (two), Down at the last row stays at 2
// (still two), Up gives 1 (three).
TEST_F(ListBoxTest, ArrowKeysClickForEveryEntryPassed) {
  list->setListIndex(0);
  // setListIndex emits a click, so the spy is reset before counting key presses.
  clicks.clear();
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(list->text(), QStringLiteral("单选题第2题"));
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(list->listIndex(), 2);
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(list->listIndex(), 2) << "the last entry stays selected";
  EXPECT_EQ(clicks.count(), 2) << "no click without a move";
  QTest::keyClick(list, Qt::Key_Up);
  EXPECT_EQ(list->listIndex(), 1);
  EXPECT_EQ(clicks.count(), 3);
}

TEST_F(ListBoxTest, DoubleClickComesAfterTheClick) {
  std::vector<std::string> events;
  // Each handler reads the text when its signal fires, showing that the row is already selected
  // and that the double click follows its click.
  QObject::connect(list, &ListBox::clicked,
                   [&] { events.push_back("click " + list->text().toStdString()); });
  QObject::connect(list, &ListBox::doubleClicked,
                   [&] { events.push_back("double " + list->text().toStdString()); });
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, entryRect(2).center());
  EXPECT_EQ(events, (std::vector<std::string>{"click 多选题第1题", "double 多选题第1题"}));
}

TEST_F(ListBoxTest, ProgramSelectionClicksAndClearingDoesNot) {
  list->setListIndex(2);
  EXPECT_EQ(clicks.count(), 1);
  list->setListIndex(2);
  EXPECT_EQ(clicks.count(), 1) << "the same entry again is no move";
  // Row 7 is past the three entries, so the selection becomes -1 rather than moving.
  list->setListIndex(7);
  EXPECT_EQ(list->listIndex(), -1) << "outside the list selects nothing";
  list->setListIndex(0);
  clicks.clear();
  list->clearEntries();
  EXPECT_EQ(list->count(), 0);
  EXPECT_EQ(list->listIndex(), -1);
  EXPECT_EQ(list->text(), QString());
  EXPECT_EQ(clicks.count(), 0);
}

}  // namespace
}  // namespace tess::ui

namespace tess::ui {
namespace {

// Forty entries overflow the 150-pixel view, so scrolling to row 35 moves the bar; refilling must
// bring it back to the top row.
TEST_F(ListBoxTest, ARefilledListShowsItsFirstEntryAtTheTop) {
  const auto fill = [&](const QString& kind) {
    list->clearEntries();
    for (int n = 1; n <= 40; ++n) list->addEntry(kind.arg(n));
    QApplication::processEvents();  // the view lays the entries out
  };
  fill(QStringLiteral("单选题第%1题"));
  list->setListIndex(35);
  list->scrollToItem(list->item(35));
  QApplication::processEvents();
  ASSERT_GT(list->verticalScrollBar()->value(), 0);
  fill(QStringLiteral("多选题第%1题"));
  EXPECT_EQ(list->verticalScrollBar()->value(), 0);
  EXPECT_EQ(list->indexAt(QPoint(1, 1)).row(), 0);
}

TEST_F(ListBoxTest, GainingTheFocusSelectsNothing) {
  form.activateWindow();
  // The window must be active for setFocus to give the list focus, which the next assertion
  // checks.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  for (Qt::FocusReason reason :
       {Qt::TabFocusReason, Qt::ActiveWindowFocusReason, Qt::OtherFocusReason}) {
    // Moving focus to the form first makes every setFocus on the list a real focus change.
    form.setFocus();
    list->setFocus(reason);
    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(list->listIndex(), -1) << reason;
    EXPECT_EQ(clicks.count(), 0) << reason;
  }
  list->setListIndex(1);
  list->clearEntries();
  list->addEntry(QStringLiteral("实验题第1题"));
  clicks.clear();
  form.setFocus();
  list->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(list->listIndex(), -1) << "nor after the list was emptied";
  EXPECT_EQ(clicks.count(), 0);
  // With focus and no selection, the first Down selects row 0 and emits one click.
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(list->listIndex(), 0) << "the first arrow key selects the first entry";
  EXPECT_EQ(clicks.count(), 1);
}

}  // namespace
}  // namespace tess::ui
