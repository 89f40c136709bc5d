#pragma once
// The texts of the test-cross laboratory's two lists: the mother's gametes
// and the offspring of her cross with the recessive tester.

#include <QString>
#include <QStringList>

#include "genetics/genotype.h"

namespace tess::testcross {

// The header of the mother's gamete list.
inline const QString kGameteListHeader =
    QStringLiteral("   分析结果如下（母本减数分裂时所产生的配子类型）：");

// One offspring genotype per gamete of the mother, in the order of her
// gamete list: for each pair, the gamete's letter followed by the tester's,
// the lower case of the pair's first letter.
QStringList testCrossOffspring(const genetics::AlleleLetters& letters);

// The whole message-area text of the offspring list.
QString testCrossOffspringText(const genetics::AlleleLetters& letters);

}  // namespace tess::testcross
