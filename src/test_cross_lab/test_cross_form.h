#pragma once
// The pea test-cross laboratory 测交实验: the mother typed into Text1 is
// crossed with the recessive tester derived from her.

#include <functional>
#include <memory>

#include "genetics/genotype.h"
#include "genetics/genotype_change.h"
#include "shell/navigation.h"
#include "test_cross_lab/offspring_picture.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/letter_box.h"
#include "ui/picture_list.h"

namespace tess::test_cross_lab {

class TestCrossForm final : public ui::Form {
 public:
  static inline const QString kLoadGenotype = QStringLiteral("DdTtRr");

  TestCrossForm(ui::FormHost& host, const platform::Services& services,
                shell::Navigator& navigator);

 protected:
  void createControls(QWidget* window) override;
  void destroyControls() override { c.reset(); }
  void onLoad() override;
  void onUnload() override;

 private:
  struct Controls {
    ui::Picture* Image45;
    ui::Label* Label2;
    ui::Label* Label5;
    ui::Label* Label6;
    ui::Label* bx01;
    ui::Label* bx02;
    ui::Label* bx03;
    ui::Label* Label4;
    ui::Label* qbbx;
    ui::Label* Label8;
    ui::Label* Label9;
    ui::Label* Label3;
    ui::GenotypeBox* Text1;
    ui::Label* Label7;
    ui::GenotypeBox* Text2;
    ui::MessageArea* Label1;
    ui::Picture* Image2;
    ui::JCButton* Image4;
    ui::JCButton* Image5;
    ui::JCButton* Image6;
    ui::Label* Label11;

    // Working store.
    genetics::AlleleLetters pz;
    genetics::PairWords qbbxWords;  // qbbx01 to qbbx03
    ui::PictureList ImageList1{kImageList1Folder, kImageList1Count};
    ui::PictureList ImageList2{kImageList2Folder, kImageList2Count};
    genetics::GenotypeChange text1Change;
  };

  void onText1Changed();
  // Step 3a of the change handling: the tester and its phenotype words.
  void deriveTester();
  void 亲本表型();
  // The mother's test before either list; false after writing its message.
  bool mothersCheck();
  void onImage4Click();
  void onImage5Click();
  void onImage6Click();
  void twopz();
  void twopz2();
  // The frame of both lists: the length test, a refresh of pz, the copy
  // into parentAlleles and the text built from it.
  void writeList(const std::function<QString(const genetics::AlleleLetters&)>& text);
  // The click of Command2, which only this form's own code clicks.
  void ShowOffspringPicture();

  shell::Navigator& navigator_;
  // The letters of the last analysis; outlives the controls.
  genetics::AlleleLetters parentAlleles;
  std::unique_ptr<Controls> c;
};

}  // namespace tess::test_cross_lab
