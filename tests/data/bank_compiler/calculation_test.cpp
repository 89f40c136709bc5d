// Every question with a calculation is worked out again here, from the
// crosses and counts its text describes, and the bank's answer must agree:
// for a single choice the option its answer letter names, for a multiple
// choice the letters of the statements that hold, for the others the
// answer text, which must hold each value.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "bank_compiler/bank_source.h"
#include "genetics/gametes.h"
#include "genetics/genotype.h"
#include "print_qt.h"

namespace tess::bank_compiler {
namespace {

using question_bank::PlainText;

// ---- Exact fractions ----------------------------------------------------

struct Fraction {
  // Numerator and denominator, kept in lowest terms by the constructor. Equality compares the two
  // fields directly, so equal values only compare equal because every construction reduces them
  // the same way.
  long long n = 0;
  long long d = 1;
  // Each arithmetic result passes through this constructor, so reduction happens here. For
  // example, 8/16 becomes 1/2. A zero numerator reduces to 0/1 because gcd(0, d) is d.
  Fraction(long long num = 0, long long den = 1) : n(num), d(den) {
    const long long g = std::gcd(n, d);
    if (g > 1) n /= g, d /= g;
  }
  bool operator==(const Fraction&) const = default;
};

// Cross-multiplies over the product of the denominators and lets the constructor reduce. For
// example, 1/4 + 1/4 gives 8/16, which becomes 1/2. The shares summed throughout the file rely on
// this.
Fraction operator+(Fraction a, Fraction b) { return {a.n * b.d + b.n * a.d, a.d * b.d}; }
Fraction operator*(Fraction a, Fraction b) { return {a.n * b.n, a.d * b.d}; }
// Used by given() to rescale shares by a total. For example, (1/4) / (3/4) gives 4/12, which
// becomes 1/3.
Fraction operator/(Fraction a, Fraction b) { return {a.n * b.d, a.d * b.n}; }

QString text(Fraction f) {
  // Whole numbers print without a denominator, so 2/1 prints as "2" and 1/6 as "1/6", matching how
  // the bank writes answers.
  return f.d == 1 ? QString::number(f.n) : QStringLiteral("%1/%2").arg(f.n).arg(f.d);
}

// Scales the fraction to a percentage. For example, 3/10 becomes 30/1, which prints as "30%". A
// value that is not a whole percentage fails the current test but still prints its numerator.
QString percent(Fraction f) {
  const Fraction p = f * 100;
  EXPECT_EQ(p.d, 1) << "not a whole percentage";
  return QString::number(p.n) + QStringLiteral("%");
}

// Whole numbers in the least proportion, "9∶3∶4".
QString ratio(const std::vector<Fraction>& parts) {
  // Brings every part to the least common denominator, then divides by the gcd of the numerators.
  // For example, {9/16, 3/16, 4/16} gives 9, 3 and 4 with gcd 1, so "9∶3∶4". Likewise, {2, 6}
  // gives "1∶3". The joining sign is the ratio character, not an ASCII colon.
  long long lcm = 1;
  for (const Fraction& f : parts) lcm = std::lcm(lcm, f.d);
  std::vector<long long> terms;
  // Starts at 0 because gcd(0, x) is x, so the first term sets the divisor.
  long long g = 0;
  for (const Fraction& f : parts) {
    terms.push_back(f.n * (lcm / f.d));
    g = std::gcd(g, terms.back());
  }
  QStringList out;
  for (long long t : terms) out << QString::number(t / g);
  return out.join(QStringLiteral("∶"));
}

// ---- Mendelian crosses --------------------------------------------------

// A genotype: one allele pair per locus, capital letters dominant. At an
// X-linked locus the letters are the X chromosomes' alleles and "-" stands
// for the Y chromosome: "Bb" is a carrier woman, "b-" a colour-blind man.
using Genotype = std::vector<std::string>;
using Population = std::map<Genotype, Fraction>;

// Normalises an allele pair so the same genotype always yields the same map key. For example, "aA"
// becomes "Aa" and "-b" becomes "b-", and two lowercase letters sort alphabetically. Without this,
// crosses would split one genotype across two keys, and genotype counts would be too high.
std::string pairOf(char a, char b) {
  // Dominant first, the Y chromosome last: a locus reads as it is written.
  const auto rank = [](char c) {
    return c == '-' ? 2 : std::isupper(static_cast<unsigned char>(c)) ? 0 : 1;
  };
  if (rank(b) < rank(a) || (rank(a) == rank(b) && b < a)) std::swap(a, b);
  return {a, b};
}

// Builds a one-genotype population with the given share. Each locus string must have at least two
// characters, because only the first two are read. Passing shares lets mix() assemble a population
// of parents with known odds.
Population of(std::initializer_list<const char*> loci, Fraction share = 1) {
  Genotype g;
  for (const char* l : loci) g.push_back(pairOf(l[0], l[1]));
  return {{g, share}};
}

// Adds the shares of equal genotypes. The result is not renormalised, so the parts' shares should
// already sum to 1.
Population mix(std::initializer_list<Population> parts) {
  Population out;
  for (const Population& p : parts)
    for (const auto& [g, f] : p) out[g] = out[g] + f;
  return out;
}

// Starts from one empty genotype with share 1 and grows every partial child by one locus at a
// time. Each of the 2×2 allele pairings gets a quarter, so loci assort independently. For example,
// Aa × Aa gives AA 1/4, Aa 1/4 + 1/4 = 1/2 and aa 1/4. At an X-linked locus, Bb × B- gives BB, Bb,
// B- and b-, a quarter each. Both genotypes must list the same loci in the same order.
Population crossOne(const Genotype& a, const Genotype& b) {
  Population out{{Genotype{}, 1}};
  for (size_t i = 0; i < a.size(); ++i) {
    Population next;
    for (const auto& [g, f] : out)
      for (char x : a[i])
        for (char y : b[i]) {
          Genotype child = g;
          child.push_back(pairOf(x, y));
          // Repeated pairings land on the same key because pairOf sorts them, so their quarters
          // add up here.
          next[child] = next[child] + f * Fraction(1, 4);
        }
    out = std::move(next);
  }
  return out;
}

// Every mother of `a` with every father of `b`, by their shares.
Population cross(const Population& a, const Population& b) {
  Population out;
  for (const auto& [ga, fa] : a)
    for (const auto& [gb, fb] : b)
      for (const auto& [g, f] : crossOne(ga, gb)) out[g] = out[g] + fa * fb * f;
  return out;
}

// Each genotype is crossed only with itself, unlike cross(p, p). For dominantF1 this gives aa as
// 2/3 × 1/4 = 1/6, whereas cross(dominantF1, dominantF1) gives (1/3)² = 1/9.
Population self(const Population& p) {
  Population out;
  for (const auto& [g, f] : p)
    for (const auto& [c, fc] : crossOne(g, g)) out[c] = out[c] + f * fc;
  return out;
}

using Trait = std::function<bool(const Genotype&)>;

// Sums the shares of the genotypes the trait accepts. An empty population or a trait nobody has
// yields 0/1.
Fraction prob(const Population& p, const Trait& t) {
  Fraction out;
  for (const auto& [g, f] : p)
    if (t(g)) out = out + f;
  return out;
}

// Conditions a population on a trait by dividing each kept share by the trait's total share. For
// example, given(self(Aa), dom(0)) keeps AA 1/4 and Aa 1/2 over 3/4, which gives AA 1/3 and Aa
// 2/3.
Population given(const Population& p, const Trait& t) {
  const Fraction total = prob(p, t);
  Population out;
  for (const auto& [g, f] : p)
    if (t(g)) out[g] = f / total;
  return out;
}

// Each trait is one term of the ratio, in the order given. The traits need not cover the whole
// population.
QString ratioOf(const Population& p, const std::vector<Trait>& classes) {
  std::vector<Fraction> parts;
  for (const Trait& t : classes) parts.push_back(prob(p, t));
  return ratio(parts);
}

// Counts distinct map keys. This is only correct because pairOf gives each genotype a single
// spelling.
int genotypeKinds(const Population& p) { return static_cast<int>(p.size()); }

// Kinds of the dominant-or-recessive look over all loci.
int phenotypeKinds(const Population& p);

// A locus shows the dominant look when either allele is a capital letter. The Y marker '-' is not
// a capital, so "b-" counts as recessive and "B-" as dominant.
Trait dom(int locus) {
  return [=](const Genotype& g) {
    return std::any_of(g[locus].begin(), g[locus].end(),
                       [](char c) { return std::isupper(static_cast<unsigned char>(c)); });
  };
}
Trait rec(int locus) {
  return [=](const Genotype& g) { return !dom(locus)(g); };
}
// A genotype is male when that locus holds the Y marker. This only means anything at an X-linked
// locus.
Trait male(int locus) {
  return [=](const Genotype& g) { return g[locus].find('-') != std::string::npos; };
}
Trait female(int locus) {
  return [=](const Genotype& g) { return !male(locus)(g); };
}
// Normalises the wanted genotype through of(), so is({"aA"}) matches "Aa". The genotype must name
// every locus, because the comparison is of whole vectors.
Trait is(std::initializer_list<const char*> loci) {
  const Genotype want = of(loci).begin()->first;
  return [=](const Genotype& g) { return g == want; };
}
// The traits are captured by value, so the returned trait stays valid after the list passed in is
// gone. An empty list accepts every genotype.
Trait allOf(std::vector<Trait> ts) {
  return [=](const Genotype& g) {
    return std::all_of(ts.begin(), ts.end(), [&](const Trait& t) { return t(g); });
  };
}
Trait noneOf(std::vector<Trait> ts) {
  return [=](const Genotype& g) {
    return std::none_of(ts.begin(), ts.end(), [&](const Trait& t) { return t(g); });
  };
}
Trait notThis(Trait t) {
  return [=](const Genotype& g) { return !t(g); };
}
// Every locus must hold two equal characters. "B-" therefore counts as not homozygous.
Trait homozygous() {
  return [](const Genotype& g) {
    return std::all_of(g.begin(), g.end(), [](const std::string& l) { return l[0] == l[1]; });
  };
}

// Describes each genotype by whether it is dominant at each locus, and counts distinct
// descriptions. Sex is not part of the look. For example, AaBb × aaBb gives 4 looks.
int phenotypeKinds(const Population& p) {
  std::set<std::vector<bool>> looks;
  for (const auto& [g, f] : p) {
    std::vector<bool> look;
    for (size_t i = 0; i < g.size(); ++i) look.push_back(dom(static_cast<int>(i))(g));
    looks.insert(look);
  }
  return static_cast<int>(looks.size());
}

// Appends the measure word the bank's answers use after a count. count() does the same with a unit
// that can be chosen.
QString kinds(int n) { return QString::number(n) + QStringLiteral("种"); }
QString count(long long n, const char* unit = "个") {
  return QString::number(n) + QString::fromUtf8(unit);
}

// The gametes the pea laboratories list for a genotype.
QStringList gametesOf(const char* genotype) {
  // Leaves the gamete list to the genetics library. Callers use only its text and its size.
  const auto g = genetics::Genotype::fromText(QString::fromLatin1(genotype));
  return genetics::GameteList(g.letters, g.length);
}

// The letters of the statements that hold.
QString letters(const std::vector<bool>& holds) {
  QString out;
  for (size_t i = 0; i < holds.size(); ++i)
    if (holds[i]) out += QChar(char16_t(u'A' + i));
  return out;
}

// ---- Strands ------------------------------------------------------------

// Each base of a strand replaced by its partner, `to[i]` for `from[i]`;
// blanks are kept.
QString paired(const QString& strand, QLatin1String from, QLatin1String to) {
  // Characters not found in `from` are copied unchanged, which keeps the spaces between triplets.
  // For example, transcribe("TAC") gives "AUG".
  QString out;
  for (QChar c : strand) {
    const qsizetype i = from.indexOf(c);
    out += i < 0 ? c : QChar(to[i]);
  }
  return out;
}
// The RNA read from a DNA template, the partner of a DNA strand, that of an
// RNA triplet and the template of a codon.
QString transcribe(const QString& templateStrand) {
  return paired(templateStrand, QLatin1String("TACG"), QLatin1String("AUGC"));
}
QString pairDna(const QString& dna) {
  return paired(dna, QLatin1String("ATCG"), QLatin1String("TAGC"));
}
QString pairRna(const QString& rna) {
  return paired(rna, QLatin1String("AUCG"), QLatin1String("UAGC"));
}
QString templateOf(const QString& codon) {
  return paired(codon, QLatin1String("AUCG"), QLatin1String("TAGC"));
}

// ---- The table ----------------------------------------------------------

struct Calculation {
  // The question's key as the bank writes it. Values are computed only when the test runs, through
  // the function.
  const char* key;
  std::function<QStringList()> values;
};

// GoogleTest uses this to print a failing parameter as its key instead of raw bytes.
void PrintTo(const Calculation& c, std::ostream* os) { *os << c.key; }

const std::vector<Question>& bank() {
  // Parsed once per test binary and shared by every instantiation. A file that cannot be opened,
  // or a bank with parse errors, fails the current test, but parsing still goes on with what was
  // read.
  static const std::vector<Question> questions = [] {
    std::vector<SourceFile> files;
    for (const char* name : {"single.txt", "multiple.txt", "short.txt", "experiment.txt"}) {
      QFile f(QDir(QStringLiteral(TESS_BANK_SOURCE_DIR)).filePath(QString::fromLatin1(name)));
      EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
      files.push_back({QString::fromLatin1(name), QString::fromUtf8(f.readAll())});
    }
    ParseResult r = ParseBank(files);
    EXPECT_TRUE(r.ok()) << r.errors.join(QLatin1Char('\n')).toStdString();
    return r.questions;
  }();
  return questions;
}

class CalculatedAnswer : public ::testing::TestWithParam<Calculation> {};

TEST_P(CalculatedAnswer, AgreesWithTheBank) {
  const QString key = QString::fromUtf8(GetParam().key);
  // Looks up the question by exact key. A key missing from the bank stops this test, but not the
  // others.
  const auto it =
      std::find_if(bank().begin(), bank().end(), [&](const Question& q) { return q.key == key; });
  ASSERT_NE(it, bank().end());
  const QStringList values = GetParam().values();
  switch (it->kind) {
    case QuestionKind::Single: {
      ASSERT_EQ(values.size(), 1);
      // The answer's first character is a letter, and its offset from 'A' is the option index. For
      // example, "C" selects options[2].
      const int chosen = it->answer[0].unicode() - 'A';
      EXPECT_EQ(PlainText(it->options[chosen]), values[0]);
      // Also requires every other option to differ from the computed value, so a key in which two
      // options carry the same text fails.
      for (int i = 0; i < it->options.size(); ++i) {
        if (i == chosen) continue;
        EXPECT_NE(PlainText(it->options[i]), values[0]) << "two options give the answer";
      }
      break;
    }
    case QuestionKind::Multiple:
      ASSERT_EQ(values.size(), 1);
      // The computed letters must equal the whole answer, so a missing or extra true statement
      // fails.
      EXPECT_EQ(it->answer, values[0]);
      break;
    default:
      // Short and experiment answers are free text, so each computed value only needs to appear
      // somewhere in the answer's plain text.
      for (const QString& v : values)
        EXPECT_TRUE(PlainText(it->answer).contains(v))
            << v.toStdString() << " in " << it->answer.toStdString();
  }
}

QStringList one(const QString& v) { return {v}; }

// 单选题第10题 → Single10
std::string CalculationName(const ::testing::TestParamInfo<Calculation>& info) {
  // Indexed by the numeric value of QuestionKind, so this order must follow that enumeration.
  static const char* const names[] = {"Single", "Multiple", "Short", "Experiment"};
  const QString key = QString::fromUtf8(info.param.key);
  for (const KindInfo& k : Kinds())
    if (key.startsWith(k.name))
      return names[static_cast<int>(k.kind)] + key.mid(k.name.size() + 1).chopped(1).toStdString();
  return "Unknown";
}

// Shared parent populations, built once before the tests run.
const Population Aa = of({"Aa"});
const Population aa = of({"aa"});
const Population AaBb = of({"Aa", "Bb"});
const Population aabb = of({"aa", "bb"});
const Population YyRr = of({"Yy", "Rr"});
// F1 of Aa × Aa without its recessive plants.
const Population dominantF1 = given(self(Aa), dom(0));
const Population carrierWoman = of({"Bb"});
const Population normalMan = of({"B-"});
const Population colourBlindMan = of({"b-"});

INSTANTIATE_TEST_SUITE_P(
    Bank, CalculatedAnswer,
    ::testing::Values(
        Calculation{"单选题第10题",
                    [] { return one(text(prob(given(self(of({"Dd"})), dom(0)), is({"DD"})))); }},
        Calculation{"单选题第11题", [] { return one(text(prob(self(Aa), rec(0)))); }},
        Calculation{"单选题第12题",
                    [] {
                      // The husband's mother is albino, whoever his father; the wife's
                      // parents are normal with an albino son.
                      const Population husband = given(
                          cross(aa,
                                mix({of({"AA"}, {1, 3}), of({"Aa"}, {1, 3}), of({"aa"}, {1, 3})})),
                          dom(0));
                      // The husband is Aa with certainty, because his albino mother gives only a,
                      // and a normal child of hers must be Aa. The child is aa in 2/3 × 1 × 1/4 =
                      // 1/6 of cases.
                      return one(text(prob(cross(dominantF1, husband), rec(0))));
                    }},
        Calculation{"单选题第13题",
                    [] { return one(text(prob(self(self(self(Aa))), is({"Aa"})))); }},
        Calculation{"单选题第15题", [] { return one(text(prob(self(of({"Bb"})), dom(0)))); }},
        Calculation{"单选题第18题", [] { return one(text(prob(self(dominantF1), rec(0)))); }},
        Calculation{"单选题第19题",
                    [] { return one(text(prob(cross(dominantF1, dominantF1), rec(0)))); }},
        Calculation{"单选题第20题", [] { return one(text(prob(cross(Aa, aa), rec(0)))); }},
        Calculation{"单选题第22题",
                    [] {
                      // Dominant plants are Pp in 2/3 of cases, and crossed with pp they give pp
                      // half the time, so 1/3.
                      return one(
                          text(prob(cross(given(self(of({"Pp"})), dom(0)), of({"pp"})), rec(0))));
                    }},
        Calculation{"单选题第23题",
                    [] {
                      // After selfing, aa makes up 1/10 + 6/10 × 1/4 = 1/4, which prints as "25%".
                      const Population p =
                          mix({of({"AA"}, {3, 10}), of({"Aa"}, {6, 10}), of({"aa"}, {1, 10})});
                      return one(percent(prob(self(p), rec(0))));
                    }},
        Calculation{"单选题第24题",
                    [] {
                      // Exactly one dominant trait covers 3/16 + 3/16 = 3/8 of the F2.
                      const Population f2 = self(cross(of({"YY", "RR"}), of({"yy", "rr"})));
                      return one(
                          text(prob(f2, [](const Genotype& g) { return dom(0)(g) != dom(1)(g); })));
                    }},
        Calculation{"单选题第25题", [] { return one(kinds(gametesOf("AaBbCc").size())); }},
        Calculation{"单选题第26题",
                    [] {
                      // A locus gives Aa or aa and B locus gives BB, Bb or bb, so there are 2 × 2
                      // = 4 looks and 2 × 3 = 6 genotypes, written "4种，6种".
                      const Population p = cross(AaBb, of({"aa", "Bb"}));
                      return one(kinds(phenotypeKinds(p)) + QStringLiteral("，") +
                                 kinds(genotypeKinds(p)));
                    }},
        Calculation{"单选题第27题",
                    [] {
                      // Each locus is heterozygous in half of the offspring, so 1/2 × 1/2 = 1/4.
                      return one(text(prob(self(AaBb), is({"Aa", "Bb"}))));
                    }},
        Calculation{"单选题第28题", [] { return one(text(prob(self(YyRr), homozygous()))); }},
        Calculation{
            "单选题第29题",
            [] {
              // YYRR is 1/16 of the F2 out of the 9/16 that are doubly dominant, so 1/9.
              return one(text(prob(given(self(YyRr), allOf({dom(0), dom(1)})), is({"YY", "RR"}))));
            }},
        Calculation{"单选题第30题",
                    [] {
                      // A test cross gives a quarter to each class, so "1∶1∶1∶1".
                      return one(ratioOf(cross(AaBb, aabb),
                                         {allOf({dom(0), dom(1)}), allOf({dom(0), rec(1)}),
                                          allOf({rec(0), dom(1)}), allOf({rec(0), rec(1)})}));
                    }},
        Calculation{"单选题第31题",
                    [] {
                      // A is dominant in 3/4 and B in 1/2 of the offspring, which gives 3∶3∶1∶1.
                      return one(ratioOf(cross(AaBb, of({"Aa", "bb"})),
                                         {allOf({dom(0), dom(1)}), allOf({dom(0), rec(1)}),
                                          allOf({rec(0), dom(1)}), allOf({rec(0), rec(1)})}));
                    }},
        Calculation{"单选题第32题",
                    [] {
                      const Trait purple = allOf({dom(0), dom(1)});
                      // Purple is 1/2 × 3/4 = 3/8, so the ratio is 3∶5.
                      return one(ratioOf(cross(AaBb, of({"aa", "Bb"})), {purple, notThis(purple)}));
                    }},
        Calculation{"单选题第33题",
                    [] {
                      // Offspring with a dominant W take 12/16, wwY_ 3/16 and wwyy 1/16, which
                      // gives 12∶3∶1.
                      return one(ratioOf(self(of({"Ww", "Yy"})), {dom(0), allOf({rec(0), dom(1)}),
                                                                  allOf({rec(0), rec(1)})}));
                    }},
        Calculation{"单选题第34题",
                    [] {
                      // Only aabb is oval, at 1/16, so the ratio is 15∶1.
                      const Trait oval = noneOf({dom(0), dom(1)});
                      return one(ratioOf(self(AaBb), {notThis(oval), oval}));
                    }},
        Calculation{"单选题第35题",
                    [] {
                      // Locus 0 is A/a, locus 1 is C/c.
                      return one(
                          ratioOf(self(of({"Aa", "Cc"})),
                                  {allOf({dom(1), dom(0)}), allOf({dom(1), rec(0)}), rec(1)}));
                    }},
        Calculation{"单选题第36题",
                    [] {
                      // Both dominant 1/4, exactly one 1/2, neither 1/4, which gives 1∶2∶1.
                      return one(ratioOf(cross(aabb, AaBb),
                                         {allOf({dom(0), dom(1)}),
                                          [](const Genotype& g) { return dom(0)(g) != dom(1)(g); },
                                          allOf({rec(0), rec(1)})}));
                    }},
        Calculation{"单选题第37题",
                    [] {
                      // Both dominant 1/4 against the rest at 3/4, which gives 1∶3.
                      const Trait both = allOf({dom(0), dom(1)});
                      return one(ratioOf(cross(AaBb, aabb), {both, notThis(both)}));
                    }},
        Calculation{"单选题第38题",
                    [] {
                      // W_ 1/2, wwY_ 1/4, wwyy 1/4, which gives 2∶1∶1.
                      return one(
                          ratioOf(cross(of({"Ww", "Yy"}), of({"ww", "yy"})),
                                  {dom(0), allOf({rec(0), dom(1)}), allOf({rec(0), rec(1)})}));
                    }},
        Calculation{"单选题第39题",
                    [] {
                      // Aa, Bb from Bb × BB, and Cc each occur in half the offspring, so 1/8.
                      return one(text(prob(cross(of({"Aa", "Bb", "Cc"}), of({"Aa", "BB", "Cc"})),
                                           is({"Aa", "Bb", "Cc"}))));
                    }},
        Calculation{
            "单选题第42题",
            [] {
              // For 20 chromosomes this gives 10, 40 and 40, in the order the option lists them.
              const int diploid = 20, chromatids = diploid * 2;
              return one(
                  QStringLiteral("%1、%2、%3").arg(diploid / 2).arg(chromatids).arg(chromatids));
            }},
        Calculation{
            "单选题第51题",
            [] { return one(text(prob(given(cross(carrierWoman, normalMan), male(0)), rec(0)))); }},
        Calculation{"单选题第58题",
                    [] {
                      // Ⅱ-2, a normal daughter of the colour-blind Ⅰ-1 (her mother
                      // either way), and Ⅲ-2, her normal daughter by the normal Ⅱ-3.
                      const Trait normalWoman = allOf({female(0), dom(0)});
                      const Population ii2 = given(
                          cross(mix({of({"BB"}, {1, 2}), of({"Bb"}, {1, 2})}), colourBlindMan),
                          normalWoman);
                      const Population iii2 = given(cross(ii2, normalMan), normalWoman);
                      return one(text(prob(cross(iii2, colourBlindMan), rec(0))));
                    }},
        Calculation{"单选题第60题", [] { return one(text(prob(dominantF1, is({"Aa"})))); }},
        Calculation{"单选题第70题",
                    [] {
                      // Only the two original labelled strands can end up in offspring, so no more
                      // than two carry the label however many there are.
                      const int labelledStrands = 2, offspring = 100;
                      return one(count(std::min(labelledStrands, offspring)));
                    }},
        Calculation{"单选题第75题", [] { return one(percent(Fraction(100 - 2 * 20, 2 * 100))); }},
        Calculation{"单选题第76题",
                    [] {
                      // Taking the reciprocal of 4/10 gives 5/2, printed as the decimal 2.5, and
                      // the whole molecule's ratio is 1.
                      const Fraction oneStrand(4, 10);
                      const Fraction other = Fraction(1) / oneStrand;
                      return one(QString::number(double(other.n) / other.d) + QStringLiteral("和") +
                                 text(Fraction(1)));
                    }},
        Calculation{"单选题第77题",
                    [] {
                      // A–T pairs have two hydrogen bonds and G–C pairs three, so 300 × 2 + 700 ×
                      // 3 = 2700.
                      const int pairs = 1000, at = 300;
                      return one(count(at * 2 + (pairs - at) * 3));
                    }},
        Calculation{"单选题第78题", [] { return one(count(((1 << 3) - 1) * 200)); }},
        Calculation{"单选题第79题",
                    [] {
                      // The 4th replication copies the 2^3 molecules the 3rd left.
                      const int pairs = 500, g = 200;
                      // The fourth replication copies 8 molecules with 300 A each, so 2400.
                      return one(count((1 << (4 - 1)) * (pairs - g)));
                    }},
        Calculation{"单选题第80题", [] { return one(text(Fraction(2, 1 << 3))); }},
        Calculation{"多选题第2题",
                    [] {
                      // The four statements evaluate to true, true, false (Aa is 1/2) and true,
                      // giving "ABD".
                      const Population f1 = self(Aa);
                      return one(letters({ratioOf(f1, {is({"AA"}), is({"Aa"}), is({"aa"})}) ==
                                              QStringLiteral("1∶2∶1"),
                                          ratioOf(f1, {dom(0), rec(0)}) == QStringLiteral("3∶1"),
                                          prob(f1, is({"Aa"})) == Fraction(1, 4),
                                          prob(given(f1, dom(0)), is({"AA"})) == Fraction(1, 3)}));
                    }},
        Calculation{"多选题第4题",
                    [] {
                      // The five statements give 9 true, 4 true, yyrr 1/16 false, YyRr 1/4 true,
                      // and non-homozygous yellow round 8/9 false, so "ABD".
                      const Population f1 = self(YyRr);
                      const Trait yellowRound = allOf({dom(0), dom(1)});
                      return one(letters(
                          {genotypeKinds(f1) == 9, phenotypeKinds(f1) == 4,
                           prob(f1, is({"yy", "rr"})) == Fraction(1, 4),
                           prob(f1, is({"Yy", "Rr"})) == Fraction(1, 4),
                           prob(given(f1, yellowRound), notThis(homozygous())) == Fraction(3, 4)}));
                    }},
        Calculation{"多选题第14题",
                    [] {
                      // With full dominance the offspring fall into four classes,
                      // and an interaction can only merge whole classes: every way of
                      // sharing the four among up to four looks.
                      const Population f1 = self(AaBb);
                      const Fraction classes[] = {
                          prob(f1, allOf({dom(0), dom(1)})), prob(f1, allOf({dom(0), rec(1)})),
                          prob(f1, allOf({rec(0), dom(1)})), prob(f1, allOf({rec(0), rec(1)}))};
                      // Sorts terms numerically, largest first, so ratios compare regardless of
                      // class order. For example, 3∶13 and 13∶3 match.
                      const auto largestFirst = [](QStringList terms) {
                        std::sort(terms.begin(), terms.end(),
                                  [](const QString& x, const QString& y) {
                                    return x.toInt() > y.toInt();
                                  });
                        return terms.join(QStringLiteral("∶"));
                      };
                      std::set<QString> possible;
                      // Reads `share` as four base-4 digits, where digit i names the look that
                      // class i joins. All 256 ways of merging 9∶3∶3∶1 are tried, and empty looks
                      // are dropped.
                      for (int share = 0; share < 4 * 4 * 4 * 4; ++share) {
                        Fraction looks[4];
                        for (int i = 0; i < 4; ++i) {
                          Fraction& look = looks[(share >> (2 * i)) & 3];
                          look = look + classes[i];
                        }
                        std::vector<Fraction> seen;
                        for (const Fraction& f : looks)
                          if (f.n > 0) seen.push_back(f);
                        possible.insert(largestFirst(ratio(seen).split(QStringLiteral("∶"))));
                      }
                      // With classes 9, 3, 3 and 1, the sums can reach 13∶3, 9∶3∶4 and 15∶1 but
                      // never 1∶1∶1∶1, so the answer is "ABC".
                      const auto can = [&](const char* r) {
                        return possible.count(largestFirst(
                                   QString::fromUtf8(r).split(QStringLiteral("∶")))) > 0;
                      };
                      return one(letters({can("13∶3"), can("9∶3∶4"), can("15∶1"), can("1∶1∶1∶1")}));
                    }},
        Calculation{"多选题第18题",
                    [] {
                      // Percentages of all bases, and of one strand's bases.
                      const int g = 30, a = 50 - g, aFirst = 10, aSecond = 2 * a - aFirst,
                                tFirst = aSecond;
                      // With G 30%, A is 20%. The second strand then has 30% A, and its T matches
                      // the first strand's A, so the statements read true, true, false, true,
                      // true, giving "ABDE".
                      return one(letters({a == 20, tFirst == 30, aSecond == 10,
                                          Fraction(2 * a, 2 * g) == Fraction(2, 3), 2 * g == 60}));
                    }},
        Calculation{"简答题第1题",
                    [] {
                      // Selfing Dd gives dominant to recessive 3∶1.
                      return QStringList{ratioOf(self(of({"Dd"})), {dom(0), rec(0)})};
                    }},
        Calculation{"简答题第6题",
                    [] {
                      // Yellow wrinkled plants are homozygous in 1/16 out of 3/16 of cases, so
                      // 1/3. Parental looks are 9/16 + 1/16 = 5/8.
                      const Population f2 = self(YyRr);
                      const Trait yellowWrinkled = allOf({dom(0), rec(1)});
                      // A plant has a parental look when both loci show the same dominance,
                      // meaning both dominant or both recessive.
                      const Trait parental = [](const Genotype& g) {
                        return dom(0)(g) == dom(1)(g);
                      };
                      return QStringList{kinds(gametesOf("YyRr").size()),
                                         ratio(std::vector<Fraction>(4, 1)),
                                         text(prob(given(f2, yellowWrinkled), homozygous())),
                                         text(prob(f2, parental))};
                    }},
        Calculation{"简答题第7题",
                    [] { return QStringList{text(prob(cross(dominantF1, aa), rec(0)))}; }},
        Calculation{"简答题第8题",
                    [] {
                      // Every daughter of bb × B- is Bb and every son b-. A daughter's son by a
                      // normal man is therefore colour-blind in 1/4 of cases.
                      const Population children = cross(of({"bb"}), normalMan);
                      const Population daughters = given(children, female(0));
                      QStringList values{text(prob(cross(daughters, normalMan), rec(0)))};
                      // The descriptive phrases are added only when the computed facts hold, so a
                      // wrong fact shows up as a missing phrase in the answer.
                      if (prob(given(children, male(0)), rec(0)) == Fraction(1))
                        values << QStringLiteral("儿子全部患色盲");
                      if (prob(daughters, is({"Bb"})) == Fraction(1))
                        values << QStringLiteral("女儿色觉全部正常（都是携带者）");
                      return values;
                    }},
        Calculation{"简答题第9题",
                    [] {
                      // Locus 1 is X-linked. Both traits occur together in 1/4 × 1/4 = 1/16 of
                      // children, and exactly one in 1/4 × 3/4 + 3/4 × 1/4 = 3/8.
                      const Population children = cross(of({"Aa", "Bb"}), of({"Aa", "B-"}));
                      return QStringList{text(prob(children, allOf({rec(0), rec(1)}))),
                                         text(prob(children, [](const Genotype& g) {
                                           return rec(0)(g) != rec(1)(g);
                                         }))};
                    }},
        Calculation{"简答题第10题",
                    [] {
                      // The affected son is AA in 1/3 of cases. Crossed with aa, the child is aa
                      // in 2/3 × 1/2 = 1/3 of cases.
                      const Population affectedSon = given(cross(Aa, Aa), dom(0));
                      return QStringList{text(prob(affectedSon, is({"AA"}))),
                                         text(prob(cross(affectedSon, aa), rec(0)))};
                    }},
        Calculation{"简答题第11题",
                    [] {
                      // One cell of a spermatogonium is Ab: its sister is Ab too,
                      // and the other two take the other allele at each locus.
                      const QString cell = QStringLiteral("Ab");
                      QString other;
                      // Swapping the case of each letter turns "Ab" into "aB", so the three listed
                      // cells are "Ab、aB、aB".
                      for (QChar c : cell) other += c.isUpper() ? c.toLower() : c.toUpper();
                      return QStringList{
                          gametesOf("AaBb").join(QStringLiteral("、")),
                          ratio(std::vector<Fraction>(4, 1)),
                          QStringList{cell, other, other}.join(QStringLiteral("、"))};
                    }},
        Calculation{"简答题第16题",
                    [] {
                      // Taking 2000 bases with 30% G gives 600. Two replications need 3 × 600 =
                      // 1800 new G.
                      const int bases = 2 * 1000, g = bases * (50 - 20) / 100;
                      return QStringList{count(g), count(((1 << 2) - 1) * g), count(2)};
                    }},
        Calculation{"简答题第18题",
                    [] {
                      const QString templateStrand = QStringLiteral("TAC GGT CCA");
                      // The template "TAC GGT CCA" transcribes to "AUG CCA GGU". Its DNA partner
                      // is "ATG CCA GGT", and the second codon, "CCA", pairs with "GGU".
                      const QString mrna = transcribe(templateStrand);
                      return QStringList{mrna, pairDna(templateStrand),
                                         pairRna(mrna.section(QLatin1Char(' '), 1, 1))};
                    }},
        Calculation{"简答题第20题",
                    [] {
                      // The template triplets are CTT for GAA and CAT for GUA.
                      return QStringList{templateOf(QStringLiteral("GAA")) +
                                         QStringLiteral("变成了") +
                                         templateOf(QStringLiteral("GUA"))};
                    }},
        Calculation{"简答题第22题",
                    [] {
                      // Purple plants, A_B_, come in 4 genotypes. The ratio purple∶red∶rest is
                      // 9∶3∶4, and red plants are homozygous AAbb in 1/3 of cases.
                      const Population f1 = self(AaBb);
                      const Trait purple = allOf({dom(0), dom(1)}), red = allOf({dom(0), rec(1)});
                      return QStringList{kinds(genotypeKinds(given(f1, purple))),
                                         ratioOf(f1, {purple, red, rec(0)}),
                                         text(prob(given(f1, red), homozygous()))};
                    }},
        Calculation{"简答题第23题",
                    [] {
                      // The cross gives 3 × 2 × 3 = 18 genotypes and 2 × 2 × 2 = 8 looks. aabbcc
                      // makes up 1/4 × 1/2 × 1/4 = 1/32, and fully dominant offspring 3/4 × 1/2 ×
                      // 3/4 = 9/32.
                      const Population p = cross(of({"Aa", "Bb", "Cc"}), of({"Aa", "bb", "Cc"}));
                      return QStringList{kinds(genotypeKinds(p)), kinds(phenotypeKinds(p)),
                                         text(prob(p, is({"aa", "bb", "cc"}))),
                                         text(prob(p, allOf({dom(0), dom(1), dom(2)})))};
                    }},
        Calculation{"简答题第24题",
                    [] {
                      // F1 of Ww × w-: its red-eyed females and males mated.
                      return QStringList{text(prob(cross(of({"Ww"}), of({"W-"})), rec(0)))};
                    }},
        Calculation{"实验题第4题",
                    [] {
                      // The four looks in the order the bank lists them, giving 1∶1∶1∶1 for the
                      // test cross and 9∶3∶3∶1 for selfing.
                      const std::vector<Trait> looks{
                          allOf({dom(0), dom(1)}), allOf({dom(0), rec(1)}), allOf({rec(0), dom(1)}),
                          allOf({rec(0), rec(1)})};
                      return QStringList{ratioOf(cross(YyRr, of({"yy", "rr"})), looks),
                                         ratioOf(self(YyRr), looks)};
                    }},
        Calculation{
            "实验题第5题",
            [] {
              // Selfing Dd gives DD∶Dd∶dd in the ratio 1∶2∶1.
              return QStringList{ratioOf(self(of({"Dd"})), {is({"DD"}), is({"Dd"}), is({"dd"})})};
            }},
        Calculation{"实验题第6题",
                    [] {
                      // Two hybrid molecules out of eight leave 2∶6, which reduces to "1∶3".
                      const int molecules = 1 << 3, hybrid = 2;
                      return QStringList{ratio({Fraction(hybrid), Fraction(molecules - hybrid)})};
                    }},
        Calculation{"实验题第11题",
                    [] {
                      const Trait purple = allOf({dom(0), dom(1)});
                      // The white plants are the 7/16 that are not A_B_. Of these, aaBB, AAbb and
                      // aabb are homozygous, so 3/7. Crossing AaBb with AAbb gives 1∶1.
                      const Population white = given(self(AaBb), notThis(purple));
                      return QStringList{
                          text(prob(white, homozygous())),
                          ratioOf(cross(AaBb, of({"AA", "bb"})), {purple, notThis(purple)})};
                    }},
        Calculation{"实验题第12题",
                    [] {
                      // Without the AA offspring, Aa and aa remain in the ratio 2∶1. The test
                      // cross gives 1∶1.
                      const Population born = given(self(Aa), notThis(is({"AA"})));
                      return QStringList{ratioOf(born, {dom(0), rec(0)}),
                                         ratioOf(cross(Aa, aa), {dom(0), rec(0)})};
                    }},
        Calculation{"实验题第14题",
                    [] {
                      const int pairs = 10, at = 4;
                      // Ten base pairs hold 20 deoxyribose units. Four A–T pairs and six G–C pairs
                      // hold 4 × 2 + 6 × 3 = 26 hydrogen bonds.
                      return QStringList{QStringLiteral("脱氧核糖%1").arg(count(2 * pairs)),
                                         count(at * 2 + (pairs - at) * 3, "根")};
                    }}),
    CalculationName);

}  // namespace
}  // namespace tess::bank_compiler
