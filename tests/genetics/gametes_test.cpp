#include <gtest/gtest.h>

#include "genetics/gametes.h"

namespace tess::genetics {
namespace {

// "136" -> {1, 3, 6}
std::vector<std::vector<int>> positions(const std::vector<const char*>& gametes) {
  std::vector<std::vector<int>> table;
  for (const char* g : gametes) {
    std::vector<int> p;
    for (const char* c = g; *c; ++c) p.push_back(*c - '0');
    table.push_back(p);
  }
  return table;
}

struct OrderCase {
  int length;
  HeterozygousPairs heterozygous;
  std::vector<const char*> gametes;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
  *os << c.length << " letters, mixed pairs";
  for (int k = 0; k < kMaxPairs; ++k) {
    if (c.heterozygous[k]) *os << ' ' << k + 1;
  }
}

class GameteOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(GameteOrderTest, ListsTheGametesInTheCrossOrder) {
  const OrderCase& c = GetParam();
  EXPECT_EQ(GameteOrderTable(c.length, c.heterozygous), positions(c.gametes));
}

constexpr bool T = true;
constexpr bool F = false;

INSTANTIATE_TEST_SUITE_P(
    Rows, GameteOrderTest,
    ::testing::Values(
        OrderCase{2, {F, F, F}, {"1"}}, OrderCase{2, {T, F, F}, {"1", "2"}},
        OrderCase{4, {F, F, F}, {"13"}}, OrderCase{4, {F, T, F}, {"13", "14"}},
        OrderCase{4, {T, F, F}, {"13", "23"}}, OrderCase{4, {T, T, F}, {"13", "14", "23", "24"}},
        OrderCase{6, {F, F, F}, {"135"}}, OrderCase{6, {T, F, F}, {"135", "235"}},
        OrderCase{6, {F, T, F}, {"135", "145"}}, OrderCase{6, {F, F, T}, {"135", "136"}},
        OrderCase{6, {T, F, T}, {"135", "136", "235", "236"}},
        OrderCase{6, {F, T, T}, {"135", "136", "145", "146"}},
        OrderCase{6, {T, T, F}, {"135", "145", "235", "245"}},
        OrderCase{6, {T, T, T}, {"135", "136", "235", "236", "145", "146", "245", "246"}}));

TEST(GameteOrderTable, NothingForIncompleteLengths) {
  for (int length : {0, 1, 3, 5}) EXPECT_TRUE(GameteOrderTable(length, {T, T, T}).empty());
}

QString list(const char* genotype, const QString& header = kFatherGameteHeader) {
  const Genotype g = Genotype::fromText(QString::fromLatin1(genotype));
  return ListGametes(g.letters, g.length, header);
}

QString expected(const QString& header, const char* kinds, const char* gametes, const char* ratio) {
  return QStringLiteral("\r\n") + header + QStringLiteral("\r\n\r\n") + QString::fromUtf8(kinds) +
         QString::fromUtf8(gametes) + QStringLiteral("\r\n\r\n配子比例为：") +
         QString::fromUtf8(ratio);
}

struct ListCase {
  const char* genotype;
  const char* kinds;
  const char* gametes;
  const char* ratio;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << '"' << c.genotype << '"'; }

class ListGametesTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListGametesTest, KindsGametesAndRatio) {
  const ListCase& c = GetParam();
  EXPECT_EQ(list(c.genotype), expected(kFatherGameteHeader, c.kinds, c.gametes, c.ratio))
      << c.genotype;
}

INSTANTIATE_TEST_SUITE_P(
    Genotypes, ListGametesTest,
    ::testing::Values(
        ListCase{"MmKkhh", "种类为 4种： ", "MKh 、 Mkh 、 mKh 、 mkh", " 1 ： 1 ： 1 ： 1"},
        ListCase{"mmKkHh", "种类为 4种： ", "mKH 、 mKh 、 mkH 、 mkh", " 1 ： 1 ： 1 ： 1"},
        ListCase{"Mm", "种类为 2种： ", "M 和 m", " 1 ： 1"},
        ListCase{"mm", "种类为 1种： ", "m", " 1 "},
        ListCase{"MmKK", "种类为 2种： ", "MK 和 mK", " 1 ： 1"},
        ListCase{"mmKk", "种类为 2种： ", "mK 和 mk", " 1 ： 1"},
        ListCase{"MmKKhh", "种类为 2种： ", "MKh 、 mKh", " 1 ： 1"},
        ListCase{"mmkkhh", "种类为 1种： ", "mkh", " 1 "},
        ListCase{"AaBbCc", "种类为 8种： ", "ABC 、 ABc 、 aBC 、 aBc 、 AbC 、 Abc 、 abC 、 abc",
                 " 1 ： 1 ： 1 ： 1 ： 1 ： 1 ： 1 ： 1"},
        ListCase{"aabbcc", "种类为 1种： ", "abc", " 1 "}));

TEST(ListGametes, EmptyForIncompleteLengths) {
  for (const char* g : {"", "M", "MmK", "MmKkh"}) EXPECT_EQ(list(g), QString()) << g;
}

TEST(ListGametes, TheDefaultParentsGiveThirteenLines) {
  const QString label1 = list("MmKkhh", kFatherGameteHeader) + QStringLiteral("\r\n\r\n") +
                         list("mmKkHh", kMotherGameteHeader);
  const QStringList lines = label1.split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 13);
  EXPECT_EQ(lines[0], QString());
  EXPECT_EQ(lines[1], QStringLiteral("   雄配子分析结果如下："));
  EXPECT_EQ(lines[3], QStringLiteral("种类为 4种： MKh 、 Mkh 、 mKh 、 mkh"));
  EXPECT_EQ(lines[5], QStringLiteral("配子比例为： 1 ： 1 ： 1 ： 1"));
  EXPECT_EQ(lines[8], QStringLiteral("   雌配子分析结果如下："));
  EXPECT_EQ(lines[10], QStringLiteral("种类为 4种： mKH 、 mKh 、 mkH 、 mkh"));
  EXPECT_EQ(lines[12], QStringLiteral("配子比例为： 1 ： 1 ： 1 ： 1"));
  for (int i : {2, 4, 6, 7, 9, 11}) EXPECT_EQ(lines[i], QString()) << i;
}

TEST(GameteList, TheGameteTexts) {
  const Genotype g = Genotype::fromText(QStringLiteral("DdTtRr"));
  EXPECT_EQ(GameteList(g.letters, g.length),
            (QStringList{"DTR", "DTr", "dTR", "dTr", "DtR", "Dtr", "dtR", "dtr"}));
}

}  // namespace
}  // namespace tess::genetics
