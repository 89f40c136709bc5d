#include "demos/protein/form/protein_form.h"

#include <QFocusEvent>

#include "platform/random.h"
#include "shell/sounds.h"
#include "ui/colours.h"

namespace tess::protein {
namespace {

constexpr int kColumnLefts[6] = {435, 1515, 2595, 3675, 4755, 5835};

void setTextColour(QWidget* widget, const QColor& colour) {
  QPalette p = widget->palette();
  p.setColor(QPalette::Text, colour);
  widget->setPalette(p);
}

ui::Label* addGreenLabel(QWidget* w, const char* name, const QString& caption, int x, int y,
                         int width, int height) {
  ui::Label* label = ui::addLabel(w, name, caption, x, y, width, height);
  label->setTextColor(ui::kGreen);
  return label;
}

ui::JCButton* addButton(QWidget* w, const char* name, const QString& caption, int x) {
  return ui::addButton(w, name, caption, x, 7440, 1050, 495, ui::kLightCyan);
}

// A codon box is disabled yet must stay readable: it keeps its white ground
// and shows its letters in the grey of disabled text.
void setCodonLook(QLineEdit* box) {
  box->setFont(ui::designFont(QStringLiteral("黑体"), 21.6));
  box->setAlignment(Qt::AlignCenter);
  QPalette p = box->palette();
  p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Active, QPalette::Base));
  p.setColor(QPalette::Disabled, QPalette::Text, ui::kDisabledGrey);
  box->setPalette(p);
}

// The amino-acid lists: an editable text over a list kept as it was filled.
// Typing neither adds to the list nor completes from it.
QComboBox* addAminoAcidList(QWidget* w, const char* name, int x) {
  auto* combo = new QComboBox(w);
  ui::place(combo, name, x, 6915, 1095, 300);
  combo->setEditable(true);
  combo->setLineEdit(new ui::TextBox(combo));
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCompleter(nullptr);
  combo->setEditText(QStringLiteral("Combo1"));
  return combo;
}

// Writes the upper-case form back only when it differs, so that an unchanged
// text runs no change handler; the caret goes to the end either way.
void upperCaseInPlace(QLineEdit& box) {
  const QString upper = box.text().toUpper();
  if (upper != box.text()) box.setText(upper);
  box.setCursorPosition(int(box.text().size()));
}

}  // namespace

StrandBox::StrandBox(QWidget* parent) : ui::LetterBox(parent) {}

void StrandBox::focusInEvent(QFocusEvent* event) {
  ui::LetterBox::focusInEvent(event);
  Q_EMIT gotFocus();
}

ProteinForm::ProteinForm(ui::FormHost& host, const platform::Services& services,
                         shell::Navigator& navigator)
    : FormWith(host, services, QStringLiteral("蛋白质的表达"), QStringLiteral("蛋白质的表达"),
               QSize(12000, 8988)),
      navigator_(navigator) {}

void ProteinForm::layOutControls(QWidget* w) {
  c->Image45 =
      ui::addBackground(w, "Image45", QStringLiteral(":/art/protein/background.jpg"), 12000, 8988);

  const QFont strandFont = ui::designFont(QStringLiteral("黑体"), 24);
  c->Label3 = addGreenLabel(w, "Label3", QStringLiteral("DNA互补链"), 735, 3000, 1095, 255);
  c->Text1 = new ui::LetterBox(w);
  ui::place(c->Text1, "Text1", 1890, 2640, 4455, 735);
  c->Text1->setFont(strandFont);
  setTextColour(c->Text1, ui::kGreen);
  c->Label2 = addGreenLabel(w, "Label2", QStringLiteral("DNA母链"), 735, 3840, 975, 255);
  c->Label1 = addGreenLabel(w, "Label1", QString(), 1860, 3600, 4455, 615);
  c->Label1->setFont(strandFont);
  c->Label1->setWordWrap(false);
  c->Label4 = addGreenLabel(w, "Label4", QStringLiteral("mRNA序列"), 750, 4680, 1215, 375);
  c->Text2 = new StrandBox(w);
  ui::place(c->Text2, "Text2", 1875, 4440, 4455, 735);
  c->Text2->setFont(strandFont);
  setTextColour(c->Text2, ui::kOrange);
  for (QLineEdit* box : {static_cast<QLineEdit*>(c->Text1), static_cast<QLineEdit*>(c->Text2)}) {
    box->setMaxLength(kStrandLength);
  }
  c->Label5 = addGreenLabel(w, "Label5", kStatusDesign, 720, 5490, 5895, 255);

  static const char* const kCodonNames[6] = {"RNA01_0", "RNA01_1", "RNA01_2",
                                             "RNA01_3", "RNA01_4", "RNA01_5"};
  static const char* const kListNames[6] = {"Combo1_0", "Combo1_1", "Combo1_2",
                                            "Combo1_3", "Combo1_4", "Combo1_5"};
  for (int i = 0; i < 6; ++i) {
    auto* codon = new QLineEdit(w);
    ui::place(codon, kCodonNames[i], kColumnLefts[i], 6315, 1095, 495);
    setCodonLook(codon);
    codon->setMaxLength(3);
    codon->setText(QStringLiteral("AUC"));
    codon->setEnabled(false);
    c->RNA01[i] = codon;
    c->Combo1[i] = addAminoAcidList(w, kListNames[i], kColumnLefts[i]);
  }

  c->Image1 = addButton(w, "Image1", QStringLiteral("重新出题"), 600);
  c->Image2 = addButton(w, "Image2", QStringLiteral("取密码子"), 1920);
  c->Image3 = addButton(w, "Image3", QStringLiteral("检查肽链"), 3240);
  c->Image4 = addButton(w, "Image4", QStringLiteral("查看答案"), 4560);
  c->Image5 = addButton(w, "Image5", QStringLiteral("返回主选"), 5880);

  c->Image6 = new ui::Picture(w);
  ui::place(c->Image6, "Image6", 6960, 2160, 4695, 5850);
  c->Image6->setPicture(QPixmap(QStringLiteral(":/art/protein/codon_chart.jpg")));
  c->Label11 = ui::addCreditsLabel(w, "Label11", 5760, 8520, 6135, 375);

  // The design texts above are set before the change handlers are connected.
  QObject::connect(c->Text1, &QLineEdit::textChanged, c->Text1, [this] { onText1Changed(); });
  QObject::connect(c->Text2, &QLineEdit::textChanged, c->Text2, [this] { onText2Changed(); });
  QObject::connect(c->Text2, &StrandBox::gotFocus, c->Text2, [this] { onText2GotFocus(); });
  for (int i = 0; i < 6; ++i) {
    QObject::connect(c->RNA01[i], &QLineEdit::textChanged, c->RNA01[i],
                     [this, i] { onRNA01Changed(i); });
  }
  QObject::connect(c->Image1, &ui::JCButton::clicked, c->Image1, [this] { onImage1Click(); });
  QObject::connect(c->Image2, &ui::JCButton::clicked, c->Image2, [this] { onImage2Click(); });
  QObject::connect(c->Image3, &ui::JCButton::clicked, c->Image3, [this] { onImage3Click(); });
  QObject::connect(c->Image4, &ui::JCButton::clicked, c->Image4, [this] { onImage4Click(); });
  QObject::connect(c->Image5, &ui::JCButton::clicked, c->Image5, [this] { onImage5Click(); });
}

void ProteinForm::onLoad() {
  onImage1Click();
  for (QComboBox* list : c->Combo1) list->addItems(AminoAcidChoices());
}

void ProteinForm::onUnload() { navigator_.ReturnToMainMenu(*this, /*stopMusic=*/false); }

// 重新出题: a new template; the expected amino acids stay until the next codons.
void ProteinForm::onImage1Click() {
  services().random->reseed();
  const TemplateStrand strand =
      drawTemplateStrand([this](int n) { return services().random->oneToN(n); });
  c->Label1->setCaption(strand.letters);
  c->answer = strand.digitCode;
  c->Text1->setText(QString());
  c->Text2->setText(QString());
  for (QLineEdit* codon : c->RNA01) codon->setText(QString());
  for (QComboBox* list : c->Combo1) list->setEditText(QString());
  c->Label5->setCaption(kPrompt);
}

// 取密码子: needs a whole mRNA; the complementary strand is not consulted.
void ProteinForm::onImage2Click() {
  const QString mrna = c->Text2->text();
  if (mrna.size() != kStrandLength) {
    services().messages->show(kNoTranscription, platform::MessageIcon::Information);
    return;
  }
  for (int i = 0; i < 6; ++i) c->RNA01[i]->setText(mrna.mid(3 * i, 3));
  for (int i = 0; i < 6; ++i) {
    codonUnderLookup = c->RNA01[i]->text();
    判断();
    c->daan[i] = aminoAcidFound;
  }
  判断02();
}

// 检查肽链: each list's text against the expected amino acid, exactly.
void ProteinForm::onImage3Click() {
  bool allRight = true;
  for (int i = 0; i < 6; ++i) {
    if (c->Combo1[i]->currentText() != c->daan[i]) allRight = false;
  }
  services().messages->show(allRight ? kPeptideRight : kPeptideWrong,
                            platform::MessageIcon::Information);
}

// 查看答案: both strands letter by letter, each checked as it is appended.
void ProteinForm::onImage4Click() {
  c->Text1->setText(QString());
  c->Text2->setText(QString());
  for (const QChar digit : QString(c->answer)) {
    c->Text1->setText(c->Text1->text() + answerLetter(digit, Strand::Dna));
    c->Text2->setText(c->Text2->text() + answerLetter(digit, Strand::Mrna));
  }
  onImage2Click();
  for (int i = 0; i < 6; ++i) c->Combo1[i]->setEditText(c->daan[i]);
  判断02();
}

void ProteinForm::onImage5Click() { navigator_.ReturnToMainMenu(*this, /*stopMusic=*/false); }

void ProteinForm::onText2GotFocus() { c->Text2->setCursorPosition(int(c->Text2->text().size())); }

void ProteinForm::onRNA01Changed(int index) { upperCaseInPlace(*c->RNA01[index]); }

// Only the newest letter is judged, against the template letter at the
// text's length; a wrong one is taken out again, which checks the shorter text.
void ProteinForm::StrandLetterCheck(QLineEdit& box, Strand strand) {
  upperCaseInPlace(box);  // a lower-case letter is checked once nested, then here again
  const LetterCheck check = checkNewestLetter(box.text(), c->Label1->caption(), strand);
  if (!check.right()) {
    services().messages->show(refusedLetterText(check), platform::MessageIcon::Critical,
                              kRefusedTitle);
    box.setText(box.text().chopped(check.typed.size()));
    return;
  }
  shell::PlayWave(services(), shell::ClickSound(services()));
  box.setCursorPosition(int(box.text().size()));
  c->Label5->setCaption(kTypingRight);
}

void ProteinForm::判断() { aminoAcidFound = aminoAcidOf(codonUnderLookup); }

}  // namespace tess::protein
