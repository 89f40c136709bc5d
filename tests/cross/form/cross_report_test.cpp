/*
 * Checks how the cross report's text is assembled, how it is typed into a document session, and in
 * what order the Word export calls its collaborators. Journal, JournalClock and JournalWord wrap
 * the clock and the Word factory and record each clock reading and each session start, so the
 * tests can assert that order. The CrossExport fixture injects these wrappers before it opens the
 * form from the menu.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "cross/cross_report.h"
#include "cross/form/cross_form.h"
#include "docx/docx.h"
#include "office_fakes.h"
#include "shell_fixture.h"
#include "ui/letter_box.h"

namespace tess::cross {
namespace {

const QString B = QStringLiteral("\r\n");

// The fields follow the order ParentsSentence reads them in: father's genotype and phenotype,
// mother's genotype and phenotype, then the gamete, genotype and phenotype analyses. Each analysis
// starts with B, just as the form's captions do.
CrossReportSource defaults() {
  return {QStringLiteral("MmKkhh"),    QStringLiteral("高茎腋生白花"),
          QStringLiteral("mmKkHh"),    QStringLiteral("矮茎腋生红花"),
          B + QStringLiteral("配子"),  B + QStringLiteral("基因型"),
          B + QStringLiteral("表现型")};
}

TEST(CrossReport, ParentsSentenceOfTheDefaultParents) {
  EXPECT_EQ(
      ParentsSentence(defaults()),
      QStringLiteral(
          "父本基因型为MmKkhh，表型为高茎腋生白花， 母本基因型为mmKkHh，表型为矮茎腋生红花。") +
          B + QStringLiteral("    "));
}

// Because each analysis text starts with B, a section heading followed by its analysis ends up one
// line break before the analysis words.
TEST(CrossReport, TitleBodyAndFooterAreJoinedAsTyped) {
  const CrossReport r = MakeCrossReport(defaults(), QDate(2026, 3, 7), QTime(9, 5, 2));
  EXPECT_EQ(r.ReportTitle,
            QStringLiteral("Tessaline杂交实验结果     ") + B + QStringLiteral("     ") + B);
  EXPECT_EQ(r.ReportBody, QStringLiteral("【一、杂交所用的亲本基因型及表现型情况】   ") + B +
                              ParentsSentence(defaults()) + B + B +
                              QStringLiteral("【二、杂交中亲本所产生的配子情况分析】   ") + B +
                              QStringLiteral("配子") + B + QStringLiteral("    ") + B + B +
                              QStringLiteral("【三、杂交所产生的子代基因型情况分析】   ") + B +
                              QStringLiteral("基因型") + B + QStringLiteral("    ") +
                              QStringLiteral("     ") + B + QStringLiteral("     ") + B +
                              QStringLiteral("【四、杂交所产生的子代表现型情况分析】   ") + B +
                              QStringLiteral("表现型") + B + QStringLiteral("    ") +
                              QStringLiteral("     ") + B);
  // Zero-padded: five past nine in the morning of the seventh of March.
  EXPECT_EQ(r.ReportFooter,
            QStringLiteral(" 以上分析结果由《Tessaline》提供    时间：2026-03-07   09:05:02") + B +
                QStringLiteral("     ") + B);
  // In the footer, the stamp starts at character 28 and runs for 21 characters: 10 for the date, 3
  // spaces and 8 for the time.
  EXPECT_EQ(
      MakeCrossReport(defaults(), QDate(2026, 12, 31), QTime(23, 59, 59)).ReportFooter.mid(28, 21),
      QStringLiteral("2026-12-31   23:59:59"));
}

// The report typed into a session of the document engine, as Word renders
// the sequence of selection calls: the formatting after the title acts on
// the title, which InsertAfter left selected.
TEST(CrossReport, TheSelectionCallsGiveACentredTitleAndAJustifiedBodyAllInHei20) {
  QTemporaryDir dir;
  testing::FakeServices fakes;
  testing::FakeOffice office(fakes, dir.filePath(QStringLiteral("docs")));
  const CrossReport report = MakeCrossReport(defaults(), QDate(2026, 3, 7), QTime(9, 5, 2));
  {
    // Leaving this block ends the session, which must hand exactly one document to the viewer.
    auto word = office.word.start();
    word->setVisible(true);
    word->Documents().Add();
    TypeCrossReport(*word, report);
    // "^" is typed at the insertion point once the report is in, so the document text shows where
    // the selection was left; here that is the very start.
    word->Selection().TypeText(QStringLiteral("^"));  // where HomeKey left the insertion point
  }
  ASSERT_EQ(office.viewer.opened.size(), 1);
  QFile file(office.viewer.opened[0]);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const auto d = office::readDocx(file.readAll());
  ASSERT_TRUE(d);
  QString typed = report.ReportTitle + report.ReportBody + report.ReportFooter;
  // In the document, each CR-LF of the report becomes a single paragraph-ending CR.
  typed.replace(B, QStringLiteral("\r"));
  // The extra CR at the end is the document's own final paragraph end.
  EXPECT_EQ(d->text(0, d->size()), QStringLiteral("^") + typed + QStringLiteral("\r"));
  const auto paragraphs = d->paragraphs();
  // n CR characters make n + 1 paragraphs, the last being the document's own.
  ASSERT_EQ(paragraphs.size(), static_cast<size_t>(typed.count(QLatin1Char('\r')) + 1));
  for (std::size_t p = 0; p < paragraphs.size(); ++p) {
    const office::Element& end = d->elements()[paragraphs[p].end];
    // The two title paragraphs are centred and every later one is justified.
    EXPECT_EQ(end.alignment, p < 2 ? office::Alignment::Center : office::Alignment::Justify) << p;
    // The document's own last paragraph end keeps the format set before any text.
    const office::CharFormat expected = p + 1 < paragraphs.size()
                                            ? office::CharFormat{QStringLiteral("黑体"), 20}
                                            : office::CharFormat{QStringLiteral("宋体"), 10.5};
    EXPECT_EQ(d->format(end), expected) << p;
    // Element 0 of the first paragraph is the "^" typed afterwards, so it is skipped.
    for (qsizetype i = paragraphs[p].begin + (p == 0 ? 1 : 0); i < paragraphs[p].end; ++i)
      EXPECT_EQ(d->format(d->elements()[i]), (office::CharFormat{QStringLiteral("黑体"), 20})) << i;
  }
}

// What the export does, in the order it does it: each start of a session
// and each reading of the clock.
struct Journal {
  QStringList events;
};

// Each call to now() records "clock" and returns the next of the given times. Once those run out,
// it keeps returning the last one.
class JournalClock final : public platform::Clock {
 public:
  JournalClock(Journal& journal, std::vector<QDateTime> times)
      : journal_(journal), times_(std::move(times)) {}
  QDateTime now() const override {
    journal_.events << QStringLiteral("clock");
    // Clamping to the last index lets any number of extra readings past the list stay in range.
    const QDateTime t = times_[std::min(reads_, times_.size() - 1)];
    ++reads_;
    return t;
  }

 private:
  Journal& journal_;
  std::vector<QDateTime> times_;
  mutable std::size_t reads_ = 0;
};

// Each call to start() records "start". The first startsAllowed calls return a real session from
// engine_, and later calls return nullptr.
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

struct CrossExport : testing::ShellFixture {
  QTemporaryDir documents;
  testing::FakeOffice office{fakes, documents.filePath(QStringLiteral("docs"))};
  Journal journal;
  // A click a breath before midnight: the date is read first, the time after.
  JournalClock clock{journal,
                     {QDateTime(QDate(2026, 3, 7), QTime(23, 59, 59, 900)),
                      QDateTime(QDate(2026, 3, 8), QTime(0, 0))}};
  JournalWord word{journal, office.word};
  office::OfficeServices journalOffice{&word, &office.viewer};
  CrossForm cross{host, fakes.services, journalOffice, navigator};

  CrossExport() {
    // The clock is swapped in before the form is opened from the menu, so every reading made by
    // the form is journaled.
    fakes.services.clock = &clock;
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
  void exportReport() {
    journal.events.clear();
    testing::clickOn(testing::control<ui::JCButton>(cross.window(), "Image5"));
    QCoreApplication::processEvents();
  }
};

// The first "start" is the probe for a word processor. The date is read, then the time, and only
// then does the report's session start. The stamp takes its date from the first reading and its
// time from the second.
TEST_F(CrossExport, TheProbeComesFirstAndTheClockIsReadTwiceBeforeTheReportsWordStarts) {
  exportReport();
  EXPECT_EQ(journal.events, (QStringList{"start", "clock", "clock", "start"}));
  ASSERT_EQ(office.viewer.opened.size(), 1);
  QFile file(office.viewer.opened[0]);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const auto d = office::readDocx(file.readAll());
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->text(0, d->size()).contains(QStringLiteral("时间：2026-03-07   00:00:00\r")));
}

TEST_F(CrossExport, WithoutAWordProcessorOnlyTheReminderShows) {
  // Backspace shortens Text2 so the lengths no longer match. Without a viewer, even so, nothing is
  // started or read: only the reminder appears, and both captions stay as they were.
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
  // When the lengths do not match, the export ends right after the probe, before any clock reading
  // or second session start.
  QTest::keyClick(testing::control<ui::GenotypeBox>(cross.window(), "Text2"), Qt::Key_Backspace);
  exportReport();
  EXPECT_EQ(journal.events, (QStringList{"start"}));
  EXPECT_TRUE(office.viewer.opened.isEmpty());
}

TEST_F(CrossExport, ParentsOfTheSameOddLengthAndLettersStillGetTheirReport) {
  // Both parents have three letters with the same pair letters. The report is still made, with
  // empty phenotypes, and its gamete section is Label1's caption with CR for each CR-LF.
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
  const auto d = office::readDocx(file.readAll());
  ASSERT_TRUE(d);
  const QString text = d->text(0, d->size());
  EXPECT_TRUE(
      text.contains(QStringLiteral("父本基因型为MmK，表型为， 母本基因型为mmK，表型为。\r    \r")))
      << text.toStdString();
  QString gametes = caption("Label1");
  EXPECT_TRUE(text.contains(QStringLiteral("【二、杂交中亲本所产生的配子情况分析】   ") +
                            gametes.replace(B, QStringLiteral("\r"))));
}

TEST_F(CrossExport, AWordThatCannotStartAfterTheProbeLeavesTheRefreshedForm) {
  // Only the probe's session can start. The report's session then gets nullptr, so no document and
  // no message appear, yet both areas already show the refreshed analyses.
  word.startsAllowed = 1;  // the probe's
  exportReport();
  EXPECT_EQ(journal.events, (QStringList{"start", "clock", "clock", "start"}));
  EXPECT_TRUE(office.viewer.opened.isEmpty());
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_TRUE(caption("Label1").startsWith(B + QStringLiteral("   雄配子分析结果如下：")));
  EXPECT_TRUE(
      caption("Label7").startsWith(B + QStringLiteral("杂交后代表现型及其比例结果分析如下：")));
}

}  // namespace
}  // namespace tess::cross
