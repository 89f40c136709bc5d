#include "testcross/form/testcross_form.h"

#include "genetics/checks.h"
#include "genetics/gamete_list.h"
#include "testcross/offspring_list.h"
#include "testcross/offspring_pictures.h"
#include "testcross/tester.h"
#include "ui/colours.h"

namespace tess::testcross {

namespace {

// The phenotype words of mother and tester: 黑体 15 pt, centred.
ui::Label* addWordsLabel(QWidget* w, const char* name, int x, const QColor& colour) {
  ui::Label* label = ui::addLabel(w, name, QStringLiteral("暂无数据数据"), x, 2640, 2175, 495);
  label->setFont(ui::designFont(QStringLiteral("黑体"), 15));
  label->setTextColor(colour);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

ui::GenotypeBox* addBox(QWidget* w, const char* name, const platform::Services& services,
                        const QString& text, int x, int y, int width, int height) {
  auto* box = new ui::GenotypeBox(w, services.clipboard);
  ui::place(box, name, x, y, width, height);
  box->setAlignment(Qt::AlignCenter);
  box->setText(text);
  return box;
}

}  // namespace

TestCrossForm::TestCrossForm(ui::FormHost& host, const platform::Services& services,
                             shell::Navigator& navigator)
    : FormWith(host, services, QStringLiteral("测交实验"),
               QStringLiteral("Orlimo遗传——测交模拟实验"), QSize(12000, 8964)),
      navigator_(navigator) {}

void TestCrossForm::layOutControls(QWidget* w) {
  c->Image45 = ui::addBackground(w, "Image45", QStringLiteral(":/art/testcross/background.jpg"),
                                 12000, 8964);

  c->traits = pea_forms::addTraitLabels(w, pea_forms::TraitTooltips::Lab);

  c->Label4 = ui::addLabel(w, "Label4", QStringLiteral("母本表现型"), 7800, 2280, 1455, 255);
  c->qbbx = addWordsLabel(w, "qbbx", 7320, ui::kBlue);
  c->Label8 = ui::addLabel(w, "Label8", QStringLiteral("父本表现型"), 10080, 2280, 1455, 255);
  c->Label9 = addWordsLabel(w, "Label9", 9480, ui::kGreen);

  c->Label3 = ui::addLabel(w, "Label3", QStringLiteral("母本基因型："), 840, 3600, 2175, 255);
  c->Text1 = addBox(w, "Text1", services(), QStringLiteral("AaSsDd"), 1920, 3360, 2175, 585);
  c->Text1->setGenotypeLook(26.4);

  c->Label7 = ui::addLabel(w, "Label7", QStringLiteral("父本基因型："), 4320, 3600, 2175, 255);
  // Locked: only the change handling of Text1 writes the tester.
  c->Text2 = addBox(w, "Text2", services(), QStringLiteral("Text2"), 5520, 3600, 1215, 270);
  c->Text2->setReadOnly(true);

  c->Label1 = ui::addMessageArea(w, "Label1", 1080, 4440, 5415, 2775);

  c->Image2 = new ui::Picture(w);
  ui::place(c->Image2, "Image2", 7680, 3240, 3696, 4380);

  pea_forms::addOneBoxButtons(w, *c, ui::kLightCyan);

  c->text1Change =
      pea_forms::oneBoxChange(*c, {.neutralPicture = c->ImageList1.picture(kNeutralPicture.number),
                                   .formStep = [this] { deriveTester(); },
                                   .mode = genetics::EntryMode::CaseBlind,
                                   .phenotype = [this] { 亲本表型(); }});

  QObject::connect(c->Text1, &QLineEdit::textChanged, w, [this] { onText1Changed(); });
  QObject::connect(c->Image4, &ui::JCButton::clicked, w, [this] { onImage4Click(); });
  QObject::connect(c->Image5, &ui::JCButton::clicked, w, [this] { onImage5Click(); });
  QObject::connect(c->Image6, &ui::JCButton::clicked, w, [this] { onImage6Click(); });
}

void TestCrossForm::onLoad() {
  // Runs the change handling at once, before the analysis.
  c->Text1->setText(kLoadGenotype);
  onImage5Click();
}

void TestCrossForm::onUnload() { navigator_.ReturnToMainMenu(*this, /*stopMusic=*/false); }

void TestCrossForm::onText1Changed() { pea_forms::HandleGenotypeChange(c->text1Change); }

void TestCrossForm::deriveTester() {
  c->Text2->setText(testerGenotype(c->Text1->text()));
  c->Label9->setCaption(testerPhenotypeWords(c->Text2->text()));
}

void TestCrossForm::亲本表型() {
  pea_forms::ShowPhenotype(c->pz, static_cast<int>(c->Text1->text().size()), c->qbbxWords,
                           *c->qbbx);
}

bool TestCrossForm::mothersCheck() {
  return !pea_forms::ReportCheckFailure(
      genetics::ParentGenotypeCheck(c->pz, static_cast<int>(c->Text1->text().size()),
                                    genetics::ParentRole::Mother),
      *c->Label1);
}

void TestCrossForm::onImage4Click() {
  if (!mothersCheck()) return;
  twopz();
  ShowOffspringPicture();
}

void TestCrossForm::onImage5Click() {
  if (!mothersCheck()) return;
  twopz2();
  ShowOffspringPicture();
}

void TestCrossForm::onImage6Click() { navigator_.ReturnToMainMenu(*this, /*stopMusic=*/false); }

void TestCrossForm::twopz() {
  writeList([](const genetics::AlleleLetters& letters) {
    return genetics::gameteListText(kGameteListHeader, letters);
  });
}

void TestCrossForm::twopz2() { writeList(testCrossOffspringText); }

void TestCrossForm::writeList(const std::function<QString(const genetics::AlleleLetters&)>& text) {
  if (!genetics::isCompleteLength(c->Text1->text().size())) {
    c->Label1->setCaption(genetics::kBreak + genetics::kGenotypeLengthMessage);
    return;
  }
  // Refreshes pz (and the status, which the list replaces).
  onText1Changed();
  parentAlleles = c->pz;
  c->Label1->setCaption(text(parentAlleles));
}

void TestCrossForm::ShowOffspringPicture() {
  parentAlleles = c->pz;
  const std::optional<PictureRef> shown =
      genotypePicture(parentAlleles, static_cast<int>(c->Text1->text().size()));
  if (!shown) return;
  const ui::PictureList& list = shown->list == 1 ? c->ImageList1 : c->ImageList2;
  const QPixmap picture = list.picture(shown->number);
  // A picture that cannot be taken leaves the one shown.
  if (!picture.isNull()) c->Image2->setPicture(picture);
}

}  // namespace tess::testcross
