/*
 * Checks the three number formats used for probabilities: a general form without trailing zeros
 * (1/3 keeps 15 significant digits), a fixed two-decimal form, and a reader that accepts only the
 * point as the decimal separator.
 */
#include <gtest/gtest.h>

#include "cross/number_text.h"

namespace tess::cross {
namespace {

struct GeneralCase {
  double value;
  const char* text;
};

TEST(NumberText, GeneralForm) {
  const GeneralCase cases[] = {
      {1, "1"},
      {27, "27"},
      {0.5, "0.5"},
      {0.25, "0.25"},
      {0.75, "0.75"},
      {0.0625, "0.0625"},
      {0.125, "0.125"},
      {0.1875, "0.1875"},
      {0.015625, "0.015625"},
      {0.5625, "0.5625"},
      {3, "3"},
      {0, "0"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {0.1, "0.1"},
      {123456.789, "123456.789"},
      {0.00001, "0.00001"},
      {-0.5, "-0.5"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(GeneralNumberText(value), QString::fromLatin1(text)) << value;
  }
}

TEST(NumberText, TwoDecimalsPattern) {
  EXPECT_EQ(TwoDecimalsText(0.5), QStringLiteral("0.50"));
  EXPECT_EQ(TwoDecimalsText(0.25), QStringLiteral("0.25"));
  EXPECT_EQ(TwoDecimalsText(1), QStringLiteral("1.00"));
}

TEST(NumberText, ReadsBackWithThePoint) {
  EXPECT_DOUBLE_EQ(ReadNumberText(QStringLiteral("0.50")), 0.5);
  EXPECT_DOUBLE_EQ(ReadNumberText(QStringLiteral("0.0625")), 0.0625);
  EXPECT_DOUBLE_EQ(ReadNumberText(QStringLiteral("1")), 1);
  // A comma decimal and an empty string both read as 0.
  EXPECT_DOUBLE_EQ(ReadNumberText(QStringLiteral("0,5")), 0);
  EXPECT_DOUBLE_EQ(ReadNumberText(QString()), 0);
}

}  // namespace
}  // namespace tess::cross
