/*
 * Checks how per-pair outcome lists are combined into whole offspring: the kinds, their products
 * of probabilities, and the integer ratio terms. The side() helper fills the three pair lists of
 * an OffspringTable and runs the three Append steps in order, since the probabilities come after
 * the kinds and the terms are read from the probabilities. TakePairRows is checked separately,
 * feeding it PairCrossTable results for genotypes and for phenotypes.
 */
#include <gtest/gtest.h>

#include "cross/offspring.h"

namespace tess::cross {
namespace {

QStringList split(const char* text) {
  return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A side built from pair lists written as "kind kind ..." and "p p ...".
OffspringTable side(std::array<const char*, 3> kinds, std::array<const char*, 3> probabilities,
                    int fatherLength) {
  OffspringTable table;
  for (int k = 0; k < 3; ++k) {
    table.pairKinds[k] = split(kinds[k]);
    table.pairProbabilities[k] = split(probabilities[k]);
  }
  AppendOffspringKinds(table, fatherLength);
  AppendOffspringProbabilities(table, fatherLength);
  AppendRatioTerms(table);
  return table;
}

struct CombinationCase {
  const char* name;
  std::array<const char*, 3> kinds;
  std::array<const char*, 3> probabilities;
  int fatherLength;
  const char* offspring;
  const char* offspringProbabilities;
  const char* terms;
};

// Kinds are combined with the first pair varying slowest. Each term is a probability divided by
// the smallest one: for example 0.125 / 0.0625 = 2 in the default genotypes, and 0.421875 /
// 0.015625 = 27 for the triple heterozygote.
const CombinationCase kCases[] = {
    {"default parents, genotypes",
     {"Mm mm", "KK Kk kk", "Hh hh"},
     {"0.50 0.50", "0.25 0.50 0.25", "0.50 0.50"},
     6,
     "MmKKHh MmKKhh MmKkHh MmKkhh MmkkHh Mmkkhh mmKKHh mmKKhh mmKkHh mmKkhh mmkkHh mmkkhh",
     "0.0625 0.0625 0.125 0.125 0.0625 0.0625 0.0625 0.0625 0.125 0.125 0.0625 0.0625",
     "1 1 2 2 1 1 1 1 2 2 1 1"},
    {"default parents, phenotypes",
     {"高茎 矮茎", "腋生 顶生", "红花 白花"},
     {"0.50 0.50", "0.75 0.25", "0.50 0.50"},
     6,
     "高茎腋生红花 高茎腋生白花 高茎顶生红花 高茎顶生白花 矮茎腋生红花 矮茎腋生白花 "
     "矮茎顶生红花 矮茎顶生白花",
     "0.1875 0.1875 0.0625 0.0625 0.1875 0.1875 0.0625 0.0625",
     "3 3 1 1 3 3 1 1"},
    {"one pair keeps its own texts",
     {"MM Mm mm", "", ""},
     {"0.25 0.50 0.25", "", ""},
     2,
     "MM Mm mm",
     "0.25 0.50 0.25",
     "1 2 1"},
    {"one pair, phenotypes",
     {"高茎 矮茎", "", ""},
     {"0.75 0.25", "", ""},
     2,
     "高茎 矮茎",
     "0.75 0.25",
     "3 1"},
    {"homozygous throughout", {"Mm", "Kk", "Hh"}, {"1", "1", "1"}, 6, "MmKkHh", "1", "1"},
    {"two pairs heterozygous in both parents",
     {"高茎 矮茎", "腋生 顶生", ""},
     {"0.75 0.25", "0.75 0.25", ""},
     4,
     "高茎腋生 高茎顶生 矮茎腋生 矮茎顶生",
     "0.5625 0.1875 0.1875 0.0625",
     "9 3 3 1"},
    {"triple heterozygote with itself, phenotypes",
     {"高茎 矮茎", "腋生 顶生", "红花 白花"},
     {"0.75 0.25", "0.75 0.25", "0.75 0.25"},
     6,
     "高茎腋生红花 高茎腋生白花 高茎顶生红花 高茎顶生白花 矮茎腋生红花 矮茎腋生白花 "
     "矮茎顶生红花 矮茎顶生白花",
     "0.421875 0.140625 0.140625 0.046875 0.140625 0.046875 0.046875 0.015625",
     "27 9 9 3 9 3 3 1"},
    {"pairs beyond the length take no part",
     {"Mm mm", "KK Kk kk", "Hh hh"},
     {"0.50 0.50", "0.25 0.50 0.25", "0.50 0.50"},
     2,
     "Mm mm",
     "0.50 0.50",
     "1 1"},
    {"two pairs of six lists",
     {"Mm mm", "KK Kk kk", "Hh hh"},
     {"0.50 0.50", "0.25 0.50 0.25", "0.50 0.50"},
     4,
     "MmKK MmKk Mmkk mmKK mmKk mmkk",
     "0.125 0.25 0.125 0.125 0.25 0.125",
     "1 2 1 1 2 1"},
    {"odd length forms nothing", {"Kk K", "", ""}, {"0.25 0.50", "", ""}, 3, "", "", ""},
    {"empty box forms nothing", {"高茎", "腋生", "红花"}, {"1", "1", "1"}, 0, "", "", ""},
    {"five letters form nothing", {"Mm", "Kk", "H"}, {"1", "1", "1"}, 5, "", "", ""},
};

TEST(OffspringTable, CombinationsProbabilitiesAndTerms) {
  for (const CombinationCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const OffspringTable table = side(c.kinds, c.probabilities, c.fatherLength);
    EXPECT_EQ(table.kinds, split(c.offspring));
    EXPECT_EQ(table.probabilities, split(c.offspringProbabilities));
    EXPECT_EQ(table.terms, split(c.terms));
    // removeDuplicates() on a copy returns the number it removed, so 0 means every combined kind
    // is distinct.
    EXPECT_EQ(QStringList(table.kinds).removeDuplicates(), 0);
    // Terms are whole numbers, written without a decimal point.
    for (const QString& term : table.terms) EXPECT_FALSE(term.contains(QLatin1Char('.')));
  }
}

TEST(OffspringTable, TripleHeterozygoteGenotypeTerms) {
  // With three MM Mm mm pairs there are 3^3 = 27 kinds. The first kind is MMKKHH at 0.25^3 =
  // 0.015625, the smallest probability, so its term is 1.
  const OffspringTable table = side({"MM Mm mm", "KK Kk kk", "HH Hh hh"},
                                    {"0.25 0.50 0.25", "0.25 0.50 0.25", "0.25 0.50 0.25"}, 6);
  ASSERT_EQ(table.kinds.size(), 27);
  EXPECT_EQ(table.kinds.first(), QStringLiteral("MMKKHH"));
  EXPECT_EQ(table.kinds.last(), QStringLiteral("mmkkhh"));
  EXPECT_EQ(table.probabilities.first(), QStringLiteral("0.015625"));
  EXPECT_EQ(table.terms, split("1 2 1 2 4 2 1 2 1 2 4 2 4 8 4 2 4 2 1 2 1 2 4 2 1 2 1"));
}

TEST(OffspringTable, TermsNeedAPositiveSmallest) {
  OffspringTable table;
  // A list with an entry that is not a number gives no terms, and neither does an empty list.
  table.probabilities = split("0.5 x 0.5");
  AppendRatioTerms(table);
  EXPECT_TRUE(table.terms.isEmpty());
  table.probabilities.clear();
  AppendRatioTerms(table);
  EXPECT_TRUE(table.terms.isEmpty());
}

TEST(OffspringTable, ProceduresOnlyAppendAndClearEmptiesAll) {
  OffspringTable table = side({"Mm mm", "", ""}, {"0.50 0.50", "", ""}, 2);
  // A second AppendOffspringKinds adds another copy of the kinds after the existing ones instead
  // of replacing them, while clear() empties every list.
  AppendOffspringKinds(table, 2);
  EXPECT_EQ(table.kinds, split("Mm mm Mm mm"));
  table.clear();
  for (const QStringList& list : table.pairKinds) EXPECT_TRUE(list.isEmpty());
  for (const QStringList& list : table.pairProbabilities) EXPECT_TRUE(list.isEmpty());
  EXPECT_TRUE(table.kinds.isEmpty());
  EXPECT_TRUE(table.probabilities.isEmpty());
  EXPECT_TRUE(table.terms.isEmpty());
}

TEST(OffspringTable, TakesOnlyRowsWithAKind) {
  // Father MmKk, mother mmKk, pair 3 past the end of both.
  const std::array<std::array<const char*, 4>, 3> letters = {
      {{"M", "m", "m", "m"}, {"K", "k", "K", "k"}, {"", "", "", ""}}};
  std::array<PairCrossTable, 3> pairs;
  for (int k = 0; k < 3; ++k) {
    const auto l = [&](int i) { return QString::fromLatin1(letters[k][i]); };
    // Letters 0 and 1 are the father's alleles for the pair and letters 2 and 3 the mother's. Mm ×
    // mm gives Mm mm at 0.50 each, and Kk × Kk gives KK Kk kk at 0.25, 0.50, 0.25 for genotypes
    // and 0.75, 0.25 for phenotypes.
    pairs[k].crossGenotypes(l(0), l(1), l(2), l(3));
    // The dominant word D<k> and the recessive word R<k> name each pair's phenotypes in place of
    // real trait names.
    pairs[k].crossPhenotypes(l(0), l(1), l(2), l(3), QStringLiteral("D%1").arg(k),
                             QStringLiteral("R%1").arg(k));
  }
  OffspringTable genotypes;
  TakePairRows(genotypes, pairs, OffspringSide::Genotypes);
  EXPECT_EQ(genotypes.pairKinds[0], split("Mm mm"));
  EXPECT_EQ(genotypes.pairProbabilities[0], split("0.50 0.50"));
  EXPECT_EQ(genotypes.pairKinds[1], split("KK Kk kk"));
  EXPECT_EQ(genotypes.pairProbabilities[1], split("0.25 0.50 0.25"));
  // A pair with no letters gives no genotype rows, so nothing is taken for it.
  EXPECT_TRUE(genotypes.pairKinds[2].isEmpty());
  EXPECT_TRUE(genotypes.pairProbabilities[2].isEmpty());

  OffspringTable phenotypes;
  TakePairRows(phenotypes, pairs, OffspringSide::Phenotypes);
  EXPECT_EQ(phenotypes.pairKinds[0], split("D0 R0"));
  EXPECT_EQ(phenotypes.pairKinds[1], split("D1 R1"));
  EXPECT_EQ(phenotypes.pairProbabilities[1], split("0.75 0.25"));
  // A pair past the end still gives its dominant word, which is copied.
  EXPECT_EQ(phenotypes.pairKinds[2], split("D2"));
  EXPECT_EQ(phenotypes.pairProbabilities[2], split("1"));
}

}  // namespace
}  // namespace tess::cross
