/*
 * Checks the cross report's text parts and then that text as typed into a fake document engine.
 * ParentsSentence and MakeCrossReport build title, body and footer from a CrossReportSource plus a
 * date and time passed in, so the footer is fixed without a clock. TypeCrossReport then drives a
 * word session's selection, and the document the viewer opens is read back with the docx reader to
 * check its text, each paragraph's alignment and every character's format.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "cross/cross_report.h"
#include "docx/docx.h"
#include "office_fakes.h"

namespace tess::cross {
namespace {

const QString B = QStringLiteral("\r\n");

// Father genotype and phenotype, mother genotype and phenotype, then gamete, genotype and
// phenotype texts, each starting with a break as the analyses' texts do.
CrossReportSource defaults() {
  return {QStringLiteral("MmKkhh"),    QStringLiteral("高茎腋生白花"),
          QStringLiteral("mmKkHh"),    QStringLiteral("矮茎腋生红花"),
          B + QStringLiteral("配子"),  B + QStringLiteral("基因型"),
          B + QStringLiteral("表现型")};
}

// The sentence ends with a break and four blanks, the indent the next line starts with.
TEST(CrossReport, ParentsSentenceOfTheDefaultParents) {
  EXPECT_EQ(
      ParentsSentence(defaults()),
      QStringLiteral(
          "父本基因型为MmKkhh，表型为高茎腋生白花， 母本基因型为mmKkHh，表型为矮茎腋生红花。") +
          B + QStringLiteral("    "));
}

// No heading carries a break of its own: the one after each heading is the leading break of the
// analysis text that follows.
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
  // The 21 characters from index 28 are date, three blanks and time, 10 + 3 + 8, so two-digit
  // months and hours keep the footer's width.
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
    auto word = office.word.start();
    word->setVisible(true);
    word->Documents().Add();
    TypeCrossReport(*word, report);
    word->Selection().TypeText(QStringLiteral("^"));  // where HomeKey left the insertion point
  }
  // The session closed at the end of the block; only then is the document expected at the viewer.
  ASSERT_EQ(office.viewer.opened.size(), 1);
  QFile file(office.viewer.opened[0]);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const auto d = docx::readDocx(file.readAll());
  ASSERT_TRUE(d);
  QString typed = report.ReportTitle + report.ReportBody + report.ReportFooter;
  // The engine marks paragraphs with a bare CR, so CR LF becomes CR; the leading ^ and trailing CR
  // are the text typed afterwards and the document's closing mark.
  typed.replace(B, QStringLiteral("\r"));
  EXPECT_EQ(d->text(0, d->size()), QStringLiteral("^") + typed + QStringLiteral("\r"));
  const auto paragraphs = d->paragraphs();
  // One paragraph per CR plus the document's closing one.
  ASSERT_EQ(paragraphs.size(), static_cast<size_t>(typed.count(QLatin1Char('\r')) + 1));
  for (std::size_t p = 0; p < paragraphs.size(); ++p) {
    const docx::Element& end = d->elements()[paragraphs[p].end];
    // Paragraphs 0 and 1 are the title and its line of five blanks.
    EXPECT_EQ(end.alignment, p < 2 ? docx::Alignment::Center : docx::Alignment::Justify) << p;
    // The document's own last paragraph end keeps the format set before any text.
    const docx::CharFormat expected = p + 1 < paragraphs.size()
                                          ? docx::CharFormat{QStringLiteral("黑体"), 20}
                                          : docx::CharFormat{QStringLiteral("宋体"), 10.5};
    EXPECT_EQ(d->format(end), expected) << p;
    // Skips the ^ at the start of paragraph 0, typed after the report.
    for (qsizetype i = paragraphs[p].begin + (p == 0 ? 1 : 0); i < paragraphs[p].end; ++i)
      EXPECT_EQ(d->format(d->elements()[i]), (docx::CharFormat{QStringLiteral("黑体"), 20})) << i;
  }
}

}  // namespace
}  // namespace tess::cross
