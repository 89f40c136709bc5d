#pragma once
// The pea cross laboratory 杂交实验: the genotypes of a father and a mother,
// the gametes of both, and the offspring genotypes and phenotypes.

#include <memory>

#include "cross/cross_analyses.h"
#include "genetics/genotype.h"
#include "office/office_services.h"
#include "pea_forms/pea_form_controls.h"
#include "shell/navigation.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/letter_box.h"
#include "ui/picture_list.h"

namespace tess::cross {

// The controls of CrossForm, made at each load.
struct CrossFormControls : pea_forms::PeaFormControls {
  ui::Label* Label11 = nullptr;
  ui::Label* Label12 = nullptr;
  ui::Label* Label8 = nullptr;  // the header over mbbx
  ui::Label* mbbx = nullptr;    // the phenotype of Text2
  ui::Label* Label9 = nullptr;  // the label of Text2
  ui::GenotypeBox* Text2 = nullptr;
  ui::MessageArea* Label7 = nullptr;
  ui::JCButton* Image3 = nullptr;
  ui::JCButton* Image4 = nullptr;
  ui::JCButton* Image5 = nullptr;
  ui::JCButton* Image6 = nullptr;
  ui::Label* Label15 = nullptr;

  // The working store, plain data.
  CrossWorkingStore store;
  genetics::PairWords mbbxWords;  // mbbx01 .. mbbx03
  QString Label10 = ui::MessageArea::kDesignCaption;
  ui::PictureList ImageList1{QStringLiteral("cross/neutral"), 1};
  QPixmap Image2;
};

class CrossForm final : public ui::FormWith<CrossFormControls>, private CrossSurface {
 public:
  static inline const QString kDefaultFather = QStringLiteral("MmKkhh");
  static inline const QString kDefaultMother = QStringLiteral("mmKkHh");

  CrossForm(ui::FormHost& host, const platform::Services& services,
            const office::OfficeServices& office, shell::Navigator& navigator);

  // Tells the student when the system has no printer.
  void dyj();
  // Whether another program holds the file open without sharing it.
  bool IsFileAlreadyOpen(const QString& path) const;

 protected:
  void layOutControls(QWidget* window) override;
  void onLoad() override;
  void onUnload() override;

 private:
  void onText1Changed();
  void onText2Changed();
  // The change handling of a genotype box with its own slots, status and
  // phenotype routine.
  void handleGenotypeChange(ui::GenotypeBox* box, genetics::AlleleLetters& letters,
                            const QString& status, void (CrossForm::*phenotype)());
  void 亲本表型();
  void 母本表型();
  void onImage3Click();
  void onImage4Click();
  void onImage5Click() { ExportCrossReport(); }
  void onImage6Click();
  // Types the report of the cross into a new, visible Word document.
  void ExportCrossReport();

  CrossAnalyses analyses() { return CrossAnalyses(c->store, *this); }

  QString text1() const override;
  QString text2() const override;
  void setLabel1(const QString& caption) override;
  void setLabel7(const QString& caption) override;
  void setLabel10(const QString& caption) override;

  const office::OfficeServices& office_;
  shell::Navigator& navigator_;
};

}  // namespace tess::cross
