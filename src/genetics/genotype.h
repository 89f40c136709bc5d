#pragma once
// The genotype model of the pea laboratories: letters, allele pairs, the
// trait table and the phenotype words.

#include <QString>
#include <array>
#include <optional>

namespace tess::genetics {

// A genotype box holds at most this many letters: three allele pairs.
inline constexpr int kMaxLetters = 6;
inline constexpr int kMaxPairs = 3;

// A complete genotype has whole pairs: 2, 4 or 6 letters.
constexpr bool isCompleteLength(qsizetype length) {
  return length == 2 || length == 4 || length == 6;
}

// The line break of every text the laboratories write: carriage return, line feed.
inline const QString kBreak = QStringLiteral("\r\n");

// One letter per slot; slot i holds letter i+1, empty past the end.
using AlleleLetters = std::array<QString, kMaxLetters>;

AlleleLetters SplitGenotype(const QString& text);

// A genotype as the analyses read it: the length of the box text and the
// box's letter slots (kept equal to the text after every change).
struct Genotype {
  int length = 0;
  AlleleLetters letters;

  static Genotype fromText(const QString& text);
  bool operator==(const Genotype&) const = default;
};

// Pair k (1 to 3): letters 2k-1 and 2k, slots 2k-2 and 2k-1.
struct AllelePair {
  QString first;
  QString second;
  bool operator==(const AllelePair&) const = default;
};
AllelePair PairOf(const AlleleLetters& letters, int k);

enum class PairState { HomozygousDominant, Heterozygous, HomozygousRecessive };

// The state by the tests on the first letter's code; none for a pair that
// no test fits (an empty first letter, or two "[").
std::optional<PairState> StateOf(const AllelePair& pair);

struct TraitPair {
  int pair;                 // 1 to 3
  const char* headerName;   // Label2, Label5, Label6
  QString header;           // "第1对相对性状（显/隐）"
  const char* captionName;  // bx01, bx02, bx03
  QString caption;          // "高茎与矮茎"
  QString crossTooltip;     // tooltip of the caption on the cross form
  QString labTooltip;       // on the self-cross and test-cross forms

  QString dominantWord() const { return caption.left(2); }
  QString recessiveWord() const { return caption.right(2); }
};

// Row k-1 speaks of pair k.
const std::array<TraitPair, kMaxPairs>& TraitTable();

// The words of pairs 1 to 3; only the pairs of a complete genotype (2, 4 or
// 6 letters) get one, the others stay empty.
using PairWords = std::array<QString, kMaxPairs>;
PairWords PhenotypeWords(const AlleleLetters& letters, int length);
QString JoinWords(const PairWords& words);
QString PhenotypeText(const AlleleLetters& letters, int length);
QString PhenotypeText(const QString& genotype);

enum class ParentRole { Father, Mother, Parent };
// 父本, 母本, 亲本
QString RoleWord(ParentRole role);

}  // namespace tess::genetics
