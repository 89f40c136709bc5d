#include "genetics/checks.h"

#include <cstdlib>

namespace tess::genetics {

namespace {

// Letter i (1-based) by its character code; an empty slot has none.
int code(const AlleleLetters& letters, int i) {
  const QString& s = letters[i - 1];
  return s.isEmpty() ? 0 : s.at(0).unicode();
}

// The second letter of a pair: the same code, or the lower case of an
// upper-case first letter.
bool strictPair(int first, int second) { return second == first || second == first + 32; }

// The same letter in either case.
bool sameLetter(int a, int b) { return b == a || std::abs(b - a) == 32; }

QString lower(const AlleleLetters& letters, int i) { return letters[i - 1].toLower(); }

}  // namespace

bool GenotypeEntryCheck(const AlleleLetters& letters, int length, EntryMode mode) {
  const auto pairPasses = [&](int i) {
    const int a = code(letters, i - 1);
    const int b = code(letters, i);
    return mode == EntryMode::CaseBlind && i < 6 ? sameLetter(a, b) : strictPair(a, b);
  };
  switch (length) {
    case 2:
    case 4:
    case 6: return pairPasses(length);
    case 3: return !sameLetter(code(letters, 1), code(letters, 3));
    case 5:
      return !sameLetter(code(letters, 1), code(letters, 5)) &&
             !sameLetter(code(letters, 3), code(letters, 5));
    default: return true;
  }
}

QString ParentGenotypeCheck(const AlleleLetters& letters, int length, ParentRole role) {
  if (!isCompleteLength(length)) return {};
  const int pairs = length / 2;
  const QString who = RoleWord(role);

  // Only the second letters of the pairs are compared here, and first.
  const bool shared = (pairs >= 2 && lower(letters, 2) == lower(letters, 4)) ||
                      (pairs == 3 && (lower(letters, 2) == lower(letters, 6) ||
                                      lower(letters, 6) == lower(letters, 4)));
  if (shared)
    return QStringLiteral("    抱歉！您输入的%1不同等位基因使用了相同字符，请检查！").arg(who);

  for (int k = 1; k <= pairs; ++k) {
    if (lower(letters, 2 * k - 1) != lower(letters, 2 * k))
      return QStringLiteral("    抱歉！您输入的%1等位基因字符种类可能有误，请检查！").arg(who);
  }
  for (int k = 1; k <= pairs; ++k) {
    if (code(letters, 2 * k - 1) > code(letters, 2 * k))
      return QStringLiteral("    抱歉！您输入的%1等位基因大小写顺序可能有误，请检查！").arg(who);
  }
  return {};
}

QString CrossMatchCheck(const Genotype& father, const Genotype& mother) {
  if (father.length != mother.length)
    return QStringLiteral("    您输入的父本基因型与母本基因型等位基因数不相等，请检查！");
  if (father.length == 0 || mother.length == 0)
    return QStringLiteral("    您还未正确输入进行杂交的父本基因型与母本基因型，请检查！");
  for (int i : {1, 3, 5}) {
    if (lower(father.letters, i) != lower(mother.letters, i))
      return QStringLiteral("    您输入的父、母本基因型基因所用的英文字母不相同，请检查！");
  }
  return {};
}

QString CrossGenotypeCheck(const Genotype& father, const Genotype& mother) {
  QString message = ParentGenotypeCheck(father.letters, father.length, ParentRole::Father);
  if (message.isEmpty())
    message = ParentGenotypeCheck(mother.letters, mother.length, ParentRole::Mother);
  if (message.isEmpty()) message = CrossMatchCheck(father, mother);
  return message;
}

}  // namespace tess::genetics
