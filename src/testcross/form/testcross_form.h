#pragma once
// The pea test-cross laboratory 测交实验: the mother typed into Text1 is
// crossed with the recessive tester derived from her.

#include <functional>
#include <memory>

#include "genetics/genotype.h"
#include "pea_forms/pea_form_controls.h"
#include "shell/navigation.h"
#include "testcross/offspring_pictures.h"
#include "ui/form.h"
#include "ui/picture_list.h"

namespace tess::testcross {

// The controls of TestCrossForm, made at each load.
struct TestCrossFormControls : pea_forms::OneBoxFormControls {
  ui::Label* Label8 = nullptr;  // the header over Label9
  ui::Label* Label9 = nullptr;  // the tester's words
  ui::Label* Label7 = nullptr;  // the label of Text2
  ui::GenotypeBox* Text2 = nullptr;
  ui::PictureList ImageList1{pictureFolder(1), kPictureListSizes[0]};
  ui::PictureList ImageList2{pictureFolder(2), kPictureListSizes[1]};
};

class TestCrossForm final : public ui::FormWith<TestCrossFormControls> {
 public:
  static inline const QString kLoadGenotype = QStringLiteral("DdTtRr");

  TestCrossForm(ui::FormHost& host, const platform::Services& services,
                shell::Navigator& navigator);

 protected:
  void layOutControls(QWidget* window) override;
  void onLoad() override;
  void onUnload() override;

 private:
  // Step 3a of the change handling: the tester and its phenotype words.
  void deriveTester();
  void 亲本表型();
  void onText1Changed();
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
};

}  // namespace tess::testcross
