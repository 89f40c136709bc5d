#pragma once
// The analyses of the cross laboratory: the gametes of both parents, the
// offspring genotypes and the offspring phenotypes with the cross-type note.
// They read the two genotype boxes and write the message areas through a
// CrossSurface, and keep their working data in a CrossWorkingStore.

#include <QString>
#include <array>

#include "cross/offspring.h"
#include "cross/pair_cross.h"
#include "cross/report_texts.h"
#include "genetics/checks.h"
#include "genetics/genotype.h"

namespace tess::cross {

// What the analyses read and write of the form.
class CrossSurface {
 public:
  virtual ~CrossSurface() = default;
  virtual QString text1() const = 0;  // the father's genotype box
  virtual QString text2() const = 0;  // the mother's genotype box
  virtual void setLabel1(const QString& caption) = 0;
  virtual void setLabel7(const QString& caption) = 0;
  virtual void setLabel10(const QString& caption) = 0;
};

// The form's working data that the analyses use.
struct CrossWorkingStore {
  genetics::AlleleLetters pz;  // the father's letters
  genetics::AlleleLetters mb;  // the mother's letters
  std::array<PairCrossTable, 3> pairs;
  OffspringTable genotypes;   // List1 .. List9
  OffspringTable phenotypes;  // List11 .. List19
};

// Self-cross when both boxes hold the same text; test-cross when one parent's
// first letters are the other's in lower case at all three pair positions.
QString CrossTypeNote(const QString& text1, const QString& text2, const genetics::AlleleLetters& pz,
                      const genetics::AlleleLetters& mb);

class CrossAnalyses {
 public:
  CrossAnalyses(CrossWorkingStore& store, CrossSurface& surface)
      : store_(store), surface_(surface) {}

  // The full check of both parents; a failure's message goes into Label1.
  // True when they pass.
  bool CheckParents() { return !refused(genetics::CrossGenotypeCheck(father(), mother())); }
  // 亲本配子分析: both gamete lists into Label1, then the offspring analyses.
  void AnalyseParentGametes();
  // 子代情况分析: the offspring genotypes into Label1, then the phenotypes.
  void AnalyseOffspringGenotypes();
  // The report's copy of the offspring genotypes into Label10, then the phenotypes.
  void 生成基因型2();
  // The offspring phenotypes with the cross-type note into Label7.
  void AnalyseOffspringPhenotypes();

  // The single-pair tables of pairs 1, 2 and 3: genotypes, then phenotypes.
  void dwa() { crossPairGenotypes(0); }
  void dwb() { crossPairGenotypes(1); }
  void dwc() { crossPairGenotypes(2); }
  void dwa2() { crossPairPhenotypes(0); }
  void dwb2() { crossPairPhenotypes(1); }
  void dwc2() { crossPairPhenotypes(2); }

  // The combinations of each side, their probabilities and their terms.
  void 生成基因型() { AppendOffspringKinds(store_.genotypes, fatherLength()); }
  void 生成基因型比例() { AppendOffspringProbabilities(store_.genotypes, fatherLength()); }
  void 取比例最小值() { AppendRatioTerms(store_.genotypes); }
  void 生成表现型() { AppendOffspringKinds(store_.phenotypes, fatherLength()); }
  void 生成表现型比例() { AppendOffspringProbabilities(store_.phenotypes, fatherLength()); }
  void 取表型比例最小值() { AppendRatioTerms(store_.phenotypes); }

 private:
  void crossPairGenotypes(int pair);
  void crossPairPhenotypes(int pair);
  int fatherLength() const { return static_cast<int>(surface_.text1().size()); }
  genetics::Genotype father() const;
  genetics::Genotype mother() const;
  // Label1 receives a line break and the message; true when there was one.
  bool refused(const QString& message);
  // The offspring genotypes into `target`, after the full check of both
  // parents or only the steps that compare them; then the phenotypes.
  void analyseOffspringGenotypes(bool fullCheck, GenotypeTextFor target);

  CrossWorkingStore& store_;
  CrossSurface& surface_;
};

}  // namespace tess::cross
