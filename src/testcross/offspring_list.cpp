/*
 * Builds the test-cross offspring genotypes by pairing each of the mother's gamete kinds with the
 * all-recessive tester gamete. It then wraps them in the message-area text, with their count and
 * the ratio text for that count.
 */
#include "testcross/offspring_list.h"

#include "genetics/gamete_list.h"

namespace tess::testcross {

using genetics::kBreak;

QStringList testCrossOffspring(const genetics::AlleleLetters& letters) {
  QString tester;
  // The tester gamete takes the first letter of each pair, lower-cased, always kMaxPairs letters
  // long: first letters D, T and R give "dtr". Only the first gamete.size() of them are used
  // below.
  for (int k = 1; k <= genetics::kMaxPairs; ++k) tester += letters[2 * k - 2].toLower();
  QStringList offspring;
  for (const QString& gamete : genetics::gameteKinds(letters)) {
    QString genotype;
    // Interleaves gamete and tester letter by letter: gamete "DT" with tester "dtr" gives "DdTt".
    for (int i = 0; i < gamete.size(); ++i) genotype += gamete.mid(i, 1) + tester.mid(i, 1);
    offspring << genotype;
  }
  return offspring;
}

QString testCrossOffspringText(const genetics::AlleleLetters& letters) {
  const QStringList offspring = testCrossOffspring(letters);
  const qsizetype n = offspring.size();
  return kBreak + QStringLiteral("   测交后代基因型分析结果如下：") + kBreak + kBreak +
         QStringLiteral("1、共有 %1 种基因型后代").arg(n) + kBreak + kBreak +
         QStringLiteral("2、测交后代基因类型为：") + kBreak + kBreak + QStringLiteral("    ") +
         offspring.join(QStringLiteral("、 ")) + kBreak + kBreak +
         (n == 1 ? QStringLiteral("3、后代基因型比例为： ")
                 : QStringLiteral("3、后代基因型比例为：")) +
         kBreak + kBreak + genetics::gameteRatioText(n);
}

}  // namespace tess::testcross
