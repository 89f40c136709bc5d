#pragma once
// The checks of a genotype: the live check of the newest letter while it is
// typed, and the checks of whole genotypes before an analysis.

#include <QString>

#include "genetics/genotype.h"

namespace tess::genetics {

// How the live check judges a completed pair at 2 and 4 letters: Strict asks
// upper case first (or both alike); CaseBlind takes the same letter in either
// case. At 6 letters both are strict.
enum class EntryMode { Strict, CaseBlind };

// True when the newest position, chosen by `length`, passes.
bool GenotypeEntryCheck(const AlleleLetters& letters, int length, EntryMode mode);

// Texts written into a message area after a line break.
inline const QString kFatherTypingStatus = QStringLiteral("    正在输入父本基因型！");
inline const QString kMotherTypingStatus = QStringLiteral("    正在输入母本基因型！");
inline const QString kPlantTypingStatus = QStringLiteral("    正在输入植株基因型！");
inline const QString kRefusedLetterMessage =
    QStringLiteral("    抱歉！您输入的等位基因可能有误，请检查！");

// One genotype by itself: empty when it passes, else the first failure's
// message. Lengths other than 2, 4 and 6 pass untested.
QString ParentGenotypeCheck(const AlleleLetters& letters, int length, ParentRole role);

// The two parents of a cross: each by itself (father, then mother), then
// CrossMatchCheck. Empty when they pass.
QString CrossGenotypeCheck(const Genotype& father, const Genotype& mother);

// Only the steps that compare the two parents: equal length, both present,
// the same letter in each pair position.
QString CrossMatchCheck(const Genotype& father, const Genotype& mother);

}  // namespace tess::genetics
