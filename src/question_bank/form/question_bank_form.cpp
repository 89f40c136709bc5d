#include "question_bank/form/question_bank_form.h"

#include <QCheckBox>
#include <QFrame>
#include <QRadioButton>
#include <QScrollBar>

#include "office/word_session.h"
#include "question_bank/word_steps.h"
#include "ui/colours.h"
#include "ui/twips.h"

namespace tess::question_bank {
namespace {

constexpr int kPicture1Height = 4065;

QFrame* addFrame(QWidget* form, const char* name, int x, int y, int width, int height) {
  auto* frame = new QFrame(form);
  ui::place(frame, name, x, y, width, height);
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  ui::setBackColor(frame, Qt::white);
  return frame;
}

QRadioButton* addOption(QFrame* frame, const char* name, const QString& caption, int y, int width) {
  auto* option = new QRadioButton(caption, frame);
  ui::place(option, name, 120, y, width, 375);
  ui::setBackColor(option, Qt::white);
  return option;
}

QCheckBox* addCheck(QFrame* frame, const char* name, const QString& caption, int x, int y) {
  auto* check = new QCheckBox(caption, frame);
  ui::place(check, name, x, y, 1230, 315);
  ui::setBackColor(check, Qt::white);
  check->setChecked(true);
  return check;
}

ui::FilteredBox* addCountBox(QFrame* frame, const char* name, const QString& text, int x, int y) {
  auto* box = new ui::FilteredBox(frame, CountKeyFilter);
  ui::place(box, name, x, y, 735, 270);
  box->setMaxLength(2);
  box->setAlignment(Qt::AlignCenter);
  box->setText(text);
  return box;
}

ui::Label* addGreenLabel(QWidget* parent, const char* name, const QString& caption, int x, int y,
                         int width, int height, bool centred) {
  ui::Label* label = ui::addLabel(parent, name, caption, x, y, width, height);
  label->setTextColor(ui::kGreen);
  if (centred) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

}  // namespace

QuestionBankForm::QuestionBankForm(ui::FormHost& host, const platform::Services& services,
                                   const office::OfficeServices& office,
                                   shell::Navigator& navigator)
    : FormWith(host, services, QStringLiteral("遗传题库"), QStringLiteral("遗传试题库"),
               QSize(12000, 9096)),
      office_(office),
      navigator_(navigator) {}

QuestionBankForm::~QuestionBankForm() = default;

void QuestionBankForm::layOutControls(QWidget* w) {
  c->Image45 = ui::addBackground(w, "Image45", QStringLiteral(":/art/question_bank/background.jpg"),
                                 12000, 9096);

  c->Label1 = ui::addLabel(w, "Label1", QStringLiteral("全部试题列表"), 360, 2520, 1815, 255);
  c->Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  c->Line1 = new QWidget(w);
  ui::place(c->Line1, "Line1", 360, 2760, 1800, ui::kTwipsPerPixel);
  QPalette orange = c->Line1->palette();
  orange.setColor(QPalette::Window, ui::kOrange);
  c->Line1->setPalette(orange);
  c->Line1->setAutoFillBackground(true);

  c->List1 = new ui::ListBox(w);
  ui::place(c->List1, "List1", 435, 3000, 1680, 2568);

  c->Frame1 = addFrame(w, "Frame1", 435, 5760, 1695, 1695);
  c->Option1 = addOption(c->Frame1, "Option1", QStringLiteral("单选题"), 105, 975);
  c->Option2 = addOption(c->Frame1, "Option2", QStringLiteral("多选题"), 390, 1095);
  c->Option3 = addOption(c->Frame1, "Option3", QStringLiteral("简答题"), 690, 975);
  c->Option4 = addOption(c->Frame1, "Option4", QStringLiteral("实验题"), 1005, 1095);
  c->Option5 = addOption(c->Frame1, "Option5", QStringLiteral("所有题"), 1290, 1095);
  c->Option5->setChecked(true);
  c->Label9 = ui::addLabel(c->Frame1, "Label9", QStringLiteral("93"), 1215, 195, 495, 255);
  c->Label10 = ui::addLabel(c->Frame1, "Label10", QStringLiteral("20"), 1215, 480, 495, 255);
  c->Label11 = ui::addLabel(c->Frame1, "Label11", QStringLiteral("24"), 1215, 780, 495, 255);
  c->Label12 = ui::addLabel(c->Frame1, "Label12", QStringLiteral("15"), 1230, 1080, 495, 255);
  c->Label5 = ui::addLabel(c->Frame1, "Label5", QStringLiteral("152"), 1230, 1350, 495, 255);

  c->Label3 =
      addGreenLabel(w, "Label3", QStringLiteral("此题型共有152道试题"), 360, 7560, 1815, 255, true);
  c->Label2 =
      addGreenLabel(w, "Label2", QStringLiteral("双击编号可导出试题"), 360, 7920, 1815, 255, true);
  c->Label6 =
      addGreenLabel(w, "Label6", QStringLiteral("请确认您的系统中已经正确安装了WORD2000及以上"),
                    6855, 1635, 4590, 210, false);

  c->Picture1 = new QWidget(w);
  ui::place(c->Picture1, "Picture1", 2760, 2520, 8640, 4065);
  // The system window colour: that of a text box's editing area.
  ui::setBackColor(c->Picture1, c->Picture1->palette().color(QPalette::Base));
  c->Image4 = new ui::Picture(c->Picture1);
  ui::place(c->Image4, "Image4", 0, 120, 8415, 3900);
  c->Image4->setPicture(QPixmap(QStringLiteral(":/art/question_bank/placeholder.jpg")));
  // Not stretched: it takes the size of each picture it is given.
  c->Image3 = new ui::Picture(c->Picture1);
  ui::place(c->Image3, "Image3", 0, 120, 6732, 3120);
  c->VScroll1 = new QScrollBar(Qt::Vertical, c->Picture1);
  ui::place(c->VScroll1, "VScroll1", 8400, 0, 255, 3975);
  c->VScroll1->setRange(0, 100);
  c->VScroll1->setSingleStep(1);
  c->VScroll1->setPageStep(1);
  // Its change comes when the thumb is let go, not while it is dragged.
  c->VScroll1->setTracking(false);

  c->Frame2 = addFrame(w, "Frame2", 2520, 7035, 7350, 1095);
  c->Label4 = addGreenLabel(c->Frame2, "Label4", QStringLiteral("智能组卷试卷题头设置"), 240, 285,
                            2295, 255, false);
  c->Text6 = new ui::TextBox(c->Frame2);
  c->Text6->setText(QStringLiteral("Kelm高中生物遗传规律测试题"));
  ui::place(c->Text6, "Text6", 180, 615, 2865, 270);
  c->Text6->setMaxLength(15);
  c->Text6->setCursorPosition(0);
  c->Check1 = addCheck(c->Frame2, "Check1", QStringLiteral("单选题数量"), 3150, 255);
  c->Text1 = addCountBox(c->Frame2, "Text1", QStringLiteral("4"), 4395, 240);
  c->Check2 = addCheck(c->Frame2, "Check2", QStringLiteral("多选题数量"), 5205, 240);
  c->Text3 = addCountBox(c->Frame2, "Text3", QStringLiteral("2"), 6435, 240);
  c->Check3 = addCheck(c->Frame2, "Check3", QStringLiteral("简答题数量"), 3150, 660);
  c->Text5 = addCountBox(c->Frame2, "Text5", QStringLiteral("1"), 4395, 675);
  c->Check4 = addCheck(c->Frame2, "Check4", QStringLiteral("实验题数量"), 5205, 645);
  c->Text4 = addCountBox(c->Frame2, "Text4", QStringLiteral("1"), 6435, 675);

  c->Image1 = ui::addButton(w, "Image1", QStringLiteral("自动组卷"), 10440, 7080, 1260, 495,
                            ui::kBrightGreen, Qt::white);
  c->Image2 = ui::addButton(w, "Image2", QStringLiteral("返回主选"), 10440, 7800, 1260, 495,
                            ui::kBrightGreen, Qt::white);
  c->Label7 = ui::addCreditsLabel(w, "Label7", 5640, 8640, 6135, 375);

  const std::pair<QRadioButton*, std::optional<QuestionType>> filters[] = {
      {c->Option1, QuestionType::SingleChoice},
      {c->Option2, QuestionType::MultipleChoice},
      {c->Option3, QuestionType::ShortAnswer},
      {c->Option4, QuestionType::Experiment},
      {c->Option5, std::nullopt}};
  for (const auto& [option, type] : filters) {
    QObject::connect(option, &QRadioButton::clicked, option,
                     [this, type] { ShowQuestionList(type); });
  }
  QObject::connect(c->List1, &ui::ListBox::clicked, c->List1, [this] { onList1Click(); });
  QObject::connect(c->List1, &ui::ListBox::doubleClicked, c->List1, [this] { onList1DblClick(); });
  QObject::connect(c->VScroll1, &QScrollBar::valueChanged, c->VScroll1,
                   [this] { onVScroll1Change(); });
  QObject::connect(c->Image1, &ui::JCButton::clicked, c->Image1, [this] { onImage1Click(); });
  QObject::connect(c->Image2, &ui::JCButton::clicked, c->Image2, [this] { onImage2Click(); });
}

QString QuestionBankForm::bankPath() const {
  return services().programFolder + QLatin1Char('/') + kBankFileName;
}

void QuestionBankForm::onLoad() {
  for (const QString& key : questionList(std::nullopt).keys) c->List1->addEntry(key);
  // Without Word or the bank the form still opens with its list; previews
  // then show nothing. A bank that cannot be read is said once.
  bankWord = office_.word->start();
  if (!bankWord) return;
  bankWord->setVisible(false);
  if (!bankWord->Documents().Open(bankPath(), false).valid()) {
    services().messages->show(kUnreadableBank);
  }
}

void QuestionBankForm::onUnload() {
  if (bankWord) {
    office::word::Document bank = bankWord->Documents().Item(kBankFileName);
    bank.setSaved(true);
    bank.Close(false);
    bankWord->Quit();
    bankWord.reset();
  }
  navigator_.ReturnToMainMenu(*this, /*stopMusic=*/false);
}

void QuestionBankForm::onImage2Click() {
  // The unload handler closes the bank and shows the menu.
  unload();
}

void QuestionBankForm::ShowQuestionList(std::optional<QuestionType> type) {
  const QuestionList list = questionList(type);
  c->List1->clearEntries();
  for (const QString& key : list.keys) c->List1->addEntry(key);
  c->Label1->setCaption(list.heading);
  c->Label3->setCaption(list.count);
}

void QuestionBankForm::PreviewQuestion() {
  c->Text2 = c->List1->text();
  c->Image4->hide();
  const bool copied =
      bankWord &&
      bankWord->Documents().Item(kBankFileName).Bookmarks().Item(c->Text2).Range().Copy();
  // After a failed copy the clipboard holds whatever the student put there,
  // which is no picture of this question.
  const QPixmap picture = copied ? QPixmap::fromImage(services().clipboard->image()) : QPixmap();
  c->Image3->setPicture(picture);
  if (!picture.isNull()) c->Image3->resize(picture.size());
  services().clipboard->clear();
}

void QuestionBankForm::ScrollPreview() {
  const float top =
      previewTop(kPicture1Height, c->Image3->height() * ui::kTwipsPerPixel, c->VScroll1->value());
  c->Image3->move(c->Image3->x(), qRound(top / ui::kTwipsPerPixel));
}

bool QuestionBankForm::startPaperWord() {
  std::unique_ptr<office::WordSession> word = office_.word->start();
  if (!word) return false;  // no Word: no window opens
  paperWord = std::move(word);
  paperWord->setVisible(true);
  paperWord->Documents().Add();
  return true;
}

void QuestionBankForm::ExportQuestion() {
  if (!startPaperWord()) return;
  if (!InsertQuestion(*paperWord, *office_.word, bankPath(), c->List1->text())) withdrawPaper();
}

void QuestionBankForm::withdrawPaper() {
  // Quit before the document is shown: it is never written.
  paperWord->Quit();
  services().messages->show(kUnreadableBank);
}

QuestionBankForm::KindControls QuestionBankForm::kind(QuestionType type) const {
  switch (type) {
    case QuestionType::SingleChoice: return {c->Check1, c->Text1, c->Label9, &c->单选题};
    case QuestionType::MultipleChoice: return {c->Check2, c->Text3, c->Label10, &c->多选题};
    case QuestionType::ShortAnswer: return {c->Check3, c->Text5, c->Label11, &c->简答题};
    case QuestionType::Experiment: break;
  }
  return {c->Check4, c->Text4, c->Label12, &c->实验题};
}

PaperSettings QuestionBankForm::paperSettings() const {
  PaperSettings settings;
  for (int k = 0; k < kKindCount; ++k) {
    const KindControls controls = kind(kQuestionTypes[k]);
    settings[k] = {controls.check->isChecked(), CountValue(controls.count->text()),
                   CountValue(controls.size->caption())};
  }
  return settings;
}

void QuestionBankForm::CheckPaperSettings() {
  if (const std::optional<QString> fault = PaperSettingsFault(paperSettings())) {
    services().messages->show(*fault, platform::MessageIcon::Information);
    return;
  }
  // Every kind draws, ticked or not, always in this order.
  单选题初始化();
  多选题初始化();
  简答题初始化();
  实验题初始化();
  出题();
}

void QuestionBankForm::pick(QuestionType type) {
  const KindControls controls = kind(type);
  *controls.picks = PickQuestions(type, CountValue(controls.count->text()),
                                  CountValue(controls.size->caption()), *services().random);
}

void QuestionBankForm::出题() {
  ExamPaper paper;
  paper.title = c->Text6->text();
  paper.settings = paperSettings();
  for (int k = 0; k < kKindCount; ++k) {
    const KindControls controls = kind(kQuestionTypes[k]);
    paper.names[k] = controls.check->text().left(3);
    paper.keys[k] = *controls.picks;
  }
  paper.bankPath = bankPath();
  paper.date = services().clock->now().date();
  if (startPaperWord() && TypeExamPaper(*paperWord, *office_.word, paper) == 0) withdrawPaper();
}

}  // namespace tess::question_bank
