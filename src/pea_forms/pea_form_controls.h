#pragma once
// The controls the pea forms have in common, by their design names. A form's
// own controls struct derives from these and adds the rest.

#include <QColor>

#include "genetics/genotype.h"
#include "pea_forms/genotype_change.h"
#include "pea_forms/trait_labels.h"
#include "ui/controls.h"
#include "ui/letter_box.h"

namespace tess::pea_forms {

// Every pea form.
struct PeaFormControls {
  ui::Picture* Image45 = nullptr;
  TraitLabels traits;           // Label2, Label5, Label6 over bx01, bx02, bx03
  ui::Label* Label4 = nullptr;  // the header over qbbx
  ui::Label* qbbx = nullptr;    // the phenotype of Text1
  ui::Label* Label3 = nullptr;  // the label of Text1
  ui::GenotypeBox* Text1 = nullptr;
  ui::MessageArea* Label1 = nullptr;
  genetics::PairWords qbbxWords;  // qbbx01 to qbbx03
};

// The self-cross and the test-cross form: one genotype box, one message area
// and the offspring picture beside it.
struct OneBoxFormControls : PeaFormControls {
  ui::Picture* Image2 = nullptr;
  ui::JCButton* Image4 = nullptr;  // 亲本配子类型及比例
  ui::JCButton* Image5 = nullptr;  // 子代基因型及表现型
  ui::JCButton* Image6 = nullptr;  // 返回主选
  ui::Label* Label11 = nullptr;    // the credits

  // Working store.
  genetics::AlleleLetters pz;
  GenotypeChange text1Change;
};

// The change handling of a one-box form's Text1, from the form's own parts
// (neutral picture, form step, mode, phenotype routine): the slots pz, the
// neutral picture back in Image2, the plant's typing status and the refusals
// in Label1.
GenotypeChange oneBoxChange(OneBoxFormControls& c, GenotypeChange own);

// The button row and the credits line of a one-box form, the buttons in
// `back`.
void addOneBoxButtons(QWidget* form, OneBoxFormControls& c, const QColor& back);

}  // namespace tess::pea_forms
