#include "cross/form/cross_form.h"

#include "cross/cross_report.h"
#include "office/office_probe.h"
#include "office/word_session.h"
#include "pea_forms/genotype_change.h"
#include "platform/file_in_use.h"
#include "shell/sounds.h"
#include "ui/colours.h"

namespace tess::cross {
namespace {

ui::JCButton* addButton(QWidget* form, const char* name, const QString& caption, int x) {
  return ui::addButton(form, name, caption, x, 7440, 1380, 495, ui::kBrightGreen, Qt::white);
}

ui::GenotypeBox* addGenotypeBox(QWidget* form, const char* name, int x,
                                platform::Clipboard* clipboard) {
  auto* box = new ui::GenotypeBox(form, clipboard);
  ui::place(box, name, x, 3360, 1815, 585);
  box->setGenotypeLook(22.2);
  return box;
}

}  // namespace

CrossForm::CrossForm(ui::FormHost& host, const platform::Services& services,
                     const office::OfficeServices& office, shell::Navigator& navigator)
    : FormWith(host, services, QStringLiteral("杂交实验"),
               QStringLiteral("Orlimo遗传——杂交模拟实验"), QSize(12108, 8796)),
      office_(office),
      navigator_(navigator) {}

void CrossForm::layOutControls(QWidget* w) {
  // Small enough for the thirteen lines of two gamete lists in Label1.
  w->setFont(ui::designFont(QStringLiteral("微软雅黑"), 8.5));
  // As wide as the window: the design's 12090 left a pixel column bare.
  c->Image45 =
      ui::addBackground(w, "Image45", QStringLiteral(":/art/cross/background.jpg"), 12108, 8820);

  c->Label11 =
      ui::addLabel(w, "Label11", shell::BackgroundMusicToggle::kPlayCaption, 8685, 1560, 1185, 240);
  c->Label11->setTextColor(Qt::black);
  c->Label12 = ui::addLabel(w, "Label12", shell::BackgroundMusicToggle::kChangeCaption, 10215, 1545,
                            1170, 210);
  c->Label12->setTextColor(Qt::white);
  c->Label12->hide();
  new shell::BackgroundMusicToggle(services(), c->Label11, c->Label12);

  c->traits = pea_forms::addTraitLabels(w, pea_forms::TraitTooltips::Cross);

  c->Label4 = ui::addLabel(w, "Label4", QStringLiteral("父本表现型"), 7800, 2280, 1455, 255);
  c->Label8 = ui::addLabel(w, "Label8", QStringLiteral("母本表现型"), 10080, 2280, 1455, 255);
  const QFont phenotypeFont = ui::designFont(QStringLiteral("黑体"), 15);
  c->qbbx = ui::addLabel(w, "qbbx", QStringLiteral("暂无相关数据"), 7200, 2640, 2055, 495);
  c->qbbx->setFont(phenotypeFont);
  c->qbbx->setTextColor(ui::kGreen);
  c->qbbx->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  c->mbbx = ui::addLabel(w, "mbbx", QStringLiteral("暂无相关数据"), 9480, 2640, 2055, 375);
  c->mbbx->setFont(phenotypeFont);
  c->mbbx->setTextColor(Qt::white);
  c->mbbx->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  c->Label3 = ui::addLabel(w, "Label3", QStringLiteral("父本基因型"), 840, 3720, 1095, 255);
  c->Label9 = ui::addLabel(w, "Label9", QStringLiteral("母本基因型"), 3960, 3720, 1095, 255);
  c->Text1 = addGenotypeBox(w, "Text1", 1800, services().clipboard);
  c->Text2 = addGenotypeBox(w, "Text2", 4920, services().clipboard);
  QObject::connect(c->Text1, &QLineEdit::textChanged, c->Text1, [this] { onText1Changed(); });
  QObject::connect(c->Text2, &QLineEdit::textChanged, c->Text2, [this] { onText2Changed(); });

  c->Label1 = ui::addMessageArea(w, "Label1", 780, 4350, 5790, 2865, ui::MessageFit::ShrinkToFit);
  c->Label7 = ui::addMessageArea(w, "Label7", 7410, 4245, 3795, 3480, ui::MessageFit::ShrinkToFit);

  c->Image3 = addButton(w, "Image3", QStringLiteral("亲本配子分析"), 600);
  c->Image4 = addButton(w, "Image4", QStringLiteral("子代情况分析"), 2160);
  c->Image5 = addButton(w, "Image5", QStringLiteral("导出到 WORD"), 3840);
  c->Image6 = addButton(w, "Image6", QStringLiteral("返回主选"), 5520);
  QObject::connect(c->Image3, &ui::JCButton::clicked, c->Image3, [this] { onImage3Click(); });
  QObject::connect(c->Image4, &ui::JCButton::clicked, c->Image4, [this] { onImage4Click(); });
  QObject::connect(c->Image5, &ui::JCButton::clicked, c->Image5, [this] { onImage5Click(); });
  QObject::connect(c->Image6, &ui::JCButton::clicked, c->Image6, [this] { onImage6Click(); });

  c->Label15 = ui::addCreditsLabel(w, "Label15", 5640, 8400, 6135, 375);
}

void CrossForm::onLoad() {
  c->Text1->setText(kDefaultFather);
  c->Text2->setText(kDefaultMother);
  onText1Changed();
  onText2Changed();
  analyses().AnalyseParentGametes();
}

void CrossForm::onText1Changed() {
  handleGenotypeChange(c->Text1, c->store.pz, genetics::kFatherTypingStatus, &CrossForm::亲本表型);
}

void CrossForm::onText2Changed() {
  handleGenotypeChange(c->Text2, c->store.mb, genetics::kMotherTypingStatus, &CrossForm::母本表型);
}

void CrossForm::handleGenotypeChange(ui::GenotypeBox* box, genetics::AlleleLetters& letters,
                                     const QString& status, void (CrossForm::*phenotype)()) {
  // The neutral picture goes back first; nothing shows it on this form.
  c->Image2 = c->ImageList1.picture(1);
  pea_forms::HandleGenotypeChange({.box = box,
                                   .letters = &letters,
                                   .statusText = status,
                                   .statusAreas = {c->Label1, c->Label7},
                                   .refusedArea = c->Label1,
                                   .phenotype = [this, phenotype] { (this->*phenotype)(); }});
}

void CrossForm::亲本表型() {
  pea_forms::ShowPhenotype(c->store.pz, static_cast<int>(c->Text1->text().size()), c->qbbxWords,
                           *c->qbbx);
}

void CrossForm::母本表型() {
  pea_forms::ShowPhenotype(c->store.mb, static_cast<int>(c->Text2->text().size()), c->mbbxWords,
                           *c->mbbx);
}

void CrossForm::onUnload() { navigator_.ReturnToMainMenu(*this, /*stopMusic=*/true); }

void CrossForm::onImage3Click() { analyses().AnalyseParentGametes(); }

void CrossForm::onImage4Click() { analyses().AnalyseOffspringGenotypes(); }

void CrossForm::ExportCrossReport() {
  if (office::GetInstalledOfficeVersion(office_) == office::kOfficeMissing) {
    office::OfficeMissingBox(services());
    return;
  }
  if (!analyses().CheckParents()) return;
  onText1Changed();
  onText2Changed();
  analyses().AnalyseParentGametes();
  const CrossReportSource source{c->Text1->text(),    c->qbbx->caption(),   c->Text2->text(),
                                 c->mbbx->caption(),  c->Label1->caption(), c->Label10,
                                 c->Label7->caption()};
  const QDate date = services().clock->now().date();
  const QTime time = services().clock->now().time();
  const CrossReport report = MakeCrossReport(source, date, time);
  // A session that cannot start writes nothing; the form keeps its texts.
  std::unique_ptr<office::WordSession> word = office_.word->start();
  if (!word) return;
  word->setVisible(true);
  word->Documents().Add();
  TypeCrossReport(*word, report);
  // Dropped without quitting: the document stays open for the student.
}

void CrossForm::onImage6Click() { navigator_.ReturnToMainMenu(*this, /*stopMusic=*/true); }

void CrossForm::dyj() {
  if (services().printers->count() == 0) {
    services().messages->show(QStringLiteral("  您的系统还未安装打印机，请先安装……"),
                              platform::MessageIcon::Exclamation,
                              QStringLiteral("  Tamsi提醒您……"));
  }
}

bool CrossForm::IsFileAlreadyOpen(const QString& path) const {
  return platform::FileHeldExclusively(path);
}

QString CrossForm::text1() const { return c->Text1->text(); }
QString CrossForm::text2() const { return c->Text2->text(); }
void CrossForm::setLabel1(const QString& caption) { c->Label1->setCaption(caption); }
void CrossForm::setLabel7(const QString& caption) { c->Label7->setCaption(caption); }
void CrossForm::setLabel10(const QString& caption) { c->Label10 = caption; }

}  // namespace tess::cross
