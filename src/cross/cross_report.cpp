#include "cross/cross_report.h"

#include "genetics/genotype.h"
#include "office/word_session.h"

namespace tess::cross {

namespace {

const QString& B = genetics::kBreak;
const QString kFourBlanks = QStringLiteral("    ");
const QString kFiveBlanks = QStringLiteral("     ");

}  // namespace

QString ParentsSentence(const CrossReportSource& s) {
  return QStringLiteral("父本基因型为") + s.text1 + QStringLiteral("，表型为") + s.qbbx +
         QStringLiteral("， 母本基因型为") + s.text2 + QStringLiteral("，表型为") + s.mbbx +
         QStringLiteral("。") + B + kFourBlanks;
}

CrossReport MakeCrossReport(const CrossReportSource& s, const QDate& date, const QTime& time) {
  CrossReport r;
  r.ReportTitle = QStringLiteral("Tessaline杂交实验结果") + kFiveBlanks + B + kFiveBlanks + B;
  const QString gametes = s.label1 + B + kFourBlanks;
  const QString genotypes = s.label10 + B + kFourBlanks;
  const QString phenotypes = s.label7 + B + kFourBlanks;
  r.ReportBody =
      QStringLiteral("【一、杂交所用的亲本基因型及表现型情况】   ") + B + ParentsSentence(s) + B +
      B + QStringLiteral("【二、杂交中亲本所产生的配子情况分析】   ") + gametes + B + B +
      QStringLiteral("【三、杂交所产生的子代基因型情况分析】   ") + genotypes + kFiveBlanks + B +
      kFiveBlanks + B + QStringLiteral("【四、杂交所产生的子代表现型情况分析】   ") + phenotypes +
      kFiveBlanks + B;
  r.ReportFooter = QStringLiteral(" 以上分析结果由《Tessaline》提供    时间：") +
                   date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("   ") +
                   time.toString(QStringLiteral("HH:mm:ss")) + B + kFiveBlanks + B;
  return r;
}

void TypeCrossReport(office::WordSession& word, const CrossReport& report) {
  // Each call acts on the selection of its moment, in this order.
  word.Selection().ParagraphFormat().setAlignment(docx::Alignment::Justify);
  word.Selection().Font().setName(QStringLiteral("宋体"));
  word.Selection().Font().setSize(10.5f);
  word.Selection().InsertAfter(report.ReportTitle);
  word.Selection().Font().setSize(20);
  word.Selection().Font().setName(QStringLiteral("黑体"));
  word.Selection().ParagraphFormat().setAlignment(docx::Alignment::Center);
  word.Selection().InsertAfter(report.ReportBody);
  word.Selection().InsertAfter(report.ReportFooter);
  word.Selection().HomeKey(office::word::Unit::Story);
}

}  // namespace tess::cross
