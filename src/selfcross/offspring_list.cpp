#include "selfcross/offspring_list.h"

#include <vector>

namespace tess::selfcross {
namespace {

using genetics::kBreak;

// The combinations one pair gives its offspring.
QStringList pairOffspring(const QString& first, const QString& second) {
  if (first == second) return {first + first};
  return {first + first, first + second, second + second};
}

}  // namespace

QStringList offspringGenotypes(const genetics::AlleleLetters& letters) {
  std::vector<QStringList> pairs;
  for (int pair = 0; pair < 3; ++pair) {
    pairs.push_back(pairOffspring(letters[2 * pair], letters[2 * pair + 1]));
  }
  // Fastest to slowest.
  std::vector<int> order{0, 1, 2};
  if (pairs[0].size() == 1 && pairs[1].size() == 3 && pairs[2].size() == 3) order = {0, 2, 1};

  qsizetype total = 1;
  for (const QStringList& combinations : pairs) total *= combinations.size();
  QStringList genotypes;
  for (qsizetype index = 0; index < total; ++index) {
    std::array<QString, 3> chosen;
    qsizetype rest = index;
    for (int pair : order) {
      const QStringList& combinations = pairs[pair];
      chosen[pair] = combinations[rest % combinations.size()];
      rest /= combinations.size();
    }
    genotypes << chosen[0] + chosen[1] + chosen[2];
  }
  return genotypes;
}

QString offspringRatioText(qsizetype genotypes) {
  switch (genotypes) {
    case 1: return QStringLiteral("    1");
    case 3: return QStringLiteral("    1 ：2 ：1");
    case 9: return QStringLiteral("  1 ：2 ：1 ：2 ：4 ：2 ：1 ：2 ：1");
    case 27:
      return QStringLiteral(
          " 1：2：1：2：4：2：1：2：1：2：4：2：4：8：4：2：4：2：1：2：1：2：4：2：1：2：1");
    default: return QString();
  }
}

QString offspringListText(const genetics::AlleleLetters& letters) {
  const QStringList genotypes = offspringGenotypes(letters);
  const qsizetype n = genotypes.size();
  // The longer lists drop empty lines so that they still fit the message area.
  const QString wide = kBreak + kBreak;
  const QString afterHeader = n == 27 ? kBreak : wide;
  const QString afterListHeading = n >= 9 ? kBreak : wide;
  const QString afterList = n == 27 ? kBreak : wide;
  const QString indent = n == 27 ? QString() : QStringLiteral("    ");
  return kBreak + QStringLiteral("   分析结果如下：") + afterHeader +
         QStringLiteral("1、共有 %1 种子代基因型").arg(n) + afterHeader +
         QStringLiteral("2、子代基因类型为：") + afterListHeading + indent +
         genotypes.join(QStringLiteral("、")) + afterList + QStringLiteral("3、基因型比例为： ") +
         afterListHeading + offspringRatioText(n);
}

}  // namespace tess::selfcross
