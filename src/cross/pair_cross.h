#pragma once
// The offspring of one allele pair of a cross: at most three genotype rows
// and two phenotype rows, each a kind and its probability text. Rows in use
// come first; the others hold empty texts.

#include <QString>
#include <array>

namespace tess::cross {

struct PairCrossTable {
  std::array<QString, 3> genotype;              // jya / jyb / jyc
  std::array<QString, 3> genotypeProbability;   // gla / glb / glc
  std::array<QString, 2> phenotype;             // bxa / bxb / bxc
  std::array<QString, 2> phenotypeProbability;  // glxa / glxb / glxc

  // Rewrites the genotype rows from the father's letters f1, f2 and the
  // mother's m1, m2 of the pair (empty past the end of a genotype).
  void crossGenotypes(const QString& f1, const QString& f2, const QString& m1, const QString& m2);
  // Rewrites the phenotype rows with the pair's dominant and recessive words.
  void crossPhenotypes(const QString& f1, const QString& f2, const QString& m1, const QString& m2,
                       const QString& dominant, const QString& recessive);
};

}  // namespace tess::cross
