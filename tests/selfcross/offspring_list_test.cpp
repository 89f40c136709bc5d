/*
 * Checks the self-cross offspring listing. offspringGenotypes gives the child genotypes of a split
 * genotype in listing order. offspringListText frames that list with a count line, a genotype
 * heading and a ratio line taken from offspringRatioText, in a layout that depends on how many
 * genotypes there are. Each case pairs a typed genotype with its expected list joined by the
 * ideographic comma, so the count is recovered from the commas. The ratio line is checked on its
 * own for 1, 3, 9 and 27 genotypes, and it is empty for a count with no fixed line.
 */
#include "selfcross/offspring_list.h"

#include <gtest/gtest.h>

#include "genetics/genotype.h"

namespace tess::selfcross {
namespace {

// Turns typed text into the per-pair letters that the functions under test take.
genetics::AlleleLetters slots(const QString& genotype) { return genetics::SplitGenotype(genotype); }

// Expected text is joined with CRLF, the line separator that offspringListText must produce.
QString lines(const QStringList& shown) { return shown.join(QStringLiteral("\r\n")); }

struct ListCase {
  const char* genotype;
  const char* offspring;  // as the list shows them
};

// Names each case by its parent genotype in gtest output.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.genotype; }

class OffspringList : public ::testing::TestWithParam<ListCase> {};

TEST_P(OffspringList, GenotypesInListingOrder) {
  // Splitting on the ideographic comma gives the expected order, with the first pair varying
  // fastest: DdUu gives DDUU, DdUU, ddUU, then DDUu and so on.
  const QString expected = QString::fromUtf8(GetParam().offspring);
  EXPECT_EQ(offspringGenotypes(slots(QString::fromUtf8(GetParam().genotype))),
            expected.split(QStringLiteral("、")));
}

TEST_P(OffspringList, TextInTheFrameOfItsLength) {
  const QString list = QString::fromUtf8(GetParam().offspring);
  // The count is separators plus one. DdUu's list has eight commas, so n = 9, which picks both the
  // frame and the ratio line.
  const qsizetype n = list.count(QStringLiteral("、")) + 1;
  const QString count = QStringLiteral("1、共有 %1 种子代基因型").arg(n);
  const QString heading = QStringLiteral("2、子代基因类型为：");
  const QString ratioHeading = QStringLiteral("3、基因型比例为： ");
  const QString header = QStringLiteral("   分析结果如下：");
  QString expected;
  // Blank lines and the four-space indent depend on the count. With 1 or 3 genotypes every part is
  // followed by a blank line and the list is indented. With 9, the blanks after the two headings
  // are dropped. Any other count, such as 27, has no blanks after the header and no indent.
  switch (n) {
    case 1:
    case 3:
      expected = lines({"", header, "", count, "", heading, "", "    " + list, "", ratioHeading, "",
                        offspringRatioText(n)});
      break;
    case 9:
      expected = lines({"", header, "", count, "", heading, "    " + list, "", ratioHeading,
                        offspringRatioText(n)});
      break;
    default:
      expected = lines({"", header, count, heading, list, ratioHeading, offspringRatioText(n)});
  }
  EXPECT_EQ(offspringListText(slots(QString::fromUtf8(GetParam().genotype))), expected);
}

// Each heterozygous pair triples the list and each homozygous pair leaves it as it is, so these
// cases cover 1, 3, 9 and 27 genotypes.
INSTANTIATE_TEST_SUITE_P(
    Genotypes, OffspringList,
    ::testing::Values(
        ListCase{"DD", "DD"}, ListCase{"DDuu", "DDuu"}, ListCase{"ddUUrr", "ddUUrr"},
        ListCase{"Dd", "DD、Dd、dd"}, ListCase{"DdUUrr", "DDUUrr、DdUUrr、ddUUrr"},
        ListCase{"DDUurr", "DDUUrr、DDUurr、DDuurr"}, ListCase{"DDUURr", "DDUURR、DDUURr、DDUUrr"},
        ListCase{"DdUu", "DDUU、DdUU、ddUU、DDUu、DdUu、ddUu、DDuu、Dduu、dduu"},
        ListCase{"DdUuRR",
                 "DDUURR、DdUURR、ddUURR、DDUuRR、DdUuRR、ddUuRR、DDuuRR、DduuRR、dduuRR"},
        ListCase{"DdUURr",
                 "DDUURR、DdUURR、ddUURR、DDUURr、DdUURr、ddUURr、DDUUrr、DdUUrr、ddUUrr"},
        ListCase{"DDUuRr",
                 "DDUURR、DDUURr、DDUUrr、DDUuRR、DDUuRr、DDUurr、DDuuRR、DDuuRr、DDuurr"},
        ListCase{"DdTtRr",
                 "DDTTRR、DdTTRR、ddTTRR、DDTtRR、DdTtRR、ddTtRR、DDttRR、DdttRR、ddttRR、"
                 "DDTTRr、DdTTRr、ddTTRr、DDTtRr、DdTtRr、ddTtRr、DDttRr、DdttRr、ddttRr、"
                 "DDTTrr、DdTTrr、ddTTrr、DDTtrr、DdTtrr、ddTtrr、DDttrr、Ddttrr、ddttrr"},
        // The letters keep the case they were typed in.
        ListCase{"mmKk", "mmKK、mmKk、mmkk"}));

// Pins the nine-genotype text line by line without reusing the switch above, so a mistake shared
// by the builder and the code cannot hide.
TEST(OffspringListText, DefaultGenotypeLineByLine) {
  EXPECT_EQ(offspringListText(slots(QStringLiteral("DdUu"))),
            lines({"", "   分析结果如下：", "", "1、共有 9 种子代基因型", "", "2、子代基因类型为：",
                   "    DDUU、DdUU、ddUU、DDUu、DdUu、ddUu、DDuu、Dduu、dduu", "",
                   "3、基因型比例为： ", "  1 ：2 ：1 ：2 ：4 ：2 ：1 ：2 ：1"}));
}

struct RatioCase {
  qsizetype genotypes;
  const char* text;
};

void PrintTo(const RatioCase& c, std::ostream* os) { *os << c.genotypes << " genotypes"; }

class OffspringRatio : public ::testing::TestWithParam<RatioCase> {};

TEST_P(OffspringRatio, IsTheFixedLine) {
  EXPECT_EQ(offspringRatioText(GetParam().genotypes), QString::fromUtf8(GetParam().text));
}

// Up to 9 genotypes the ratio line has spaces before each colon, while the 27-genotype line has
// none. A count of 2, which has no fixed line, gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    Genotypes, OffspringRatio,
    ::testing::Values(
        RatioCase{1, "    1"}, RatioCase{3, "    1 ：2 ：1"},
        RatioCase{9, "  1 ：2 ：1 ：2 ：4 ：2 ：1 ：2 ：1"},
        RatioCase{
            27, " 1：2：1：2：4：2：1：2：1：2：4：2：4：8：4：2：4：2：1：2：1：2：4：2：1：2：1"},
        RatioCase{2, ""}));

}  // namespace
}  // namespace tess::selfcross
