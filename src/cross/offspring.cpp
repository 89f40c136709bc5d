#include "cross/offspring.h"

#include "cross/number_text.h"

namespace tess::cross {
namespace {

int pairsTakingPart(int fatherLength) {
  switch (fatherLength) {
    case 2: return 1;
    case 4: return 2;
    case 6: return 3;
    default: return 0;
  }
}

// Calls `visit` with the pair indexes of every combination, pair 1 slowest.
template <class Visit>
void forEachCombination(const OffspringTable& table, int pairs, Visit visit) {
  if (pairs == 0) return;
  const auto size = [&](int k) { return k < pairs ? table.pairKinds[k].size() : 1; };
  for (qsizetype a = 0; a < size(0); ++a) {
    for (qsizetype b = 0; b < size(1); ++b) {
      for (qsizetype c = 0; c < size(2); ++c) visit(std::array<qsizetype, 3>{a, b, c});
    }
  }
}

}  // namespace

void OffspringTable::clear() {
  for (QStringList& list : pairKinds) list.clear();
  for (QStringList& list : pairProbabilities) list.clear();
  kinds.clear();
  probabilities.clear();
  terms.clear();
}

void TakePairRows(OffspringTable& table, const std::array<PairCrossTable, 3>& pairs,
                  OffspringSide side) {
  const int rows = side == OffspringSide::Genotypes ? 3 : 2;
  for (int i = 0; i < rows; ++i) {
    for (int k = 0; k < 3; ++k) {
      const PairCrossTable& pair = pairs[k];
      const QString& kind = side == OffspringSide::Genotypes ? pair.genotype[i] : pair.phenotype[i];
      if (kind.isEmpty()) continue;
      table.pairKinds[k] << kind;
      table.pairProbabilities[k] << (side == OffspringSide::Genotypes
                                         ? pair.genotypeProbability[i]
                                         : pair.phenotypeProbability[i]);
    }
  }
}

void AppendOffspringKinds(OffspringTable& table, int fatherLength) {
  const int pairs = pairsTakingPart(fatherLength);
  forEachCombination(table, pairs, [&](const std::array<qsizetype, 3>& at) {
    QString kind;
    for (int k = 0; k < pairs; ++k) kind += table.pairKinds[k].at(at[k]);
    table.kinds << kind;
  });
}

void AppendOffspringProbabilities(OffspringTable& table, int fatherLength) {
  const int pairs = pairsTakingPart(fatherLength);
  forEachCombination(table, pairs, [&](const std::array<qsizetype, 3>& at) {
    const auto p = [&](int k) { return table.pairProbabilities[k].value(at[k]); };
    if (pairs == 1) {
      // A single pair keeps its own text, trailing zeros and all.
      table.probabilities << p(0);
      return;
    }
    double product = ReadNumberText(p(0)) * ReadNumberText(p(1));
    if (pairs == 3) product *= ReadNumberText(p(2));
    table.probabilities << GeneralNumberText(product);
  });
}

void AppendRatioTerms(OffspringTable& table) {
  if (table.probabilities.isEmpty()) return;
  QString smallest = table.probabilities.first();
  for (const QString& probability : table.probabilities) {
    if (ReadNumberText(probability) < ReadNumberText(smallest)) smallest = probability;
  }
  const double unit = ReadNumberText(smallest);
  // No ratio can be formed without a positive smallest probability.
  if (!(unit > 0)) return;
  for (const QString& probability : table.probabilities) {
    table.terms << GeneralNumberText(ReadNumberText(probability) / unit);
  }
}

}  // namespace tess::cross
