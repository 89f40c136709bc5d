#include "selfcross/form/selfcross_form.h"

#include "genetics/checks.h"
#include "genetics/gamete_list.h"
#include "selfcross/offspring_list.h"
#include "ui/colours.h"

namespace tess::selfcross {

SelfCrossForm::SelfCrossForm(ui::FormHost& host, const platform::Services& services,
                             shell::Navigator& navigator)
    : FormWith(host, services, QStringLiteral("遗传"), QStringLiteral("Orlimo遗传——自交模拟实验"),
               QSize(12000, 8940)),
      navigator_(navigator) {}

void SelfCrossForm::layOutControls(QWidget* w) {
  c->Image45 = ui::addBackground(w, "Image45", QStringLiteral(":/art/selfcross/background.jpg"),
                                 12090, 8940);

  c->traits = pea_forms::addTraitLabels(w, pea_forms::TraitTooltips::Lab);

  c->Label4 = ui::addLabel(w, "Label4", QStringLiteral("亲本表现型"), 8880, 2280, 1455, 255);
  c->qbbx = ui::addLabel(w, "qbbx", QStringLiteral("暂无数据"), 7680, 2760, 3495, 495);
  c->qbbx->setFont(ui::designFont(QStringLiteral("黑体"), 18));
  c->qbbx->setTextColor(ui::kBlue);
  c->qbbx->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  c->Label3 =
      ui::addLabel(w, "Label3", QStringLiteral("请输入亲本的基因型："), 1200, 3600, 2175, 255);

  c->Text1 = new ui::GenotypeBox(w, services().clipboard);
  ui::place(c->Text1, "Text1", 3480, 3360, 2535, 585);
  c->Text1->setGenotypeLook(26.4);
  c->Text1->setText(QStringLiteral("AaSsDd"));

  c->Label1 = ui::addMessageArea(w, "Label1", 960, 4440, 5895, 2775);

  c->Image2 = new ui::Picture(w);
  ui::place(c->Image2, "Image2", 7440, 3470, 3690, 4380);
  c->Image2->setPicture(c->ImageList1.picture(kNeutralPicture.number));

  pea_forms::addOneBoxButtons(w, *c, ui::kBrightCyan);

  c->text1Change =
      pea_forms::oneBoxChange(*c, {.neutralPicture = c->ImageList1.picture(kNeutralPicture.number),
                                   .mode = genetics::EntryMode::Strict,
                                   .phenotype = [this] { 亲本表型(); }});

  // The design text above is set before the change handling is connected.
  QObject::connect(c->Text1, &QLineEdit::textChanged, c->Text1, [this] { onText1Changed(); });
  QObject::connect(c->Image4, &ui::JCButton::clicked, c->Image4, [this] { onImage4Click(); });
  QObject::connect(c->Image5, &ui::JCButton::clicked, c->Image5, [this] { onImage5Click(); });
  QObject::connect(c->Image6, &ui::JCButton::clicked, c->Image6, [this] { onImage6Click(); });
}

void SelfCrossForm::onLoad() {
  c->Text1->setText(kDefaultGenotype);
  onImage5Click();
}

void SelfCrossForm::onUnload() { navigator_.ReturnToMainMenu(*this, /*stopMusic=*/false); }

void SelfCrossForm::onText1Changed() { pea_forms::HandleGenotypeChange(c->text1Change); }

void SelfCrossForm::onImage4Click() { analyse(&SelfCrossForm::twopz); }

void SelfCrossForm::onImage5Click() { analyse(&SelfCrossForm::twojy); }

void SelfCrossForm::onImage6Click() { navigator_.ReturnToMainMenu(*this, /*stopMusic=*/false); }

void SelfCrossForm::analyse(void (SelfCrossForm::*list)()) {
  if (pea_forms::ReportCheckFailure(
          genetics::ParentGenotypeCheck(c->pz, int(c->Text1->text().size()),
                                        genetics::ParentRole::Parent),
          *c->Label1)) {
    return;
  }
  (this->*list)();
  onCommand2Click();
}

bool SelfCrossForm::takeParentAlleles() {
  if (!genetics::isCompleteLength(c->Text1->text().size())) {
    c->Label1->setCaption(genetics::kBreak + genetics::kGenotypeLengthMessage);
    return false;
  }
  onText1Changed();
  parentAlleles = c->pz;
  return true;
}

void SelfCrossForm::twopz() {
  if (takeParentAlleles()) {
    c->Label1->setCaption(genetics::gameteListText(kGameteHeader, parentAlleles));
  }
}

void SelfCrossForm::twojy() {
  if (takeParentAlleles()) c->Label1->setCaption(offspringListText(parentAlleles));
}

void SelfCrossForm::ShowOffspringPicture() {
  const std::optional<PictureRef> chosen =
      genotypePicture(parentAlleles, int(c->Text1->text().size()));
  if (!chosen) return;
  const ui::PictureList* lists[] = {&c->ImageList1, &c->ImageList2, &c->ImageList3};
  c->Image2->setPicture(lists[chosen->list - 1]->picture(chosen->number));
}

void SelfCrossForm::亲本表型() {
  pea_forms::ShowPhenotype(c->pz, int(c->Text1->text().size()), c->qbbxWords, *c->qbbx);
}

}  // namespace tess::selfcross
