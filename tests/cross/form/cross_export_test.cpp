/*
 * Exercises the cross form's export button through the shell, with the word factory and clock
 * wrapped in journaling fakes, so tests can check the order of session starts and clock reads. The
 * expected order is a first start, then on a passing check two clock reads and a second start for
 * the report, whose saved document is read back; a failed check ends after the first start. A
 * second fixture uses the system office on a fake desktop whose opener and word processor both
 * fail, to check that one reminder shows.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "cross/form/cross_form.h"
#include "docx/docx.h"
#include "fake_desktop.h"
#include "office/system_office.h"
#include "office_fakes.h"
#include "shell_fixture.h"
#include "ui/letter_box.h"

namespace tess::cross {
namespace {

const QString B = QStringLiteral("\r\n");

// What the export does, in the order it does it: each start of a session
// and each reading of the clock.
struct Journal {
  // Written by both JournalClock and JournalWord; exportReport clears it, so starts during setup
  // are not counted.
  QStringList events;
};

// Hands out the given times in order, then the last one for every later read.
class JournalClock final : public platform::Clock {
 public:
  JournalClock(Journal& journal, std::vector<QDateTime> times)
      : journal_(journal), times_(std::move(times)) {}
  QDateTime now() const override {
    journal_.events << QStringLiteral("clock");
    // The clamp needs at least one time in times_.
    const QDateTime t = times_[std::min(reads_, times_.size() - 1)];
    ++reads_;
    return t;
  }

 private:
  Journal& journal_;
  std::vector<QDateTime> times_;
  // mutable because now() is const yet counts reads.
  mutable std::size_t reads_ = 0;
};

// Passes starts to the engine until startsAllowed is used up, then returns null; refused calls are
// journaled too.
class JournalWord final : public office::WordFactory {
 public:
  JournalWord(Journal& journal, office::WordFactory& engine) : journal_(journal), engine_(engine) {}
  std::unique_ptr<office::WordSession> start() override {
    journal_.events << QStringLiteral("start");
    return starts_++ < startsAllowed ? engine_.start() : nullptr;
  }
  office::word::Document GlobalActiveDocument() override { return engine_.GlobalActiveDocument(); }
  int startsAllowed = 1000;

 private:
  Journal& journal_;
  office::WordFactory& engine_;
  int starts_ = 0;
};

// Members are built in declaration order: documents before office, journal before clock and word,
// word before journalOffice and the form holding references to them.
struct CrossExport : testing::ShellFixture {
  QTemporaryDir documents;
  testing::FakeOffice office{fakes, documents.filePath(QStringLiteral("docs"))};
  Journal journal;
  // A click a breath before midnight: the date is read first, the time after.
  JournalClock clock{journal,
                     {QDateTime(QDate(2026, 3, 7), QTime(23, 59, 59, 900)),
                      QDateTime(QDate(2026, 3, 8), QTime(0, 0))}};
  JournalWord word{journal, office.word};
  office::OfficeServices journalOffice{word, office.viewer};
  CrossForm cross{host, fakes.services, journalOffice, navigator};

  // The shell gets the journaling clock, and the constructor opens the cross form from the menu's
  // Image4.
  CrossExport() : ShellFixture({.clock = &clock}) {
    navigator.setForm(shell::Destination::Cross, &cross);
    menu.show();
    testing::clickOn(testing::control(menu.window(), "Image4"));
  }
  ~CrossExport() override {
    cross.unload();
    testing::settle();
  }
  QString caption(const char* name) {
    return testing::control<ui::Label>(cross.window(), name)->caption();
  }
  // Events are processed after the click so queued export work runs before the checks.
  void exportReport() {
    journal.events.clear();
    testing::clickOn(testing::control<ui::JCButton>(cross.window(), "Image5"));
    QCoreApplication::processEvents();
  }
};

// The footer takes its date from the first read and its time from the second, the minute past
// midnight, giving 00:00:00 on the earlier day.
TEST_F(CrossExport, TheProbeComesFirstAndTheClockIsReadTwiceBeforeTheReportsWordStarts) {
  exportReport();
  EXPECT_EQ(journal.events, (QStringList{"start", "clock", "clock", "start"}));
  ASSERT_EQ(office.viewer.opened.size(), 1);
  QFile file(office.viewer.opened[0]);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const auto d = docx::readDocx(file.readAll());
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->text(0, d->size()).contains(QStringLiteral("时间：2026-03-07   00:00:00\r")));
}

// With no viewer present nothing starts or reads the clock; one reminder shows and the labels keep
// their captions though Text2 was edited.
TEST_F(CrossExport, WithoutAWordProcessorOnlyTheReminderShows) {
  office.viewer.present = false;
  QTest::keyClick(testing::control<ui::GenotypeBox>(cross.window(), "Text2"), Qt::Key_Backspace);
  const QString label1 = caption("Label1");
  const QString label7 = caption("Label7");
  exportReport();
  EXPECT_TRUE(journal.events.isEmpty());
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].title, QStringLiteral("特别提醒"));
  EXPECT_EQ(caption("Label1"), label1);
  EXPECT_EQ(caption("Label7"), label7);
  EXPECT_TRUE(office.viewer.opened.isEmpty());
}

TEST_F(CrossExport, AFailedCheckEndsAfterTheProbeWithoutClockOrWord) {
  // A letter deleted from the mother's box fails the check, so only the first start happens.
  QTest::keyClick(testing::control<ui::GenotypeBox>(cross.window(), "Text2"), Qt::Key_Backspace);
  exportReport();
  EXPECT_EQ(journal.events, (QStringList{"start"}));
  EXPECT_TRUE(office.viewer.opened.isEmpty());
}

// Both parents are retyped; the sentence shows empty phenotypes, and the gamete section holds
// Label1's caption with CR LF turned into CR.
TEST_F(CrossExport, ParentsOfTheSameOddLengthAndLettersStillGetTheirReport) {
  for (const auto& [name, letters] : {std::pair{"Text1", "MmK"}, std::pair{"Text2", "mmK"}}) {
    auto* box = testing::control<ui::GenotypeBox>(cross.window(), name);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QString::fromLatin1(letters));
  }
  exportReport();
  ASSERT_EQ(office.viewer.opened.size(), 1);
  QFile file(office.viewer.opened[0]);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const auto d = docx::readDocx(file.readAll());
  ASSERT_TRUE(d);
  const QString text = d->text(0, d->size());
  EXPECT_TRUE(
      text.contains(QStringLiteral("父本基因型为MmK，表型为， 母本基因型为mmK，表型为。\r    \r")))
      << text.toStdString();
  QString gametes = caption("Label1");
  EXPECT_TRUE(text.contains(QStringLiteral("【二、杂交中亲本所产生的配子情况分析】   ") +
                            gametes.replace(B, QStringLiteral("\r"))));
}

// The report's session cannot start, so no document opens and no message shows, yet the analyses
// have already refreshed both labels.
TEST_F(CrossExport, AWordThatCannotStartAfterTheProbeLeavesTheRefreshedForm) {
  word.startsAllowed = 1;  // the probe's
  exportReport();
  EXPECT_EQ(journal.events, (QStringList{"start", "clock", "clock", "start"}));
  EXPECT_TRUE(office.viewer.opened.isEmpty());
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_TRUE(caption("Label1").startsWith(B + QStringLiteral("   雄配子分析结果如下：")));
  EXPECT_TRUE(
      caption("Label7").startsWith(B + QStringLiteral("杂交后代表现型及其比例结果分析如下：")));
}

// The program's own word processor on a desktop where nothing shows the
// report: the opener and the LibreOffice on the PATH both fail at once.
struct CrossExportOnADesktop : testing::ShellFixture {
  testing::FakeDesktop desktop;
  QTemporaryDir documents;
  office::DesktopDocumentViewer viewer;
  // The document folder is given as a function that reads documents each time it is called.
  office::SystemOffice office{fakes.services, viewer,
                              [this] { return documents.filePath(QStringLiteral("docs")); }};
  CrossForm cross{host, fakes.services, office.services(), navigator};

  CrossExportOnADesktop() { navigator.setForm(shell::Destination::Cross, &cross); }
  ~CrossExportOnADesktop() override {
    cross.unload();
    testing::settle();
  }
};

// Both helpers exit at once with 1; the reminder shows once, the wait of 200 ms leaves room for a
// second, and the saved file stays after opener then soffice were tried on it.
TEST_F(CrossExportOnADesktop, AReportNothingShowsBringsTheReminderOnceAndStays) {
  desktop.setOpener("exit 1");
  desktop.setWordProcessor("exit 1");
  openFromMenu(cross, "Image4");
  testing::clickOn(testing::control<ui::JCButton>(cross.window(), "Image5"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !fakes.messages.shown.empty(); }, 10000));
  QTest::qWait(200);
  const testing::ShownMessage reminder{QStringLiteral("抱歉，您还未正确安装OFFICE，请检查！"),
                                       platform::MessageIcon::Critical, QStringLiteral("特别提醒")};
  EXPECT_EQ(fakes.messages.shown, std::vector{reminder});
  const QString report = documents.filePath(QStringLiteral("docs/文档1.docx"));
  EXPECT_TRUE(QFile::exists(report));
  EXPECT_EQ(desktop.log(),
            (QStringList{QStringLiteral("opener ") + report, QStringLiteral("soffice ") + report}));
}

}  // namespace
}  // namespace tess::cross
