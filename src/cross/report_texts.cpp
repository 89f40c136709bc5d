#include "cross/report_texts.h"

#include "genetics/genotype.h"

namespace tess::cross {
namespace {

using genetics::kBreak;
const QString kBreak2 = kBreak + kBreak;
const QString kIndent = QStringLiteral("      ");

}  // namespace

QString OffspringGenotypeText(const OffspringTable& genotypes, GenotypeTextFor target) {
  const QString lead = target == GenotypeTextFor::MessageArea ? QStringLiteral(" ") : QString();
  return kBreak + QStringLiteral("杂交后代基因型及其比例结果分析如下：") + kBreak2 + lead +
         QStringLiteral("基因型的种数：  ") + QString::number(genotypes.kinds.size()) +
         QStringLiteral(" 种 ") + kBreak2 + lead + QStringLiteral("基因型类型为：  ") + kBreak2 +
         kIndent + genotypes.kinds.join(QStringLiteral(" 、 ")) + kBreak2 +
         QStringLiteral("基因型比例为：  ") + kBreak2 + kIndent +
         genotypes.terms.join(QStringLiteral(" ： "));
}

QString OffspringPhenotypeText(const OffspringTable& phenotypes, const QString& crossTypeNote) {
  QString kinds;
  for (const QString& kind : phenotypes.kinds) kinds += kind + QStringLiteral("  ");
  return kBreak + QStringLiteral("杂交后代表现型及其比例结果分析如下：") + kBreak2 +
         QStringLiteral(" 表现型的种数：  ") + QString::number(phenotypes.kinds.size()) +
         QStringLiteral(" 种 ") + kBreak2 + QStringLiteral(" 表现型类型为：  ") + kBreak2 + kinds +
         kBreak2 + QStringLiteral("表现型比例为：  ") + kBreak2 +
         phenotypes.terms.join(QStringLiteral(" ： ")) + kBreak2 + QStringLiteral("  ") + kBreak +
         crossTypeNote;
}

}  // namespace tess::cross
