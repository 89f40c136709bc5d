/*
 * Checks the report text built from a cross's parents and its three prepared sections.
 * `defaults()` supplies the father's genotype and phenotype, the mother's genotype and phenotype,
 * and the gamete, genotype and phenotype texts. `ParentsSentence` and `MakeCrossReport` are
 * compared character for character against the expected Chinese text, padding runs and CRLF breaks
 * included. The footer is also checked for its zero-padded date and time.
 */
#include <gtest/gtest.h>

#include "cross_lab/cross_report.h"

namespace tess::cross_lab {
namespace {

// CRLF is the only line break these expected strings use; the report's headings, sections and
// footer all end with it.
const QString B = QStringLiteral("\r\n");

CrossReportSource defaults() {
  // Each section text begins with its own CRLF, and the expected body relies on this: "配子" lands
  // on the line below its heading with no break added by the report.
  return {QStringLiteral("MmKkhh"), QStringLiteral("高茎腋生白花"), QStringLiteral("mmKkHh"),
          QStringLiteral("矮茎腋生红花"), B + QStringLiteral("配子"), B + QStringLiteral("基因型"),
          B + QStringLiteral("表现型")};
}

TEST(CrossReport, ParentsSentenceOfTheDefaultParents) {
  EXPECT_EQ(ParentsSentence(defaults()),
            QStringLiteral("父本基因型为MmKkhh，表型为高茎腋生白花， 母本基因型为mmKkHh，表型为矮茎腋生红花。") + B +
                QStringLiteral("    "));
}

TEST(CrossReport, TitleBodyAndFooterAreJoinedAsTyped) {
  const CrossReport r = MakeCrossReport(defaults(), QDate(2026, 3, 7), QTime(9, 5, 2));
  EXPECT_EQ(r.ReportTitle, QStringLiteral("Tessaline杂交实验结果     ") + B + QStringLiteral("     ") + B);
  EXPECT_EQ(r.ReportBody,
            QStringLiteral("【一、杂交所用的亲本基因型及表现型情况】   ") + B + ParentsSentence(defaults()) + B + B +
                QStringLiteral("【二、杂交中亲本所产生的配子情况分析】   ") + B + QStringLiteral("配子") + B +
                QStringLiteral("    ") + B + B + QStringLiteral("【三、杂交所产生的子代基因型情况分析】   ") + B +
                QStringLiteral("基因型") + B + QStringLiteral("    ") + QStringLiteral("     ") + B +
                QStringLiteral("     ") + B + QStringLiteral("【四、杂交所产生的子代表现型情况分析】   ") + B +
                QStringLiteral("表现型") + B + QStringLiteral("    ") + QStringLiteral("     ") + B);
  // Zero-padded: five past nine in the morning of the seventh of March.
  EXPECT_EQ(r.ReportFooter, QStringLiteral(" 以上分析结果由《Tessaline》提供    时间：2026-03-07   09:05:02") + B +
                                QStringLiteral("     ") + B);
  // The footer's fixed text before the date is 28 characters long. The 21 that follow are the
  // 10-character date, three spaces and the 8-character time.
  EXPECT_EQ(MakeCrossReport(defaults(), QDate(2026, 12, 31), QTime(23, 59, 59)).ReportFooter.mid(28, 21),
            QStringLiteral("2026-12-31   23:59:59"));
}

}  // namespace
}  // namespace tess::cross_lab
