/*
 * Drives CrossAnalyses against a recording fake of its surface and checks the exact texts it
 * writes into the three message labels, and in what order. Each test builds a Cross, which sets
 * the two parent box texts and splits them into the working store's slots before any analysis
 * runs, so the analyses see slots that match the texts. Expected reports are rebuilt by
 * genotypeText and phenotypeText from blank-separated lists, so a layout change touches one helper
 * rather than every case. Refusals, notes, gametes and offspring are tables walked under
 * SCOPED_TRACE, each row on a fresh Cross.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <utility>
#include <vector>

#include "cross/cross_analyses.h"

namespace tess::cross {
namespace {

// Every expected text breaks lines with CR LF, so a bare newline in an expected string would never
// match.
const QString B = QStringLiteral("\r\n");

// The two boxes and the three message areas, with every write in order.
class RecordingSurface final : public CrossSurface {
 public:
  // Returned by text1 and text2 as the father's and mother's box texts; Cross sets them before any
  // analysis runs.
  QString father, mother;
  // Each label starts with a marker caption, so a test can tell a label that was never written, as
  // with label10 still reading L10 after the offspring analysis.
  QString label1 = QStringLiteral("L1"), label7 = QStringLiteral("L7"),
          label10 = QStringLiteral("L10");
  // Every setLabel call in call order as (label name, caption), repeats included, so a test can
  // read an earlier caption that a later write replaced.
  std::vector<std::pair<QString, QString>> writes;

  QString text1() const override { return father; }
  QString text2() const override { return mother; }
  void setLabel1(const QString& caption) override { record("Label1", label1, caption); }
  void setLabel7(const QString& caption) override { record("Label7", label7, caption); }
  void setLabel10(const QString& caption) override { record("Label10", label10, caption); }

  // Just the label names of the writes, e.g. Label1, Label7, Label10, Label7 for the gamete
  // analysis.
  QStringList order() const {
    QStringList names;
    for (const auto& write : writes) names << write.first;
    return names;
  }

 private:
  // Keeps the label field equal to the latest caption while the journal keeps them all.
  void record(const char* name, QString& label, const QString& caption) {
    label = caption;
    writes.emplace_back(QString::fromLatin1(name), caption);
  }
};

// surface and store are declared before analyses, so both are built first and the references
// CrossAnalyses takes refer to live members.
struct Cross {
  RecordingSurface surface;
  CrossWorkingStore store;
  CrossAnalyses analyses{store, surface};

  Cross(const char* father, const char* mother) {
    surface.father = QString::fromLatin1(father);
    surface.mother = QString::fromLatin1(mother);
    // The boxes keep their slots equal to their texts.
    store.pz = genetics::SplitGenotype(surface.father);
    store.mb = genetics::SplitGenotype(surface.mother);
  }
};

// Expected genotype report from a count, kinds and terms already joined by the caller; lead is the
// blank before the two inner headings, empty in the gamete analysis's Label10 copy and one blank
// in the offspring analysis's Label1.
QString genotypeText(const QString& count, const QString& kinds, const QString& terms,
                     const QString& lead = QStringLiteral(" ")) {
  return B + QStringLiteral("杂交后代基因型及其比例结果分析如下：") + B + B + lead +
         QStringLiteral("基因型的种数：  ") + count + QStringLiteral(" 种 ") + B + B + lead +
         QStringLiteral("基因型类型为：  ") + B + B + QStringLiteral("      ") + kinds + B + B +
         QStringLiteral("基因型比例为：  ") + B + B + QStringLiteral("      ") + terms;
}

// Unlike genotypeText, the later headings carry a fixed leading blank and the kinds and terms
// lines have no indent; note, possibly empty, follows a line of two blanks.
QString phenotypeText(const QString& count, const QString& kinds, const QString& terms,
                      const QString& note) {
  return B + QStringLiteral("杂交后代表现型及其比例结果分析如下：") + B + B +
         QStringLiteral(" 表现型的种数：  ") + count + QStringLiteral(" 种 ") + B + B +
         QStringLiteral(" 表现型类型为：  ") + B + B + kinds + B + B +
         QStringLiteral("表现型比例为：  ") + B + B + terms + B + B + QStringLiteral("  ") + B +
         note;
}

// Splits on blanks and rejoins, e.g. "1 2 1" with " ： " gives three terms and two separators; ""
// gives an empty string, as it splits into one empty item.
QString joined(const char* items, const char* separator) {
  return QString::fromUtf8(items).split(QLatin1Char(' ')).join(QString::fromUtf8(separator));
}

// Phenotype kinds layout: each item followed by two blanks, so "高茎 矮茎" ends in two blanks.
QString followed(const char* items) {
  QString text;
  for (const QString& item : QString::fromUtf8(items).split(QLatin1Char(' '))) {
    text += item + QStringLiteral("  ");
  }
  return text;
}

// Twelve kinds for MmKkhh x mmKkHh: 2 from Mm x mm, 3 from Kk x Kk, 2 from hh x Hh.
const char* const kDefaultKinds =
    "MmKKHh MmKKhh MmKkHh MmKkhh MmkkHh Mmkkhh mmKKHh mmKKhh mmKkHh mmKkhh mmkkHh mmkkhh";
// The 1 : 2 : 1 of the K pair times 1 : 1 elsewhere; the terms add up to 16.
const char* const kDefaultTerms = "1 1 2 2 1 1 1 1 2 2 1 1";
// Eight kinds, 2 x 2 x 2; their terms 3 3 1 1 3 3 1 1 come from the 3 : 1 of Kk x Kk.
const char* const kDefaultPhenotypes =
    "高茎腋生红花 高茎腋生白花 高茎顶生红花 高茎顶生白花 矮茎腋生红花 矮茎腋生白花 "
    "矮茎顶生红花 矮茎顶生白花";

// The gamete analysis writes Label1, the phenotype text to Label7, a genotype copy to Label10,
// then Label7 again with the same text, as writes[1] and the final label7 both equal phenotypes.
TEST(CrossAnalyses, TheDefaultParentsGameteAnalysis) {
  Cross cross("MmKkhh", "mmKkHh");
  cross.analyses.AnalyseParentGametes();
  EXPECT_EQ(cross.surface.order(), (QStringList{"Label1", "Label7", "Label10", "Label7"}));
  const QString label1 = cross.surface.label1;
  EXPECT_EQ(label1, B + QStringLiteral("   雄配子分析结果如下：") + B + B +
                        QStringLiteral("种类为 4种： MKh 、 Mkh 、 mKh 、 mkh") + B + B +
                        QStringLiteral("配子比例为： 1 ： 1 ： 1 ： 1") + B + B + B +
                        QStringLiteral("   雌配子分析结果如下：") + B + B +
                        QStringLiteral("种类为 4种： mKH 、 mKh 、 mkH 、 mkh") + B + B +
                        QStringLiteral("配子比例为： 1 ： 1 ： 1 ： 1"));
  // Twelve CR LF breaks give 13 pieces.
  EXPECT_EQ(label1.split(B).size(), 13);
  // The Label10 copy uses an empty lead, unlike the offspring analysis's Label1 text.
  EXPECT_EQ(cross.surface.label10, genotypeText(QStringLiteral("12"), joined(kDefaultKinds, " 、 "),
                                                joined(kDefaultTerms, " ： "), QString()));
  const QString phenotypes = phenotypeText(QStringLiteral("8"), followed(kDefaultPhenotypes),
                                           joined("3 3 1 1 3 3 1 1", " ： "), QString());
  EXPECT_EQ(cross.surface.writes[1].second, phenotypes);
  EXPECT_EQ(cross.surface.label7, phenotypes);
  // The text ends in the two-blank line with an empty note, as this cross gets neither note.
  EXPECT_TRUE(phenotypes.endsWith(B + B + QStringLiteral("  ") + B));
}

// The offspring analysis writes only Label1 with genotypes and Label7 with phenotypes.
TEST(CrossAnalyses, TheDefaultParentsOffspringAnalysis) {
  Cross cross("MmKkhh", "mmKkHh");
  cross.analyses.AnalyseOffspringGenotypes();
  EXPECT_EQ(cross.surface.order(), (QStringList{"Label1", "Label7"}));
  EXPECT_EQ(cross.surface.label1, genotypeText(QStringLiteral("12"), joined(kDefaultKinds, " 、 "),
                                               joined(kDefaultTerms, " ： ")));
  EXPECT_EQ(cross.surface.label10, QStringLiteral("L10")) << "the report copy stays";
  // The working store holds the lists of the last analysis.
  EXPECT_EQ(cross.store.genotypes.probabilities.first(), QStringLiteral("0.0625"));
  EXPECT_EQ(cross.store.phenotypes.terms.size(), 8);
  // A second click gives the same texts; no list grows.
  const auto first = cross.surface.writes;
  cross.analyses.AnalyseOffspringGenotypes();
  EXPECT_EQ(cross.surface.label1, first[0].second);
  EXPECT_EQ(cross.surface.label7, first[1].second);
  // Still 12 kinds after the rerun, so the lists are rebuilt rather than appended to.
  EXPECT_EQ(cross.store.genotypes.kinds.size(), 12);
  // The second pair, Kk x Kk, gives three kinds: KK, Kk and kk.
  EXPECT_EQ(cross.store.genotypes.pairKinds[1].size(), 3);
}

struct OffspringCase {
  const char* father;
  const char* mother;
  const char* genotypes;  // blank-separated; "" for none
  const char* genotypeTerms;
  const char* phenotypes;
  const char* phenotypeTerms;
  // A reference to one of the note constants, compared by value.
  const QString& note;
};

// The empty note of a cross that is neither self cross nor test cross.
const QString kNoNote;

// Swapped parents such as MmKk and mmkk give the same lists; MM x mm gets the test-cross note
// while MMkk x mmKK gets none; Mmkk x MMKK gives two genotypes but one phenotype.
const OffspringCase kOffspring[] = {
    {"Mm", "Mm", "MM Mm mm", "1 2 1", "高茎 矮茎", "3 1", kSelfCrossNote},
    {"MmKk", "mmkk", "MmKk Mmkk mmKk mmkk", "1 1 1 1", "高茎腋生 高茎顶生 矮茎腋生 矮茎顶生",
     "1 1 1 1", kTestCrossNote},
    {"mmkk", "MmKk", "MmKk Mmkk mmKk mmkk", "1 1 1 1", "高茎腋生 高茎顶生 矮茎腋生 矮茎顶生",
     "1 1 1 1", kTestCrossNote},
    {"MM", "mm", "Mm", "1", "高茎", "1", kTestCrossNote},
    {"mm", "mm", "mm", "1", "矮茎", "1", kSelfCrossNote},
    {"MMkk", "mmKK", "MmKk", "1", "高茎腋生", "1", kNoNote},
    {"Mm", "mm", "Mm mm", "1 1", "高茎 矮茎", "1 1", kTestCrossNote},
    {"MMkkhh", "mmKKHH", "MmKkHh", "1", "高茎腋生红花", "1", kNoNote},
    {"MmKk", "MmKk", "MMKK MMKk MMkk MmKK MmKk Mmkk mmKK mmKk mmkk", "1 2 1 2 4 2 1 2 1",
     "高茎腋生 高茎顶生 矮茎腋生 矮茎顶生", "9 3 3 1", kSelfCrossNote},
    {"Mmkk", "MMKK", "MMKk MmKk", "1 1", "高茎腋生", "1", kNoNote},
};

TEST(CrossAnalyses, OffspringOfCrosses) {
  for (const OffspringCase& c : kOffspring) {
    SCOPED_TRACE(std::string(c.father) + " x " + c.mother);
    Cross cross(c.father, c.mother);
    cross.analyses.AnalyseOffspringGenotypes();
    const QString kinds = joined(c.genotypes, " 、 ");
    EXPECT_EQ(cross.surface.label1,
              genotypeText(QString::number(kinds.count(QStringLiteral(" 、 ")) + 1), kinds,
                           joined(c.genotypeTerms, " ： ")));
    const qsizetype phenotypeCount = QString::fromUtf8(c.phenotypes).split(QLatin1Char(' ')).size();
    EXPECT_EQ(cross.surface.label7,
              phenotypeText(QString::number(phenotypeCount), followed(c.phenotypes),
                            joined(c.phenotypeTerms, " ： "), c.note));
  }
}

// One letter per parent makes no full pair, so counts are 0 and lists empty, yet the note still
// follows the letters: M x m test cross, M x M self cross.
TEST(CrossAnalyses, OneLetterEachGivesEmptyListsAndStillTheNote) {
  const std::pair<const char*, const QString*> cases[] = {{"m", &kTestCrossNote},
                                                          {"M", &kSelfCrossNote}};
  for (const auto& [mother, note] : cases) {
    Cross cross("M", mother);
    cross.analyses.AnalyseOffspringGenotypes();
    EXPECT_EQ(cross.surface.label1, genotypeText(QStringLiteral("0"), QString(), QString()));
    EXPECT_EQ(cross.surface.label7,
              phenotypeText(QStringLiteral("0"), QString(), QString(), *note));
  }
}

// Equal odd lengths pass the checks; Label1's first write is just two breaks, both gamete texts
// empty, and the genotype copy has count 0.
TEST(CrossAnalyses, EqualOddLengthsShowTwoEmptyGameteTexts) {
  Cross cross("MmK", "mmK");
  cross.analyses.AnalyseParentGametes();
  EXPECT_EQ(cross.surface.order(), (QStringList{"Label1", "Label7", "Label10", "Label7"}));
  EXPECT_EQ(cross.surface.writes[0].second, B + B);
  EXPECT_EQ(cross.surface.label10,
            genotypeText(QStringLiteral("0"), QString(), QString(), QString()));
}

// Ratio strings carry their own leading blank; a single kind has ratio " 1 " with a trailing
// blank.
struct GameteCase {
  const char* father;
  const char* mother;
  const char* fatherLine;
  const char* fatherRatio;
  const char* motherLine;
  const char* motherRatio;
};

// In these rows two kinds join with 和 for one or two pairs but with 、 for three, and AaBbCc lists
// its eight kinds with the middle pair changing slowest, then the first, the last fastest; any
// letters are accepted.
TEST(CrossAnalyses, GameteLists) {
  const GameteCase cases[] = {
      {"Mm", "mm", "种类为 2种： M 和 m", " 1 ： 1", "种类为 1种： m", " 1 "},
      {"Mm", "Mm", "种类为 2种： M 和 m", " 1 ： 1", "种类为 2种： M 和 m", " 1 ： 1"},
      {"MmKK", "mmKk", "种类为 2种： MK 和 mK", " 1 ： 1", "种类为 2种： mK 和 mk", " 1 ： 1"},
      {"MmKKhh", "mmkkhh", "种类为 2种： MKh 、 mKh", " 1 ： 1", "种类为 1种： mkh", " 1 "},
      {"AaBbCc", "aabbcc", "种类为 8种： ABC 、 ABc 、 aBC 、 aBc 、 AbC 、 Abc 、 abC 、 abc",
       " 1 ： 1 ： 1 ： 1 ： 1 ： 1 ： 1 ： 1", "种类为 1种： abc", " 1 "},
  };
  for (const GameteCase& c : cases) {
    SCOPED_TRACE(std::string(c.father) + " x " + c.mother);
    Cross cross(c.father, c.mother);
    cross.analyses.AnalyseParentGametes();
    EXPECT_EQ(
        cross.surface.writes.at(0).second,
        B + QStringLiteral("   雄配子分析结果如下：") + B + B + QString::fromUtf8(c.fatherLine) +
            B + B + QStringLiteral("配子比例为：") + QString::fromUtf8(c.fatherRatio) + B + B + B +
            QStringLiteral("   雌配子分析结果如下：") + B + B + QString::fromUtf8(c.motherLine) +
            B + B + QStringLiteral("配子比例为：") + QString::fromUtf8(c.motherRatio));
  }
}

struct RefusalCase {
  const char* father;
  const char* mother;
  const char* message;
};

// Each message is written to Label1 after one line break; rows cover the father's and mother's
// case order, unequal lengths, different letters and two empty parents.
const RefusalCase kRefusals[] = {
    {"mMKkhh", "mmKkHh", "    抱歉！您输入的父本等位基因大小写顺序可能有误，请检查！"},
    {"MmKkhh", "mmKk", "    您输入的父本基因型与母本基因型等位基因数不相等，请检查！"},
    {"MmKkhh", "mmKkhH", "    抱歉！您输入的母本等位基因大小写顺序可能有误，请检查！"},
    {"Mm", "mmKk", "    您输入的父本基因型与母本基因型等位基因数不相等，请检查！"},
    {"Mm", "Kk", "    您输入的父、母本基因型基因所用的英文字母不相同，请检查！"},
    {"", "", "    您还未正确输入进行杂交的父本基因型与母本基因型，请检查！"},
};

// Both public analyses refuse the same way: Label1 alone, written once.
TEST(CrossAnalyses, AFailedCheckWritesOnlyLabel1) {
  using Analysis = void (CrossAnalyses::*)();
  // Member pointers let each refusal row run through both analyses, each on a fresh Cross.
  const std::pair<const char*, Analysis> analyses[] = {
      {"gametes", &CrossAnalyses::AnalyseParentGametes},
      {"offspring", &CrossAnalyses::AnalyseOffspringGenotypes}};
  for (const RefusalCase& c : kRefusals) {
    for (const auto& [name, analysis] : analyses) {
      SCOPED_TRACE(std::string(name) + ": " + c.father + " x " + c.mother);
      Cross cross(c.father, c.mother);
      (cross.analyses.*analysis)();
      ASSERT_EQ(cross.surface.order(), QStringList{"Label1"});
      EXPECT_EQ(cross.surface.label1, B + QString::fromUtf8(c.message));
    }
  }
}

// AnalyseOffspringPhenotypes and 生成基因型2 skip the father's case-order check, writing Label7, and
// Label10 then Label7; they still refuse unequal lengths, each writing Label1 once and leaving
// Label10 as it was.
TEST(CrossAnalyses, TheInnerAnalysesRunOnlyTheComparingSteps) {
  // The father's own fault is not theirs to find.
  Cross faulty("mMKkhh", "mmKkHh");
  faulty.analyses.AnalyseOffspringPhenotypes();
  EXPECT_EQ(faulty.surface.order(), QStringList{"Label7"});
  faulty.analyses.生成基因型2();
  EXPECT_EQ(faulty.surface.order(), (QStringList{"Label7", "Label10", "Label7"}));

  Cross unequal("Mm", "mmKk");
  unequal.analyses.生成基因型2();
  unequal.analyses.AnalyseOffspringPhenotypes();
  EXPECT_EQ(unequal.surface.order(), (QStringList{"Label1", "Label1"}));
  EXPECT_EQ(unequal.surface.label1,
            B + QStringLiteral("    您输入的父本基因型与母本基因型等位基因数不相等，请检查！"));
  EXPECT_EQ(unequal.surface.label10, QStringLiteral("L10"));
}

// Mm x Kk is refused for different letters, yet the pair table was already rebuilt from the slots,
// its first genotype MK, while the genotype list stays empty.
TEST(CrossAnalyses, TheTablesAreRebuiltAlsoWhenTheCheckFails) {
  Cross cross("Mm", "Kk");
  cross.analyses.AnalyseOffspringGenotypes();
  EXPECT_EQ(cross.store.pairs[0].genotype[0], QStringLiteral("MK"));
  EXPECT_TRUE(cross.store.genotypes.kinds.isEmpty());
}

struct NoteCase {
  const char* father;
  const char* mother;
  const QString& note;
};

// The cases fit one rule: identical texts, two empty ones included, give the self-cross note;
// otherwise a parent of only lower-case letters gives the test-cross note; anything else gives
// none.
TEST(CrossTypeNote, SelfCrossTestCrossOrNone) {
  const NoteCase cases[] = {
      {"MmKkhh", "mmKkHh", kNoNote},    {"Mm", "Mm", kSelfCrossNote},
      {"MM", "mm", kTestCrossNote},     {"mm", "MM", kTestCrossNote},
      {"mm", "mm", kSelfCrossNote},     {"MMkk", "mmKK", kNoNote},
      {"Mm", "mm", kTestCrossNote},     {"MmKk", "mmkk", kTestCrossNote},
      {"mmkk", "MmKk", kTestCrossNote}, {"M", "m", kTestCrossNote},
      {"M", "M", kSelfCrossNote},       {"MM", "Mm", kNoNote},
      {"", "", kSelfCrossNote},         {"mmKk", "MMkk", kNoNote},
  };
  for (const NoteCase& c : cases) {
    const QString father = QString::fromLatin1(c.father), mother = QString::fromLatin1(c.mother);
    EXPECT_EQ(CrossTypeNote(father, mother, genetics::SplitGenotype(father),
                            genetics::SplitGenotype(mother)),
              c.note)
        << c.father << " x " << c.mother;
  }
}

}  // namespace
}  // namespace tess::cross
