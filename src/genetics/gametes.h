#pragma once
// The gametes a genotype forms, as the cross laboratory lists them.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "genetics/genotype.h"

namespace tess::genetics {

// Which pairs (1 to 3) are heterozygous: their two letters differ.
using HeterozygousPairs = std::array<bool, kMaxPairs>;
HeterozygousPairs HeterozygousPairsOf(const AlleleLetters& letters, int length);

// The gametes for a genotype of `length` letters (2, 4 or 6) in listing
// order, each as the 1-based letter positions it takes, pair 1 first; 136
// is {1, 3, 6}. Empty for other lengths.
std::vector<std::vector<int>> GameteOrderTable(int length, const HeterozygousPairs& heterozygous);

// The gamete texts of a genotype in that order; empty for other lengths.
QStringList GameteList(const AlleleLetters& letters, int length);

// The parent's gamete text under `header`: kinds, gametes and ratio.
// Empty when the length is not 2, 4 or 6.
QString ListGametes(const AlleleLetters& letters, int length, const QString& header);

inline const QString kFatherGameteHeader = QStringLiteral("   雄配子分析结果如下：");
inline const QString kMotherGameteHeader = QStringLiteral("   雌配子分析结果如下：");

}  // namespace tess::genetics
