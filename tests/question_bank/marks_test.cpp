// The marks of the bank's texts become raised and lowered runs.
#include <gtest/gtest.h>

#include "print_qt.h"
#include "question_bank/marks.h"

namespace tess::question_bank {
namespace {

using docx::VerticalAlign;

struct MarkCase {
  const char* name;
  const char* marked;
  std::vector<Run> runs;  // empty: malformed
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class Marks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(Marks, SplitIntoRaisedAndLoweredRuns) {
  const auto runs = SplitMarks(QString::fromUtf8(GetParam().marked));
  if (GetParam().runs.empty()) {
    EXPECT_FALSE(runs);
    return;
  }
  ASSERT_TRUE(runs);
  EXPECT_EQ(*runs, GetParam().runs);
}

const auto up = VerticalAlign::Superscript;
const auto down = VerticalAlign::Subscript;
const auto base = VerticalAlign::Baseline;

INSTANTIATE_TEST_SUITE_P(
    Bank, Marks,
    ::testing::Values(
        MarkCase{"Genotype", "X^{B}X^{b}", {{"X", base}, {"B", up}, {"X", base}, {"b", up}}},
        MarkCase{"Generation", "F_{2}中", {{"F", base}, {"2", down}, {"中", base}}},
        MarkCase{"Isotope", "^{32}P标记", {{"32", up}, {"P标记", base}}},
        MarkCase{"BlankOfAGenotype", "A_B_与aabb", {{"A_B_与aabb", base}}},
        MarkCase{"Plain", "高茎∶矮茎＝3∶1", {{"高茎∶矮茎＝3∶1", base}}},
        MarkCase{"Unclosed", "X^{B", {}}, MarkCase{"RaiseWithoutBraces", "X^B", {}},
        MarkCase{"EmptyBraces", "X^{}", {}}, MarkCase{"StrayBrace", "a}b", {}},
        MarkCase{"LowerBeforeADigitWithoutBraces", "F_1", {}}, MarkCase{"Nested", "^{a^{b}}", {}}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

TEST(Marks, PlainTextDropsThem) {
  EXPECT_EQ(PlainText(QStringLiteral("X^{B}X^{b}与F_{1}的A_B_")), QStringLiteral("XBXb与F1的A_B_"));
}

}  // namespace
}  // namespace tess::question_bank
