/*
 * Tests the exercise's pure helpers: drawing a template strand from a draw function, the
 * complement letters each box expects, judging the newest typed letter, the refusal text and the
 * amino acid list. ScriptedDraws stands in for the random source, so drawTemplateStrand's output
 * is fixed and the ranges it asks for can be counted afterwards.
 */
#include "demos/protein/exercise.h"

#include <gtest/gtest.h>

#include <deque>

namespace tess::protein {
namespace {

// Hands out the given draws in order and records each range asked for.
struct ScriptedDraws {
  // Each call pops the front value. The test queues exactly as many as it expects to be asked for:
  // one start draw and fifteen letter draws.
  std::deque<int> draws;
  // The n of every call, in call order. This lets the test check one range-2 draw followed by
  // fifteen range-4 draws.
  std::vector<int> ranges;
  int operator()(int n) {
    ranges.push_back(n);
    const int d = draws.front();
    draws.pop_front();
    return d;
  }
};

TEST(TemplateStrand, StartsWithCacOrTacThenFifteenDrawnLetters) {
  struct Case {
    int start;
    const char* letters;
    const char* digits;
  };
  // A start draw of 1 gives "CAC", digits "313"; a draw of 2 gives "TAC", digits "413". Every
  // later draw d becomes a letter by 1=A, 2=G, 3=C, 4=T. So "1234" after the start yields "AGCT".
  const Case table[] = {
      {1, "CACAGCTAGCTAGCTAGC", "313123412341234123"},
      {2, "TACTTTTTTTTTTTTTTT", "413444444444444444"},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.letters);
    ScriptedDraws script;
    script.draws.push_back(c.start);
    const QString digits = QString::fromLatin1(c.digits);
    // Only digits 3 to 17 are queued as draws. The first three digits belong to the start, which
    // comes from the single range-2 draw.
    for (int i = 3; i < 18; ++i) script.draws.push_back(digits[i].digitValue());
    const TemplateStrand strand = drawTemplateStrand(std::ref(script));
    EXPECT_EQ(strand.letters, QString::fromLatin1(c.letters));
    EXPECT_EQ(strand.digitCode, QString::fromLatin1(c.digits));
    // 16 calls: one to pick the start plus one per letter after it, 18 - 3 = 15.
    ASSERT_EQ(script.ranges.size(), 16u);
    EXPECT_EQ(script.ranges.front(), 2);
    EXPECT_EQ(std::count(script.ranges.begin(), script.ranges.end(), 4), 15);
  }
}

struct Pairing {
  char templateLetter;
  char digit;
  char dna;
  char mrna;
};

TEST(Complement, EachTemplateLetterAndItsDigitGiveTheSameLetters) {
  // Only A differs between the boxes: its complement is T in the DNA box but U in the mRNA box. A
  // template letter and its digit must give the same answer.
  const Pairing table[] = {
      {'A', '1', 'T', 'U'}, {'G', '2', 'C', 'C'}, {'C', '3', 'G', 'G'}, {'T', '4', 'A', 'A'}};
  for (const Pairing& p : table) {
    SCOPED_TRACE(p.templateLetter);
    const QString strand(1, QLatin1Char(p.templateLetter));
    // Positions are 1-based, so n = 1 on a one-letter strand is that letter.
    EXPECT_EQ(expectedLetter(strand, 1, Strand::Dna), QString(QLatin1Char(p.dna)));
    EXPECT_EQ(expectedLetter(strand, 1, Strand::Mrna), QString(QLatin1Char(p.mrna)));
    EXPECT_EQ(answerLetter(QLatin1Char(p.digit), Strand::Dna), QString(QLatin1Char(p.dna)));
    EXPECT_EQ(answerLetter(QLatin1Char(p.digit), Strand::Mrna), QString(QLatin1Char(p.mrna)));
  }
  // No template letter there: nothing is expected.
  EXPECT_EQ(expectedLetter(QStringLiteral("TAC"), 0, Strand::Dna), QString());
  EXPECT_EQ(expectedLetter(QStringLiteral("TAC"), 4, Strand::Mrna), QString());
  // n equal to the length is still inside the strand: position 3 of "TAC" is C, whose complement
  // is G.
  EXPECT_EQ(expectedLetter(QStringLiteral("TAC"), 3, Strand::Mrna), QStringLiteral("G"));
}

TEST(NewestLetter, OnlyTheLastCharacterMeetsTheTemplateLetterAtTheLength) {
  const QString strand = QStringLiteral("TACGGA");
  struct Case {
    QString text;
    Strand strand;
    const char* expected;
    QString typed;
  };
  // expected is the complement of the template letter at the text's length in QChar units. For
  // "AUGCCT" that is position 6, A, giving U, while T was typed. "A😀" has length 3, so position 3,
  // C, gives G. "AUGCCUU" is longer than the six letters, so nothing is expected.
  const Case table[] = {
      {QString(), Strand::Dna, "", QString()},
      {QStringLiteral("A"), Strand::Dna, "A", QStringLiteral("A")},
      {QStringLiteral("AU"), Strand::Mrna, "U", QStringLiteral("U")},
      // The letters before the last one are not looked at.
      {QStringLiteral("XXG"), Strand::Dna, "G", QStringLiteral("G")},
      {QStringLiteral("AUGC"), Strand::Mrna, "C", QStringLiteral("C")},
      {QStringLiteral("AUGCCT"), Strand::Mrna, "U", QStringLiteral("T")},
      {QStringLiteral("1"), Strand::Dna, "A", QStringLiteral("1")},
      {QStringLiteral("中"), Strand::Dna, "A", QStringLiteral("中")},
      {QString(QChar(0xD800)), Strand::Dna, "A", QString(QChar(0xD800))},
      // A character beyond the plane of two bytes is one character.
      {QStringLiteral("A😀"), Strand::Dna, "G", QStringLiteral("😀")},
      {QStringLiteral("AUGCCUU"), Strand::Mrna, "", QStringLiteral("U")},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.text.toStdString());
    const LetterCheck check = checkNewestLetter(c.text, strand, c.strand);
    EXPECT_EQ(check.expected, QString::fromLatin1(c.expected));
    EXPECT_EQ(check.typed, c.typed);
    // right() is plain equality, so an empty text with nothing expected counts as right.
    EXPECT_EQ(check.right(), check.expected == c.typed);
  }
}

TEST(NewestLetter, TheRefusalSaysWhatWasExpectedAndWhatCame) {
  EXPECT_EQ(refusedLetterText({QStringLiteral("A"), QStringLiteral("G")}),
            QStringLiteral("状态提示：输入出错，您只能输入 A ，而不是 G ！"));
}

TEST(AminoAcidChoices, TwentyFiveEntriesInTheirOrder) {
  // The first entry is empty so a list can show no amino acid. Two names appear twice, and the
  // expected positions of entries are fixed here because the form fills its lists from this order.
  const QStringList& choices = AminoAcidChoices();
  ASSERT_EQ(choices.size(), 25);
  EXPECT_EQ(choices.first(), QString());
  EXPECT_EQ(choices.mid(1, 4), QStringList({"终止", "赖氨酸", "谷氨酸", "亮氨酸"}));
  EXPECT_EQ(choices.count(QStringLiteral("精氨酸")), 2);
  EXPECT_EQ(choices.count(QStringLiteral("丝氨酸")), 2);
  EXPECT_EQ(choices.indexOf(QStringLiteral("蛋氨酸")), 10);
  EXPECT_EQ(choices.last(), QStringLiteral("甲硫氨酸"));
  EXPECT_EQ(choices.mid(20, 4), QStringList({"天冬酰胺", "苯丙氨酸", "天冬氨酸", "半胱氨酸"}));
}

}  // namespace
}  // namespace tess::protein
