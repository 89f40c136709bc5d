#pragma once
// The protein-expression exercise 蛋白质的表达: a random DNA template strand,
// the complementary strand and the mRNA typed letter by letter against it,
// the six codons and the peptide chosen from six lists.

#include <QComboBox>
#include <array>

#include "demos/protein/codon_table.h"
#include "demos/protein/exercise.h"
#include "shell/navigation.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/letter_box.h"

namespace tess::protein {

// A strand box that reports when it gets the focus.
class StrandBox final : public ui::LetterBox {
  Q_OBJECT
 public:
  explicit StrandBox(QWidget* parent);

 Q_SIGNALS:
  void gotFocus();

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

// The controls of ProteinForm, made at each load.
struct ProteinFormControls {
  ui::Picture* Image45 = nullptr;
  ui::Label* Label3 = nullptr;
  ui::LetterBox* Text1 = nullptr;
  ui::Label* Label2 = nullptr;
  ui::Label* Label1 = nullptr;
  ui::Label* Label4 = nullptr;
  StrandBox* Text2 = nullptr;
  ui::Label* Label5 = nullptr;
  std::array<QLineEdit*, 6> RNA01{};
  std::array<QComboBox*, 6> Combo1{};
  ui::JCButton* Image1 = nullptr;
  ui::JCButton* Image2 = nullptr;
  ui::JCButton* Image3 = nullptr;
  ui::JCButton* Image4 = nullptr;
  ui::JCButton* Image5 = nullptr;
  ui::Picture* Image6 = nullptr;
  ui::Label* Label11 = nullptr;

  // Working store.
  QString answer;  // the template's digit code
  Peptide daan = {QStringLiteral("Label7"), QStringLiteral("Label7"), QStringLiteral("Label7"),
                  QStringLiteral("Label7"), QStringLiteral("Label7"), QStringLiteral("Label7")};
};

class ProteinForm final : public ui::FormWith<ProteinFormControls> {
 public:
  ProteinForm(ui::FormHost& host, const platform::Services& services, shell::Navigator& navigator);

 protected:
  void layOutControls(QWidget* window) override;
  void onLoad() override;
  void onUnload() override;

 private:
  void onImage1Click();
  void onImage2Click();
  void onImage3Click();
  void onImage4Click();
  void onImage5Click();
  void onText1Changed() { StrandLetterCheck(*c->Text1, Strand::Dna); }
  void onText2Changed() { StrandLetterCheck(*c->Text2, Strand::Mrna); }
  void onText2GotFocus();
  void onRNA01Changed(int index);

  void StrandLetterCheck(QLineEdit& box, Strand strand);
  void 判断();
  void 判断02() { EndPeptide(c->daan); }

  shell::Navigator& navigator_;
  QString codonUnderLookup;
  QString aminoAcidFound;
};

}  // namespace tess::protein
