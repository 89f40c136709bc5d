#pragma once
// The offspring of the whole cross, one side (genotypes or phenotypes) at a
// time: the kinds of each pair, every combination across the pairs with its
// probability, and its term in the reduced ratio.

#include <QStringList>
#include <array>

#include "cross/pair_cross.h"

namespace tess::cross {

struct OffspringTable {
  std::array<QStringList, 3> pairKinds;          // List1, List3, List5 (List11, ...)
  std::array<QStringList, 3> pairProbabilities;  // List2, List4, List6 (List12, ...)
  QStringList kinds;                             // List7 (List17)
  QStringList probabilities;                     // List8 (List18)
  QStringList terms;                             // List9 (List19), the RatioTerms

  void clear();
};

enum class OffspringSide { Genotypes, Phenotypes };

// Copies the rows in use (those with a kind) of each pair's table, in row
// order, into that pair's lists.
void TakePairRows(OffspringTable& table, const std::array<PairCrossTable, 3>& pairs,
                  OffspringSide side);

// The procedures below only append. `fatherLength` is the number of letters
// of the father's genotype; pairs beyond it take no part, and a length other
// than 2, 4 or 6 forms nothing.

// Every combination of the pair kinds, pair 1 varying slowest.
void AppendOffspringKinds(OffspringTable& table, int fatherLength);
// The probability of each combination, in the same order.
void AppendOffspringProbabilities(OffspringTable& table, int fatherLength);
// Each probability divided by the smallest of them.
void AppendRatioTerms(OffspringTable& table);

}  // namespace tess::cross
