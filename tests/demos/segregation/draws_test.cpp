#include "demos/segregation/draws.h"

#include <gtest/gtest.h>

#include "fakes.h"
#include "print_qt.h"

namespace tess::segregation {
namespace {

struct ValueCase {
  const char* name;
  const char* text;
  qint64 value;
};
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class NumericValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(NumericValueTest, IsTheNumberOfTheLeadingDigits) {
  EXPECT_EQ(numericValue(QString::fromUtf8(GetParam().text)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumericValueTest,
    ::testing::Values(ValueCase{"Empty", "", 0}, ValueCase{"Zero", "0", 0},
                      ValueCase{"Digits", "1000", 1000}, ValueCase{"LeadingZeros", "0012", 12},
                      ValueCase{"Long", "2048000", 2048000},
                      ValueCase{"DigitsThenOther", "12ab", 12}, ValueCase{"LeadingBlank", " 12", 0},
                      ValueCase{"Letters", "ab", 0}, ValueCase{"FullWidthDigit", "１2", 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuotientCase {
  const char* name;
  qint64 dividend;
  qint64 divisor;
  const char* text;  // nullptr: not written
};
void PrintTo(const QuotientCase& c, std::ostream* os) { *os << c.name; }

class QuotientTextTest : public ::testing::TestWithParam<QuotientCase> {};

TEST_P(QuotientTextTest, HasTwoDecimals) {
  const QuotientCase& c = GetParam();
  const std::optional<QString> text = quotientText(c.dividend, c.divisor);
  if (!c.text) {
    EXPECT_FALSE(text.has_value());
  } else {
    EXPECT_EQ(text, QString::fromLatin1(c.text));
  }
}

INSTANTIATE_TEST_SUITE_P(Quotients, QuotientTextTest,
                         ::testing::Values(QuotientCase{"ZeroOverOne", 0, 1, "0.00"},
                                           QuotientCase{"Whole", 8, 2, "4.00"},
                                           QuotientCase{"FiveThirds", 5, 3, "1.67"},
                                           QuotientCase{"TwoThirds", 2, 3, "0.67"},
                                           QuotientCase{"OneThird", 1, 3, "0.33"},
                                           QuotientCase{"Large", 3000000, 1000000, "3.00"},
                                           QuotientCase{"ByZero", 5, 0, nullptr},
                                           QuotientCase{"ZeroByZero", 0, 0, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Genotype, OfEachPairOfGametes) {
  EXPECT_EQ(genotypeOf(Gamete::C, Gamete::C), Genotype::CC);
  EXPECT_EQ(genotypeOf(Gamete::C, Gamete::c), Genotype::Cc);
  EXPECT_EQ(genotypeOf(Gamete::c, Gamete::C), Genotype::Cc);
  EXPECT_EQ(genotypeOf(Gamete::c, Gamete::c), Genotype::cc);
  EXPECT_EQ(flowerOf(Genotype::CC), Flower::Red);
  EXPECT_EQ(flowerOf(Genotype::Cc), Flower::Red);
  EXPECT_EQ(flowerOf(Genotype::cc), Flower::White);
  EXPECT_EQ(kFlowerPictures[kDesignFlower - 1].flower, Flower::White);
}

TEST(Ratios, LeaveEveryTermWhoseDivisorIsZero) {
  const RatioTexts none = ratioTexts({0, 1, 0});
  EXPECT_EQ(none.genotype[0], QStringLiteral("1"));
  EXPECT_FALSE(none.genotype[1]);
  EXPECT_FALSE(none.genotype[2]);
  EXPECT_FALSE(none.phenotype[0]);
  EXPECT_EQ(none.phenotype[1], QStringLiteral("1"));

  const RatioTexts all = ratioTexts({3, 5, 2});
  EXPECT_EQ(all.genotype[1], QStringLiteral("1.67"));
  EXPECT_EQ(all.genotype[2], QStringLiteral("0.67"));
  EXPECT_EQ(all.phenotype[0], QStringLiteral("4.00"));
}

TEST(Draws, KeepCountsTalliesAndTheDrawNumberInStep) {
  testing::FixedClock clock;
  platform::Random random(clock);
  DrawNumbers numbers{{0, 0, 0}, 1000};
  GameteTallies tallies;
  // The first draw after a clear starts the draw number again.
  DrawGametes(random, numbers, tallies);
  EXPECT_EQ(numbers.drawNumber, 1);
  EXPECT_EQ(DrawMany(random, numbers, tallies, 0), std::nullopt);
  EXPECT_EQ(DrawMany(random, numbers, tallies, -3), std::nullopt);
  ASSERT_TRUE(DrawMany(random, numbers, tallies, 499).has_value());
  EXPECT_EQ(numbers.drawNumber, 500);
  const auto [CC, Cc, cc] = numbers.counts;
  EXPECT_EQ(CC + Cc + cc, 500);
  EXPECT_EQ(tallies.maleDominantTally + tallies.maleRecessiveTally, 500);
  EXPECT_EQ(tallies.femaleDominantTally + tallies.femaleRecessiveTally, 500);
  // Every C gamete is in a CC or a Cc.
  EXPECT_EQ(tallies.maleDominantTally + tallies.femaleDominantTally, 2 * CC + Cc);
  EXPECT_EQ(
      tallies.maleText(),
      QStringLiteral("%1 : %2").arg(tallies.maleDominantTally).arg(tallies.maleRecessiveTally));
}

}  // namespace
}  // namespace tess::segregation
