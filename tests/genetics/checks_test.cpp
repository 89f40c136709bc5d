#include <gtest/gtest.h>

#include "genetics/checks.h"

namespace tess::genetics {
namespace {

bool entryPasses(const char* text, EntryMode mode = EntryMode::Strict) {
  const Genotype g = Genotype::fromText(QString::fromLatin1(text));
  return GenotypeEntryCheck(g.letters, g.length, mode);
}

struct EntryCase {
  const char* text;
  bool strict;
  bool caseBlind;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class EntryCheckTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryCheckTest, JudgesTheNewestPositionByTheLength) {
  const EntryCase& c = GetParam();
  EXPECT_EQ(entryPasses(c.text, EntryMode::Strict), c.strict) << c.text << " strict";
  EXPECT_EQ(entryPasses(c.text, EntryMode::CaseBlind), c.caseBlind) << c.text << " case-blind";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EntryCheckTest,
    ::testing::Values(
        EntryCase{"", true, true}, EntryCase{"M", true, true}, EntryCase{"m", true, true},
        EntryCase{"Mm", true, true}, EntryCase{"MM", true, true}, EntryCase{"mm", true, true},
        EntryCase{"mM", false, true}, EntryCase{"Mk", false, false}, EntryCase{"dD", false, true},
        EntryCase{"MmM", false, false}, EntryCase{"Mmm", false, false},
        EntryCase{"MmK", true, true}, EntryCase{"Mmk", true, true}, EntryCase{"MmKk", true, true},
        EntryCase{"MmKK", true, true}, EntryCase{"Mmkk", true, true},
        EntryCase{"MmkK", false, true}, EntryCase{"MmKh", false, false},
        EntryCase{"MmKkM", false, false}, EntryCase{"MmKkm", false, false},
        EntryCase{"MmKkK", false, false}, EntryCase{"MmKkk", false, false},
        EntryCase{"MmKkH", true, true}, EntryCase{"MmKkh", true, true},
        EntryCase{"MmKkHH", true, true}, EntryCase{"MmKkHh", true, true},
        EntryCase{"MmKkhh", true, true}, EntryCase{"MmKkhH", false, false},
        EntryCase{"DdTtRr", true, true}, EntryCase{"DdTtrR", false, false},
        // Only the newest position counts: earlier pairs are not looked at.
        EntryCase{"xMm", true, true}, EntryCase{"Mxm", false, false}, EntryCase{"MKk", true, true},
        EntryCase{"MMmk", false, false}, EntryCase{"MMm", false, false},
        EntryCase{"mMKkhh", true, true}, EntryCase{"MkKkhh", true, true}));

// The messages of one kind differ only in the role word.
QString message(const char* kind, ParentRole role) {
  return QStringLiteral("    抱歉！您输入的%1%2，请检查！")
      .arg(RoleWord(role), QString::fromUtf8(kind));
}
const char* kShared = "不同等位基因使用了相同字符";
const char* kKind = "等位基因字符种类可能有误";
const char* kOrder = "等位基因大小写顺序可能有误";

struct ParentCase {
  const char* text;
  const char* kind;  // nullptr: passes
};

void PrintTo(const ParentCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParentCheckTest : public ::testing::TestWithParam<ParentCase> {};

TEST_P(ParentCheckTest, GivesTheFirstFailingTestForEveryRole) {
  const ParentCase& c = GetParam();
  const Genotype g = Genotype::fromText(QString::fromLatin1(c.text));
  for (ParentRole role : {ParentRole::Father, ParentRole::Mother, ParentRole::Parent}) {
    EXPECT_EQ(ParentGenotypeCheck(g.letters, g.length, role),
              c.kind ? message(c.kind, role) : QString())
        << c.text << " " << RoleWord(role).toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParentCheckTest,
    ::testing::Values(
        ParentCase{"MmKkhh", nullptr}, ParentCase{"mmKkHh", nullptr}, ParentCase{"DdUu", nullptr},
        ParentCase{"MMKKHH", nullptr}, ParentCase{"mmkkhh", nullptr}, ParentCase{"mMKkhh", kOrder},
        ParentCase{"MkKkhh", kShared}, ParentCase{"MmKmhh", kShared}, ParentCase{"MmKKhn", kKind},
        ParentCase{"MmKkhH", kOrder}, ParentCase{"MmKkHm", kShared}, ParentCase{"MmHkhh", kKind},
        ParentCase{"dDUu", kOrder}, ParentCase{"MkKk", kShared}, ParentCase{"MmKh", kKind},
        ParentCase{"MmkK", kOrder}, ParentCase{"Mm", nullptr}, ParentCase{"mM", kOrder},
        ParentCase{"Mk", kKind}, ParentCase{"", nullptr}, ParentCase{"x", nullptr},
        ParentCase{"mMk", nullptr}, ParentCase{"MkKkh", nullptr}));

TEST(ParentCheck, ExactTexts) {
  const Genotype g = Genotype::fromText(QStringLiteral("dDUu"));
  EXPECT_EQ(ParentGenotypeCheck(g.letters, g.length, ParentRole::Parent),
            QStringLiteral("    抱歉！您输入的亲本等位基因大小写顺序可能有误，请检查！"));
  const Genotype kind = Genotype::fromText(QStringLiteral("MmKKhn"));
  EXPECT_EQ(ParentGenotypeCheck(kind.letters, kind.length, ParentRole::Father),
            QStringLiteral("    抱歉！您输入的父本等位基因字符种类可能有误，请检查！"));
  const Genotype shared = Genotype::fromText(QStringLiteral("MkKkhh"));
  EXPECT_EQ(ParentGenotypeCheck(shared.letters, shared.length, ParentRole::Mother),
            QStringLiteral("    抱歉！您输入的母本不同等位基因使用了相同字符，请检查！"));
}

const QString kUnequal =
    QStringLiteral("    您输入的父本基因型与母本基因型等位基因数不相等，请检查！");
const QString kMissing =
    QStringLiteral("    您还未正确输入进行杂交的父本基因型与母本基因型，请检查！");
const QString kDifferent =
    QStringLiteral("    您输入的父、母本基因型基因所用的英文字母不相同，请检查！");

struct CrossCase {
  const char* father;
  const char* mother;
  QString message;
};

void PrintTo(const CrossCase& c, std::ostream* os) {
  *os << '"' << c.father << "\" x \"" << c.mother << '"';
}

class CrossCheckTest : public ::testing::TestWithParam<CrossCase> {};

TEST_P(CrossCheckTest, StepsInOrder) {
  const CrossCase& c = GetParam();
  EXPECT_EQ(CrossGenotypeCheck(Genotype::fromText(QString::fromLatin1(c.father)),
                               Genotype::fromText(QString::fromLatin1(c.mother))),
            c.message)
      << c.father << " x " << c.mother;
}

INSTANTIATE_TEST_SUITE_P(
    Parents, CrossCheckTest,
    ::testing::Values(CrossCase{"MmKkhh", "mmKkHh", {}},
                      CrossCase{"mMKkhh", "mmKkHh", message(kOrder, ParentRole::Father)},
                      CrossCase{"MkKkhh", "mmKkHh", message(kShared, ParentRole::Father)},
                      CrossCase{"MmKmhh", "mmKkHh", message(kShared, ParentRole::Father)},
                      CrossCase{"MmKKhn", "mmKkHh", message(kKind, ParentRole::Father)},
                      CrossCase{"MmKkhh", "mmKk", kUnequal},
                      CrossCase{"MmKkhh", "mmKkhH", message(kOrder, ParentRole::Mother)},
                      CrossCase{"Mm", "MMkK", message(kOrder, ParentRole::Mother)},
                      CrossCase{"MmKk", "Mm", kUnequal}, CrossCase{"", "", kMissing},
                      CrossCase{"", "MmKk", kUnequal}, CrossCase{"MmKk", "", kUnequal},
                      CrossCase{"MmKk", "mmkk", {}}, CrossCase{"MmKk", "mmHh", kDifferent},
                      CrossCase{"Mmkk", "MMKK", {}}, CrossCase{"MmK", "mmk", {}},
                      CrossCase{"MmK", "mmh", kDifferent}, CrossCase{"Mm", "mm", {}},
                      CrossCase{"MmKkhh", "mmKkNn", kDifferent}));

TEST(CrossMatchCheck, SkipsTheParentsOwnChecks) {
  EXPECT_EQ(CrossMatchCheck(Genotype::fromText(QStringLiteral("mMKkhh")),
                            Genotype::fromText(QStringLiteral("mmKkHh"))),
            QString());
  EXPECT_EQ(CrossMatchCheck(Genotype::fromText(QStringLiteral("Mm")),
                            Genotype::fromText(QStringLiteral("MMkK"))),
            kUnequal);
}

TEST(Texts, StatusAndRefusal) {
  EXPECT_EQ(kFatherTypingStatus, QStringLiteral("    正在输入父本基因型！"));
  EXPECT_EQ(kMotherTypingStatus, QStringLiteral("    正在输入母本基因型！"));
  EXPECT_EQ(kPlantTypingStatus, QStringLiteral("    正在输入植株基因型！"));
  EXPECT_EQ(kRefusedLetterMessage, QStringLiteral("    抱歉！您输入的等位基因可能有误，请检查！"));
}

}  // namespace
}  // namespace tess::genetics
