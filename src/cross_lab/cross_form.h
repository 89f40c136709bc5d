#pragma once
// The pea cross laboratory 杂交实验: the genotypes of a father and a mother,
// the gametes of both, and the offspring genotypes and phenotypes.

#include <memory>

#include "cross_lab/cross_analyses.h"
#include "genetics/genotype.h"
#include "shell/navigation.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/letter_box.h"
#include "ui/picture_list.h"

namespace tess::cross_lab {

class CrossForm final : public ui::Form, private CrossSurface {
 public:
  static inline const QString kDefaultFather = QStringLiteral("MmKkhh");
  static inline const QString kDefaultMother = QStringLiteral("mmKkHh");

  CrossForm(ui::FormHost& host, const platform::Services& services, shell::Navigator& navigator);

  // Tells the student when the system has no printer.
  void dyj();
  // Whether another program holds the file open without sharing it.
  bool IsFileAlreadyOpen(const QString& path) const;

 protected:
  void createControls(QWidget* window) override;
  void destroyControls() override { c.reset(); }
  void onLoad() override;
  void onUnload() override;

 private:
  struct Controls {
    ui::Picture* Image45;
    ui::Label* Label11;
    ui::Label* Label12;
    ui::Label* Label2;
    ui::Label* Label5;
    ui::Label* Label6;
    ui::Label* bx01;
    ui::Label* bx02;
    ui::Label* bx03;
    ui::Label* Label4;
    ui::Label* qbbx;
    ui::Label* Label8;
    ui::Label* mbbx;
    ui::Label* Label3;
    ui::GenotypeBox* Text1;
    ui::Label* Label9;
    ui::GenotypeBox* Text2;
    ui::MessageArea* Label1;
    ui::MessageArea* Label7;
    ui::JCButton* Image3;
    ui::JCButton* Image4;
    ui::JCButton* Image5;
    ui::JCButton* Image6;
    ui::Label* Label15;

    // The working store, plain data.
    CrossWorkingStore store;
    genetics::PairWords qbbxWords;  // qbbx01 .. qbbx03
    genetics::PairWords mbbxWords;  // mbbx01 .. mbbx03
    QString Label10 = ui::MessageArea::kDesignCaption;
    ui::PictureList ImageList1{QStringLiteral("cross/neutral"), 1};
    QPixmap Image2;
  };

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

  shell::Navigator& navigator_;
  std::unique_ptr<Controls> c;
};

}  // namespace tess::cross_lab
