#include <gtest/gtest.h>

#include "cross/pair_cross.h"

namespace tess::cross {
namespace {

struct PairCase {
  const char* father;  // the pair's two letters, or fewer past the end
  const char* mother;
  std::array<const char*, 3> genotypes;
  std::array<const char*, 3> genotypeProbabilities;
  std::array<const char*, 2> phenotypes;
  std::array<const char*, 2> phenotypeProbabilities;
};

QString letter(const char* pair, int i) {
  const QString text = QString::fromUtf8(pair);
  return i < text.size() ? text.mid(i, 1) : QString();
}

PairCrossTable crossed(const PairCase& c) {
  PairCrossTable table;
  const QString f1 = letter(c.father, 0), f2 = letter(c.father, 1);
  const QString m1 = letter(c.mother, 0), m2 = letter(c.mother, 1);
  table.crossGenotypes(f1, f2, m1, m2);
  table.crossPhenotypes(f1, f2, m1, m2, QStringLiteral("D"), QStringLiteral("R"));
  return table;
}

void expectTable(const PairCrossTable& table, const PairCase& c) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(table.genotype[i], QString::fromUtf8(c.genotypes[i])) << "genotype row " << i;
    EXPECT_EQ(table.genotypeProbability[i], QString::fromUtf8(c.genotypeProbabilities[i]))
        << "genotype row " << i;
  }
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(table.phenotype[i], QString::fromUtf8(c.phenotypes[i])) << "phenotype row " << i;
    EXPECT_EQ(table.phenotypeProbability[i], QString::fromUtf8(c.phenotypeProbabilities[i]))
        << "phenotype row " << i;
  }
}

const PairCase kCases[] = {
    // The law of segregation, whichever parent is the father.
    {"MM", "MM", {"MM", "", ""}, {"1", "", ""}, {"D", ""}, {"1", ""}},
    {"MM", "Mm", {"MM", "Mm", ""}, {"0.50", "0.50", ""}, {"D", ""}, {"1", ""}},
    {"Mm", "MM", {"MM", "Mm", ""}, {"0.50", "0.50", ""}, {"D", ""}, {"1", ""}},
    {"MM", "mm", {"Mm", "", ""}, {"1", "", ""}, {"D", ""}, {"1", ""}},
    {"mm", "MM", {"Mm", "", ""}, {"1", "", ""}, {"D", ""}, {"1", ""}},
    {"Mm", "Mm", {"MM", "Mm", "mm"}, {"0.25", "0.50", "0.25"}, {"D", "R"}, {"0.75", "0.25"}},
    {"Mm", "mm", {"Mm", "mm", ""}, {"0.50", "0.50", ""}, {"D", "R"}, {"0.50", "0.50"}},
    {"mm", "Mm", {"Mm", "mm", ""}, {"0.50", "0.50", ""}, {"D", "R"}, {"0.50", "0.50"}},
    {"mm", "mm", {"mm", "", ""}, {"1", "", ""}, {"R", ""}, {"1", ""}},
    // A pair past the end of both genotypes.
    {"", "", {"", "", ""}, {"1", "", ""}, {"D", ""}, {"1", ""}},
    // Only the father has letters in the pair.
    {"Kk", "", {"K", "k", ""}, {"0.50", "0.50", ""}, {"D", ""}, {"1", ""}},
    // A pair cut after its first letter counts as heterozygous.
    {"K", "k", {"Kk", "K", ""}, {"0.25", "0.50", "0.25"}, {"D", "R"}, {"0.75", "0.25"}},
    // Different letters: the "otherwise" rows, depending on who is the father.
    {"KK", "mm", {"mK", "", ""}, {"1", "", ""}, {"R", ""}, {"1", ""}},
    {"mm", "KK", {"Km", "", ""}, {"1", "", ""}, {"D", ""}, {"1", ""}},
    // A pair written lower case first is used as written.
    {"mM", "Mm", {"mM", "mm", "Mm"}, {"0.25", "0.50", "0.25"}, {"D", "R"}, {"0.75", "0.25"}},
};

TEST(PairCrossTable, RowsByCase) {
  for (const PairCase& c : kCases) {
    SCOPED_TRACE(std::string(c.father) + " x " + c.mother);
    expectTable(crossed(c), c);
  }
}

TEST(PairCrossTable, ARunLeavesNothingOfTheRunBefore) {
  PairCrossTable table = crossed(kCases[5]);  // Mm x Mm
  const PairCase homozygous = kCases[0];      // MM x MM
  table.crossGenotypes(QStringLiteral("M"), QStringLiteral("M"), QStringLiteral("M"),
                       QStringLiteral("M"));
  table.crossPhenotypes(QStringLiteral("M"), QStringLiteral("M"), QStringLiteral("M"),
                        QStringLiteral("M"), QStringLiteral("D"), QStringLiteral("R"));
  expectTable(table, homozygous);
  // The same letters again give the same table.
  table.crossGenotypes(QStringLiteral("M"), QStringLiteral("M"), QStringLiteral("M"),
                       QStringLiteral("M"));
  expectTable(table, homozygous);
}

}  // namespace
}  // namespace tess::cross
