/*
 * Checks the codon table against the standard genetic code: each of the 64 codons by index, the
 * table's shape, its names against the exercise's choice lists, edge-case lookups, and how
 * EndPeptide blanks a peptide after its end.
 */
#include "demos/protein/codon_table.h"

#include <gtest/gtest.h>

#include <QSet>
#include <cctype>
#include <map>

#include "demos/protein/exercise.h"

namespace tess::protein {
namespace {

// The standard genetic code in the usual compact form: codons in the order
// UUU, UUC, UUA, UUG, UCU, ... GGG (bases U, C, A, G), one-letter amino acids.
const char kStandardCode[] = "FFLLSSSSYY**CC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG";

const std::map<char, QString>& chineseNames() {
  // Keyed by the one-letter codes of kStandardCode, with '*' for the stop codons.
  static const std::map<char, QString> names = {
      {'F', "苯丙氨酸"}, {'L', "亮氨酸"}, {'I', "异亮氨酸"}, {'M', "甲硫氨酸"}, {'V', "缬氨酸"},
      {'S', "丝氨酸"},   {'P', "脯氨酸"}, {'T', "苏氨酸"},   {'A', "丙氨酸"},   {'Y', "酪氨酸"},
      {'*', "终止"},     {'H', "组氨酸"}, {'Q', "谷氨酰胺"}, {'N', "天冬酰胺"}, {'K', "赖氨酸"},
      {'D', "天冬氨酸"}, {'E', "谷氨酸"}, {'C', "半胱氨酸"}, {'W', "色氨酸"},   {'R', "精氨酸"},
      {'G', "甘氨酸"}};
  return names;
}

QString codonNumber(int i) {
  const QString bases = QStringLiteral("UCAG");
  // Reads i as a three-digit base-4 number over UCAG. For example, 14 gives 0, 3, 2, which is
  // "UGA", and kStandardCode[14] is '*'.
  return QString(bases[i / 16]) + bases[(i / 4) % 4] + bases[i % 4];
}

class EveryCodon : public ::testing::TestWithParam<int> {};

TEST_P(EveryCodon, HasItsAminoAcidOfTheStandardCode) {
  const QString codon = codonNumber(GetParam());
  EXPECT_EQ(aminoAcidOf(codon), chineseNames().at(kStandardCode[GetParam()]));
}

INSTANTIATE_TEST_SUITE_P(All64, EveryCodon, ::testing::Range(0, 64),
                         [](const auto& info) { return codonNumber(info.param).toStdString(); });

TEST(CodonTable, TwentyOneRulesShareNoCodonAndCoverAll64) {
  // 21 rules: one for each of the 20 amino acids and one for the stops.
  EXPECT_EQ(CodonTable().size(), 21u);
  QSet<QString> seen;
  QSet<QString> names;
  for (const CodonRule& rule : CodonTable()) {
    names.insert(rule.aminoAcid);
    for (const QString& codon : rule.codons) {
      EXPECT_FALSE(seen.contains(codon)) << codon.toStdString() << " in two rules";
      seen.insert(codon);
    }
  }
  // 64 distinct codons with no repeats means the rules cover every codon exactly once.
  EXPECT_EQ(seen.size(), 64);
  EXPECT_EQ(names.size(), 21) << "one rule per amino acid and one for the stops";
}

// Each amino-acid name in the table must also be one of the choices AminoAcidChoices offers, and
// 蛋氨酸 must never appear as a name.
TEST(CodonTable, EveryNameIsOfferedInTheListsAndMethionineIsNever蛋氨酸) {
  for (const CodonRule& rule : CodonTable()) {
    EXPECT_TRUE(AminoAcidChoices().contains(rule.aminoAcid)) << rule.aminoAcid.toStdString();
    EXPECT_NE(rule.aminoAcid, QStringLiteral("蛋氨酸"));
  }
}

struct Lookup {
  const char* codon;
  const char* aminoAcid;
};

void PrintTo(const Lookup& l, std::ostream* os) { *os << '"' << l.codon << '"'; }

class Looked : public ::testing::TestWithParam<Lookup> {};

TEST_P(Looked, Up) {
  EXPECT_EQ(aminoAcidOf(QString::fromUtf8(GetParam().codon)),
            QString::fromUtf8(GetParam().aminoAcid));
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, Looked,
    ::testing::Values(Lookup{"AUG", "甲硫氨酸"}, Lookup{"GUG", "缬氨酸"}, Lookup{"UGG", "色氨酸"},
                      Lookup{"UGA", "终止"}, Lookup{"CAA", "谷氨酰胺"}, Lookup{"CAG", "谷氨酰胺"},
                      Lookup{"GAA", "谷氨酸"}, Lookup{"GAG", "谷氨酸"}, Lookup{"AGA", "精氨酸"},
                      Lookup{"AGU", "丝氨酸"},
                      // No codon, no amino acid: lower case, DNA letters, other lengths.
                      Lookup{"aug", ""}, Lookup{"ATG", ""}, Lookup{"AU", ""}, Lookup{"AUGG", ""},
                      Lookup{"", ""}, Lookup{"X1?", ""}),
    [](const auto& info) {
      // Turns each character that is not alphanumeric into '_', so "X1?" becomes "X1_", and the
      // empty codon is named "Empty".
      std::string name = info.param.codon;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name.empty() ? std::string("Empty") : name;
    });

struct Ending {
  const char* name;
  Peptide before;
  Peptide after;
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

class PeptideEnd : public ::testing::TestWithParam<Ending> {};

// EndPeptide works in place. The first stop, or the first empty entry, is kept, and every entry
// after it is blanked, while the length stays six.
TEST_P(PeptideEnd, BlanksEverythingAfterTheFirstStop) {
  Peptide peptide = GetParam().before;
  EndPeptide(peptide);
  EXPECT_EQ(peptide, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, PeptideEnd,
    ::testing::Values(Ending{"StopSecond",
                             {"甲硫氨酸", "终止", "亮氨酸", "丝氨酸", "甘氨酸", "色氨酸"},
                             {"甲硫氨酸", "终止", "", "", "", ""}},
                      Ending{"StopLast",
                             {"甲硫氨酸", "亮氨酸", "丝氨酸", "甘氨酸", "色氨酸", "终止"},
                             {"甲硫氨酸", "亮氨酸", "丝氨酸", "甘氨酸", "色氨酸", "终止"}},
                      Ending{"TwoStops",
                             {"缬氨酸", "亮氨酸", "终止", "甘氨酸", "终止", "色氨酸"},
                             {"缬氨酸", "亮氨酸", "终止", "", "", ""}},
                      Ending{"NoStop",
                             {"缬氨酸", "亮氨酸", "丝氨酸", "甘氨酸", "色氨酸", "丙氨酸"},
                             {"缬氨酸", "亮氨酸", "丝氨酸", "甘氨酸", "色氨酸", "丙氨酸"}},
                      Ending{"AnEmptyTextEndsItToo",
                             {"缬氨酸", "", "丝氨酸", "甘氨酸", "色氨酸", "丙氨酸"},
                             {"缬氨酸", "", "", "", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tess::protein
