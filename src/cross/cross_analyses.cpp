#include "cross/cross_analyses.h"

#include "genetics/checks.h"
#include "genetics/gametes.h"

namespace tess::cross {
using genetics::kBreak;

QString CrossTypeNote(const QString& text1, const QString& text2, const genetics::AlleleLetters& pz,
                      const genetics::AlleleLetters& mb) {
  if (text1 == text2) return kSelfCrossNote;
  // The first letter of each pair position; empty slots count as equal.
  const auto recessiveTester = [](const genetics::AlleleLetters& tester,
                                  const genetics::AlleleLetters& other) {
    for (int i : {0, 2, 4}) {
      if (tester[i] != other[i].toLower()) return false;
    }
    return true;
  };
  QString note;
  if (recessiveTester(mb, pz)) note = kTestCrossNote;
  if (recessiveTester(pz, mb)) note = kTestCrossNote;
  return note;
}

genetics::Genotype CrossAnalyses::father() const {
  return {static_cast<int>(surface_.text1().size()), store_.pz};
}

genetics::Genotype CrossAnalyses::mother() const {
  return {static_cast<int>(surface_.text2().size()), store_.mb};
}

bool CrossAnalyses::refused(const QString& message) {
  if (message.isEmpty()) return false;
  surface_.setLabel1(kBreak + message);
  return true;
}

void CrossAnalyses::AnalyseParentGametes() {
  if (refused(genetics::CrossGenotypeCheck(father(), mother()))) return;
  const int length = fatherLength();
  surface_.setLabel1(genetics::ListGametes(store_.pz, length, genetics::kFatherGameteHeader) +
                     kBreak + kBreak +
                     genetics::ListGametes(store_.mb, length, genetics::kMotherGameteHeader));
  AnalyseOffspringPhenotypes();
  生成基因型2();
}

void CrossAnalyses::AnalyseOffspringGenotypes() {
  analyseOffspringGenotypes(/*fullCheck=*/true, GenotypeTextFor::MessageArea);
}

void CrossAnalyses::生成基因型2() {
  analyseOffspringGenotypes(/*fullCheck=*/false, GenotypeTextFor::ReportCopy);
}

void CrossAnalyses::analyseOffspringGenotypes(bool fullCheck, GenotypeTextFor target) {
  dwa();
  dwb();
  dwc();
  if (refused(fullCheck ? genetics::CrossGenotypeCheck(father(), mother())
                        : genetics::CrossMatchCheck(father(), mother()))) {
    return;
  }
  store_.genotypes.clear();
  TakePairRows(store_.genotypes, store_.pairs, OffspringSide::Genotypes);
  生成基因型();
  生成基因型比例();
  取比例最小值();
  const QString text = OffspringGenotypeText(store_.genotypes, target);
  if (target == GenotypeTextFor::MessageArea) {
    surface_.setLabel1(text);
  } else {
    surface_.setLabel10(text);
  }
  AnalyseOffspringPhenotypes();
}

void CrossAnalyses::AnalyseOffspringPhenotypes() {
  dwa2();
  dwb2();
  dwc2();
  if (refused(genetics::CrossMatchCheck(father(), mother()))) return;
  store_.phenotypes.clear();
  TakePairRows(store_.phenotypes, store_.pairs, OffspringSide::Phenotypes);
  生成表现型();
  生成表现型比例();
  取表型比例最小值();
  surface_.setLabel7(OffspringPhenotypeText(
      store_.phenotypes, CrossTypeNote(surface_.text1(), surface_.text2(), store_.pz, store_.mb)));
}

void CrossAnalyses::crossPairGenotypes(int pair) {
  const int first = 2 * pair;
  store_.pairs[pair].crossGenotypes(store_.pz[first], store_.pz[first + 1], store_.mb[first],
                                    store_.mb[first + 1]);
}

void CrossAnalyses::crossPairPhenotypes(int pair) {
  const int first = 2 * pair;
  const genetics::TraitPair& trait = genetics::TraitTable()[pair];
  store_.pairs[pair].crossPhenotypes(store_.pz[first], store_.pz[first + 1], store_.mb[first],
                                     store_.mb[first + 1], trait.dominantWord(),
                                     trait.recessiveWord());
}

}  // namespace tess::cross
