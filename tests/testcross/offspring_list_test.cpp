/*
 * Tests that the test-cross offspring list has one genotype per gamete kind of the mother, each
 * crossed with the all-recessive tester, and that the report text lays that list out.
 * Parameterised cases give a mother genotype, the expected genotype count and the list as it reads
 * when joined with "、 ". The report is checked line by line after splitting on CRLF. Three fixed
 * tests check the full text for DdTtRr, the tester letters inside every item, and the layout when
 * only one genotype exists.
 */
#include "testcross/offspring_list.h"

#include <gtest/gtest.h>

#include "genetics/gamete_list.h"

namespace tess::testcross {
namespace {

struct ListCase {
  const char* mother;
  int count;
  const char* items;  // as they stand in the list
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << '"' << c.mother << '"'; }

class OffspringList : public ::testing::TestWithParam<ListCase> {};

// The report starts with CRLF, so the first piece is empty; with no trailing CRLF a full report
// splits into exactly 12 pieces.
QStringList lines(const QString& text) { return text.split(QStringLiteral("\r\n")); }

TEST_P(OffspringList, ListsOneGenotypePerGameteOfTheMother) {
  const ListCase& t = GetParam();
  const genetics::AlleleLetters letters = genetics::SplitGenotype(QString::fromUtf8(t.mother));
  const QString items = QString::fromUtf8(t.items);
  EXPECT_EQ(testCrossOffspring(letters).join(QStringLiteral("、 ")), items);
  // Each heterozygous pair doubles the number of gamete kinds, so DdTtRR gives 2 x 2 = 4 and
  // DdTtRr gives 8.
  EXPECT_EQ(testCrossOffspring(letters).size(), genetics::gameteKinds(letters).size());

  const QStringList shown = lines(testCrossOffspringText(letters));
  ASSERT_EQ(shown.size(), 12);
  EXPECT_EQ(shown[0], QString());
  EXPECT_EQ(shown[1], QStringLiteral("   测交后代基因型分析结果如下："));
  EXPECT_EQ(shown[3], QStringLiteral("1、共有 %1 种基因型后代").arg(t.count));
  EXPECT_EQ(shown[5], QStringLiteral("2、测交后代基因类型为："));
  EXPECT_EQ(shown[7], QStringLiteral("    ") + items);
  // Only the single-genotype heading keeps a trailing blank.
  EXPECT_EQ(shown[9], t.count == 1 ? QStringLiteral("3、后代基因型比例为： ")
                                   : QStringLiteral("3、后代基因型比例为："));
  EXPECT_EQ(shown[11], genetics::gameteRatioText(t.count));
  // Each genotype puts one '1' into the ratio line, so DdTtRr's line holds eight.
  EXPECT_EQ(shown[11].count(QLatin1Char('1')), t.count);
  // Every even-numbered line after the title is a blank separator.
  for (int i : {2, 4, 6, 8, 10}) EXPECT_EQ(shown[i], QString()) << i;
}

// A pure pair adds one fixed letter pair, so DDTTRR yields only DdTtRr and ddttrr only ddttrr.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, OffspringList,
    ::testing::Values(
        ListCase{"DdTtRr", 8,
                 "DdTtRr、 DdTtrr、 DdttRr、 Ddttrr、 ddTtRr、 ddTtrr、 ddttRr、 ddttrr"},
        ListCase{"DdTtRR", 4, "DdTtRr、 DdttRr、 ddTtRr、 ddttRr"},
        ListCase{"DdttRr", 4, "DdttRr、 Ddttrr、 ddttRr、 ddttrr"},
        ListCase{"MmKkhh", 4, "MmKkhh、 Mmkkhh、 mmKkhh、 mmkkhh"},
        ListCase{"ddTtrr", 2, "ddTtrr、 ddttrr"}, ListCase{"DdTT", 2, "DdTt、 ddTt"},
        ListCase{"DDTt", 2, "DdTt、 Ddtt"}, ListCase{"Dd", 2, "Dd、 dd"},
        ListCase{"DDTTRR", 1, "DdTtRr"}, ListCase{"ddttrr", 1, "ddttrr"}, ListCase{"DD", 1, "Dd"},
        ListCase{"dd", 1, "dd"}));

TEST(OffspringListText, ForTheLoadGenotypeReadsInFull) {
  const QString expected = QStringLiteral(
      "\r\n   测交后代基因型分析结果如下：\r\n\r\n1、共有 8 种基因型后代\r\n\r\n"
      "2、测交后代基因类型为：\r\n\r\n"
      "    DdTtRr、 DdTtrr、 DdttRr、 Ddttrr、 ddTtRr、 ddTtrr、 ddttRr、 ddttrr\r\n\r\n"
      "3、后代基因型比例为：\r\n\r\n"
      "    1 ： 1  ：  1  ：  1  ： 1  ：  1  ：  1  ：  1");
  EXPECT_EQ(testCrossOffspringText(genetics::SplitGenotype(QStringLiteral("DdTtRr"))), expected);
}

TEST(OffspringListText, EveryItemCarriesTheTesterLetters) {
  for (const QString& item :
       testCrossOffspring(genetics::SplitGenotype(QStringLiteral("DdTtRr")))) {
    // Letters 1, 3 and 5 come from the tester, so each must be d, t, r whatever the mother gave.
    EXPECT_EQ(item.mid(1, 1) + item.mid(3, 1) + item.mid(5, 1), QStringLiteral("dtr"))
        << item.toStdString();
  }
}

TEST(OffspringListText, ASingleItemStandsAloneAndTheRatioHeadingEndsWithABlank) {
  const QString text = testCrossOffspringText(genetics::SplitGenotype(QStringLiteral("DD")));
  EXPECT_TRUE(text.contains(QStringLiteral("\r\n    Dd\r\n")));
  EXPECT_FALSE(text.contains(QStringLiteral("、 ")));
  EXPECT_TRUE(text.contains(QStringLiteral("3、后代基因型比例为： \r\n")));
  // The text ends on the ratio itself, with no closing CRLF.
  EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n    1")));
}

}  // namespace
}  // namespace tess::testcross
