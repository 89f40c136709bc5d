/*
 * Checks testerGenotype, which builds the recessive tester from the mother's text, and
 * testerPhenotypeWords, which names the tester's phenotype. Each complete letter pair gives two
 * copies of the lower case of its second letter. A trailing unpaired letter is dropped, so "" and
 * "D" both give empty text.
 */
#include "testcross/tester.h"

#include <gtest/gtest.h>

namespace tess::testcross {
namespace {

struct TesterCase {
  const char* mother;
  const char* tester;
  const char* words;
};

void PrintTo(const TesterCase& c, std::ostream* os) { *os << '"' << c.mother << '"'; }

class Tester : public ::testing::TestWithParam<TesterCase> {};

TEST_P(Tester, IsTheLowerCaseOfEachCompletePairsSecondLetter) {
  const TesterCase& t = GetParam();
  const QString tester = testerGenotype(QString::fromUtf8(t.mother));
  EXPECT_EQ(tester, QString::fromUtf8(t.tester));
  EXPECT_EQ(testerPhenotypeWords(tester), QString::fromUtf8(t.words));
}

// "DxTtRr" gives xxttrr because x is the first pair's second letter. The words follow only the
// number of pairs, so MmKk still reads 矮茎顶生.
INSTANTIATE_TEST_SUITE_P(EveryLength, Tester,
                         ::testing::Values(TesterCase{"", "", ""}, TesterCase{"D", "", ""},
                                           TesterCase{"Dd", "dd", "矮茎"},
                                           TesterCase{"dD", "dd", "矮茎"},
                                           TesterCase{"DD", "dd", "矮茎"},
                                           TesterCase{"DdT", "dd", "矮茎"},
                                           TesterCase{"MmKk", "mmkk", "矮茎顶生"},
                                           TesterCase{"DdTtR", "ddtt", "矮茎顶生"},
                                           TesterCase{"DdTtRr", "ddttrr", "矮茎顶生白花"},
                                           TesterCase{"DDTTRR", "ddttrr", "矮茎顶生白花"},
                                           TesterCase{"DxTtRr", "xxttrr", "矮茎顶生白花"}));

}  // namespace
}  // namespace tess::testcross
