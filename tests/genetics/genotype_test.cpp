/*
 * Checks the genotype helpers. SplitGenotype spreads a genotype string over one-letter slots, and
 * PairOf reads pair k from those slots. StateOf classifies a pair by the case of its letters.
 * PhenotypeText and PhenotypeWords turn the complete pairs into TraitTable's dominant or recessive
 * words, in pair order. Parameterised suites list each letter pair or genotype with its expected
 * result, and RoleWord is checked for all three parent roles.
 */
#include <gtest/gtest.h>

#include "genetics/genotype.h"

namespace tess::genetics {
namespace {

TEST(SplitGenotype, FillsOneLetterPerSlotAndEmptiesThePast) {
  // Each letter becomes its own string in one slot. "MmK" fills slots 0 to 2 and leaves slots 3 to
  // 5 as empty strings.
  const AlleleLetters slots = SplitGenotype(QStringLiteral("MmK"));
  EXPECT_EQ(slots, (AlleleLetters{"M", "m", "K", "", "", ""}));
  // A null string gives a value-initialised AlleleLetters, with every slot empty.
  EXPECT_EQ(SplitGenotype(QString()), AlleleLetters{});
  EXPECT_EQ(SplitGenotype(QStringLiteral("Mm")), (AlleleLetters{"M", "m", "", "", "", ""}))
      << "after MmKkhh is cut to Mm, slots 2 to 5 are empty";
}

// Pair k reads slots 2k−2 and 2k−1. For "hhKk", pair 2 reads slots 2 and 3 (K and k), and pair 3
// reads slots 4 and 5, which are both empty.
TEST(AllelePair, PairKTakesSlots2kMinus2And2kMinus1) {
  const AlleleLetters slots = SplitGenotype(QStringLiteral("hhKk"));
  EXPECT_EQ(PairOf(slots, 1), (AllelePair{"h", "h"}));
  EXPECT_EQ(PairOf(slots, 2), (AllelePair{"K", "k"}));
  EXPECT_EQ(PairOf(slots, 3), (AllelePair{"", ""}));
}

// One letter pair with the state StateOf must give, where nullopt means no state at all.
struct StateCase {
  const char* first;
  const char* second;
  std::optional<PairState> state;
};

// Lets gtest name a failing case by its two letters.
void PrintTo(const StateCase& c, std::ostream* os) { *os << '"' << c.first << c.second << '"'; }

class PairStateTest : public ::testing::TestWithParam<StateCase> {};

// Equal uppercase letters are dominant and equal lowercase letters are recessive. Any two
// different letters are heterozygous, even unrelated ones such as "M" and "k". "[" follows 'Z' in
// ASCII, so it probes the top of the uppercase range.
TEST_P(PairStateTest, FollowsTheFirstLetterAndTheExactComparison) {
  const StateCase& c = GetParam();
  EXPECT_EQ(StateOf({QString::fromLatin1(c.first), QString::fromLatin1(c.second)}), c.state)
      << c.first << c.second;
}

INSTANTIATE_TEST_SUITE_P(Pairs, PairStateTest,
                         ::testing::Values(StateCase{"M", "M", PairState::HomozygousDominant},
                                           StateCase{"m", "m", PairState::HomozygousRecessive},
                                           StateCase{"M", "m", PairState::Heterozygous},
                                           StateCase{"m", "M", PairState::Heterozygous},
                                           StateCase{"M", "k", PairState::Heterozygous},
                                           StateCase{"A", "A", PairState::HomozygousDominant},
                                           StateCase{"Z", "Z", PairState::HomozygousDominant},
                                           StateCase{"a", "a", PairState::HomozygousRecessive},
                                           StateCase{"z", "z", PairState::HomozygousRecessive},
                                           StateCase{"[", "[", std::nullopt},
                                           StateCase{"", "", std::nullopt}));

// Each row pairs a numbered header with a caption whose two halves must match the dominant and
// recessive words. Row 0 uses one tooltip in both places, while rows 1 and 2 word them
// differently.
TEST(TraitTable, ThreeRowsWithTheirWordsFromTheCaptions) {
  const auto& table = TraitTable();
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[0].header, QStringLiteral("第1对相对性状（显/隐）"));
  EXPECT_EQ(table[1].header, QStringLiteral("第2对相对性状（显/隐）"));
  EXPECT_EQ(table[2].header, QStringLiteral("第3对相对性状（显/隐）"));
  const char* dominant[] = {"高茎", "腋生", "红花"};
  const char* recessive[] = {"矮茎", "顶生", "白花"};
  const char* captions[] = {"高茎与矮茎", "腋生与顶生", "红花与白花"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(table[k].pair, k + 1);
    EXPECT_EQ(table[k].caption, QString::fromUtf8(captions[k]));
    EXPECT_EQ(table[k].dominantWord(), QString::fromUtf8(dominant[k]));
    EXPECT_EQ(table[k].recessiveWord(), QString::fromUtf8(recessive[k]));
  }
  EXPECT_EQ(table[1].crossTooltip, QStringLiteral("花的位置为腋生或顶生"));
  EXPECT_EQ(table[1].labTooltip, QStringLiteral("花着生的位置是叶腋或茎顶"));
  EXPECT_EQ(table[2].crossTooltip, QStringLiteral("花的颜色为红色或白色"));
  EXPECT_EQ(table[2].labTooltip, QStringLiteral("花的颜色红与白"));
  EXPECT_EQ(table[0].crossTooltip, table[0].labTooltip);
}

struct PhenotypeCase {
  const char* genotype;
  const char* text;
};

void PrintTo(const PhenotypeCase& c, std::ostream* os) { *os << '"' << c.genotype << '"'; }

class PhenotypeTextTest : public ::testing::TestWithParam<PhenotypeCase> {};

// Only case decides a pair's word; the letter itself does not. So "DdUu" reads like "MmKk", and
// "mMKk" or "MkKk" still count as heterozygous, which gives the dominant word. An odd-length
// genotype such as "M", "MmK" or "MmKkh" gives empty text rather than a partial phenotype.
TEST_P(PhenotypeTextTest, WordsOfTheCompletePairsInPairOrder) {
  const PhenotypeCase& c = GetParam();
  EXPECT_EQ(PhenotypeText(QString::fromLatin1(c.genotype)), QString::fromUtf8(c.text))
      << c.genotype;
}

INSTANTIATE_TEST_SUITE_P(
    Genotypes, PhenotypeTextTest,
    ::testing::Values(PhenotypeCase{"MmKkhh", "高茎腋生白花"},
                      PhenotypeCase{"mmKkHh", "矮茎腋生红花"}, PhenotypeCase{"DdUu", "高茎腋生"},
                      PhenotypeCase{"DdTtRr", "高茎腋生红花"}, PhenotypeCase{"Mm", "高茎"},
                      PhenotypeCase{"MM", "高茎"}, PhenotypeCase{"mm", "矮茎"},
                      PhenotypeCase{"", ""}, PhenotypeCase{"M", ""}, PhenotypeCase{"MmK", ""},
                      PhenotypeCase{"MmKkh", ""}, PhenotypeCase{"MmKk", "高茎腋生"},
                      PhenotypeCase{"hhKk", "矮茎腋生"}, PhenotypeCase{"kkHH", "矮茎腋生"},
                      PhenotypeCase{"Mmhh", "高茎顶生"}, PhenotypeCase{"mMKk", "高茎腋生"},
                      PhenotypeCase{"MkKk", "高茎腋生"}, PhenotypeCase{"ddttrr", "矮茎顶生白花"}));

// The second argument is the genotype's length. A length of 5 leaves a half pair, so no words come
// back at all, while a length of 2 fills only the first word.
TEST(PhenotypeWords, OnePerCompletePairAndNoneForAShorterText) {
  EXPECT_EQ(PhenotypeWords(SplitGenotype(QStringLiteral("MmKkhh")), 6),
            (PairWords{"高茎", "腋生", "白花"}));
  EXPECT_EQ(PhenotypeWords(SplitGenotype(QStringLiteral("MmKkh")), 5), PairWords{});
  EXPECT_EQ(PhenotypeWords(SplitGenotype(QStringLiteral("Mm")), 2), (PairWords{"高茎", "", ""}));
}

// One fixed word for each of the three roles.
TEST(ParentRole, Words) {
  EXPECT_EQ(RoleWord(ParentRole::Father), QStringLiteral("父本"));
  EXPECT_EQ(RoleWord(ParentRole::Mother), QStringLiteral("母本"));
  EXPECT_EQ(RoleWord(ParentRole::Parent), QStringLiteral("亲本"));
}

}  // namespace
}  // namespace tess::genetics
