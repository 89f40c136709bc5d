#include "demos/protein/exercise.h"

namespace tess::protein {
namespace {

// Digit d of the code is letter d of this text.
const QString kDigitLetters = QStringLiteral("AGCT");

// Template letter -> the letter in the DNA box and in the mRNA box.
struct Complement {
  QChar templateLetter;
  QChar dna;
  QChar mrna;
};
constexpr Complement kComplements[] = {
    {u'A', u'T', u'U'}, {u'G', u'C', u'C'}, {u'T', u'A', u'A'}, {u'C', u'G', u'G'}};

QString complementOf(QChar templateLetter, Strand strand) {
  for (const Complement& c : kComplements) {
    if (c.templateLetter == templateLetter) return QString(strand == Strand::Dna ? c.dna : c.mrna);
  }
  return QString();
}

}  // namespace

const QStringList& AminoAcidChoices() {
  static const QStringList choices = {QString(),
                                      QStringLiteral("终止"),
                                      QStringLiteral("赖氨酸"),
                                      QStringLiteral("谷氨酸"),
                                      QStringLiteral("亮氨酸"),
                                      QStringLiteral("色氨酸"),
                                      QStringLiteral("精氨酸"),
                                      QStringLiteral("丝氨酸"),
                                      QStringLiteral("精氨酸"),
                                      QStringLiteral("甘氨酸"),
                                      QStringLiteral("蛋氨酸"),
                                      QStringLiteral("缬氨酸"),
                                      QStringLiteral("丝氨酸"),
                                      QStringLiteral("脯氨酸"),
                                      QStringLiteral("苏氨酸"),
                                      QStringLiteral("丙氨酸"),
                                      QStringLiteral("酪氨酸"),
                                      QStringLiteral("组氨酸"),
                                      QStringLiteral("异亮氨酸"),
                                      QStringLiteral("谷氨酰胺"),
                                      QStringLiteral("天冬酰胺"),
                                      QStringLiteral("苯丙氨酸"),
                                      QStringLiteral("天冬氨酸"),
                                      QStringLiteral("半胱氨酸"),
                                      QStringLiteral("甲硫氨酸")};
  return choices;
}

TemplateStrand drawTemplateStrand(const std::function<int(int)>& oneToN) {
  TemplateStrand strand = oneToN(2) == 1
                              ? TemplateStrand{QStringLiteral("CAC"), QStringLiteral("313")}
                              : TemplateStrand{QStringLiteral("TAC"), QStringLiteral("413")};
  for (int i = 3; i < kStrandLength; ++i) {
    const int d = oneToN(4);
    strand.letters += kDigitLetters.at(d - 1);
    strand.digitCode += QString::number(d);
  }
  return strand;
}

QString expectedLetter(const QString& templateLetters, qsizetype n, Strand strand) {
  if (n < 1 || n > templateLetters.size()) return QString();
  return complementOf(templateLetters.at(n - 1), strand);
}

QString answerLetter(QChar digit, Strand strand) {
  const int d = digit.digitValue();
  if (d < 1 || d > kDigitLetters.size()) return QString();
  return complementOf(kDigitLetters.at(d - 1), strand);
}

QString lastCharacter(const QString& text) {
  if (text.isEmpty()) return QString();
  const qsizetype n = text.size();
  if (n >= 2 && text.at(n - 1).isLowSurrogate() && text.at(n - 2).isHighSurrogate()) {
    return text.right(2);
  }
  return text.right(1);
}

LetterCheck checkNewestLetter(const QString& text, const QString& templateLetters, Strand strand) {
  return {expectedLetter(templateLetters, text.size(), strand), lastCharacter(text)};
}

QString refusedLetterText(const LetterCheck& check) {
  return QStringLiteral("状态提示：输入出错，您只能输入 ") + check.expected +
         QStringLiteral(" ，而不是 ") + check.typed + QStringLiteral(" ！");
}

}  // namespace tess::protein
