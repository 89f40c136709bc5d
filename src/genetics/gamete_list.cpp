#include "genetics/gamete_list.h"

namespace tess::genetics {

QStringList gameteKinds(const AlleleLetters& letters) {
  QStringList kinds{QString()};
  for (int pair = 0; pair < 3; ++pair) {
    const QString& first = letters[2 * pair];
    const QString& second = letters[2 * pair + 1];
    QStringList longer;
    for (const QString& kind : kinds) {
      longer << kind + first;
      if (first != second) longer << kind + second;
    }
    kinds = longer;
  }
  return kinds;
}

QString gameteRatioText(qsizetype kinds) {
  switch (kinds) {
    case 1: return QStringLiteral("    1");
    case 2: return QStringLiteral("    1 ： 1");
    case 4: return QStringLiteral("    1 ： 1  ：  1  ：  1");
    case 8: return QStringLiteral("    1 ： 1  ：  1  ：  1  ： 1  ：  1  ：  1  ：  1");
    default: return QString();
  }
}

QString gameteListText(const QString& header, const AlleleLetters& letters) {
  const QStringList kinds = gameteKinds(letters);
  const qsizetype n = kinds.size();
  return kBreak + header + kBreak + kBreak + QStringLiteral("1、共有 %1 种配子").arg(n) + kBreak +
         kBreak + QStringLiteral("2、配子类型为：") + kBreak + kBreak + QStringLiteral("    ") +
         kinds.join(QStringLiteral("、 ")) + kBreak + kBreak +
         (n == 1 ? QStringLiteral("3、配子比例为： ") : QStringLiteral("3、配子比例为：")) +
         kBreak + kBreak + gameteRatioText(n);
}

}  // namespace tess::genetics
