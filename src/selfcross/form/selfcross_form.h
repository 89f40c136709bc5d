#pragma once
// The pea self-cross laboratory 遗传: one plant's genotype, its gametes, the
// offspring of the plant crossed with itself and the picture of their
// phenotype classes.

#include <memory>

#include "genetics/genotype.h"
#include "pea_forms/pea_form_controls.h"
#include "selfcross/offspring_pictures.h"
#include "shell/navigation.h"
#include "ui/form.h"
#include "ui/picture_list.h"

namespace tess::selfcross {

// The controls of SelfCrossForm, made at each load.
struct SelfCrossFormControls : pea_forms::OneBoxFormControls {
  ui::PictureList ImageList1{pictureFolder(1), kPictureListSizes[0]};
  ui::PictureList ImageList2{pictureFolder(2), kPictureListSizes[1]};
  ui::PictureList ImageList3{pictureFolder(3), kPictureListSizes[2]};
};

class SelfCrossForm final : public ui::FormWith<SelfCrossFormControls> {
 public:
  static inline const QString kGameteHeader =
      QStringLiteral("   雄配子分析结果如下（雌配子相同）：");
  static inline const QString kDefaultGenotype = QStringLiteral("DdUu");

  SelfCrossForm(ui::FormHost& host, const platform::Services& services,
                shell::Navigator& navigator);

  // The letters of the last list, kept while the form is closed. Only tests
  // ask: every analysis takes the letters again before it reads them, so the
  // screen never shows the kept copy.
  const genetics::AlleleLetters& parentAllelesCopy() const { return parentAlleles; }

 protected:
  void layOutControls(QWidget* window) override;
  void onLoad() override;
  void onUnload() override;

 private:
  void onImage4Click();
  void onImage5Click();
  void onImage6Click();
  void onText1Changed();
  // The hidden button 分析表现型; only this form's code clicks it.
  void onCommand2Click() { ShowOffspringPicture(); }

  // Both analysis buttons: the button check, then `list`, then the picture.
  void analyse(void (SelfCrossForm::*list)());
  void twopz();
  void twojy();
  // Runs the change handling again and copies its slots; false for a length
  // that has no list, after writing the length message.
  bool takeParentAlleles();
  void ShowOffspringPicture();
  void 亲本表型();

  shell::Navigator& navigator_;
  genetics::AlleleLetters parentAlleles;
};

}  // namespace tess::selfcross
