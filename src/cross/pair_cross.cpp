#include "cross/pair_cross.h"

#include "cross/number_text.h"

namespace tess::cross {
namespace {

const QString kCertain = QStringLiteral("1");
const QString kHalf = TwoDecimalsText(0.5);
const QString kQuarter = TwoDecimalsText(0.25);

}  // namespace

void PairCrossTable::crossGenotypes(const QString& f1, const QString& f2, const QString& m1,
                                    const QString& m2) {
  genotype = {};
  genotypeProbability = {};
  const bool fatherHomozygous = f1 == f2;
  const bool motherHomozygous = m1 == m2;
  if (fatherHomozygous && motherHomozygous) {
    genotype[0] = m1.toUpper() == f1 ? f1 + m1 : m1 + f1;
    genotypeProbability[0] = kCertain;
  } else if (motherHomozygous) {
    if (f1.toLower() == m1) {
      genotype = {f1 + m1, f2 + m2, QString()};
    } else {
      genotype = {m1 + f1, m1 + f2, QString()};
    }
    genotypeProbability = {kHalf, kHalf, QString()};
  } else if (fatherHomozygous) {
    if (m1.toLower() == f1) {
      genotype = {m1 + f1, m2 + f1, QString()};
    } else {
      genotype = {f1 + m1, f1 + m2, QString()};
    }
    genotypeProbability = {kHalf, kHalf, QString()};
  } else {
    genotype = {f1 + m1, f1 + m2, f2 + m2};
    genotypeProbability = {kQuarter, kHalf, kQuarter};
  }
}

void PairCrossTable::crossPhenotypes(const QString& f1, const QString& f2, const QString& m1,
                                     const QString& m2, const QString& dominant,
                                     const QString& recessive) {
  const bool fatherHomozygous = f1 == f2;
  const bool motherHomozygous = m1 == m2;
  const auto one = [this](const QString& word) {
    phenotype = {word, QString()};
    phenotypeProbability = {kCertain, QString()};
  };
  const auto halves = [&] {
    phenotype = {dominant, recessive};
    phenotypeProbability = {kHalf, kHalf};
  };
  if (fatherHomozygous && motherHomozygous) {
    one(m1.toUpper() == f1 || m1.toUpper() == m1 ? dominant : recessive);
  } else if (motherHomozygous) {
    f1.toLower() == m1 ? halves() : one(dominant);
  } else if (fatherHomozygous) {
    m1.toLower() == f1 ? halves() : one(dominant);
  } else {
    phenotype = {dominant, recessive};
    phenotypeProbability = {GeneralNumberText(3.0 / 4.0), GeneralNumberText(1.0 / 4.0)};
  }
}

}  // namespace tess::cross
