/*
 * Derives the recessive tester from the mother's genotype text and names its phenotype from the
 * recessive trait words, counting only complete letter pairs.
 */
#include "testcross/tester.h"

#include "genetics/genotype.h"

namespace tess::testcross {

QString testerGenotype(const QString& mother) {
  QString tester;
  for (int k = 1; k <= genetics::kMaxPairs && 2 * k <= mother.size(); ++k) {
    const QString letter = mother.mid(2 * k - 1, 1).toLower();
    tester += letter + letter;
  }
  return tester;
}

QString testerPhenotypeWords(const QString& tester) {
  QString words;
  for (int k = 1; k <= genetics::kMaxPairs && 2 * k <= tester.size(); ++k) {
    words += genetics::TraitTable()[k - 1].recessiveWord();
  }
  return words;
}

}  // namespace tess::testcross
