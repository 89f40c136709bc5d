#include "demos/segregation/form/segregation_form.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "shell/sounds.h"
#include "ui/colours.h"
#include "ui/twips.h"

namespace tess::segregation {
namespace {

const QString kZero = QStringLiteral("0");
const QString kClearedTally = QStringLiteral("0:0");
const QString kDesignGenotype = QStringLiteral("Cc");

// The filled circle beside the genotype of the last draw.
class Marker final : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(ui::kLightCyan);
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  }
};

// A white horizontal line from x1 to x2 at y, in twips.
QFrame* addLine(QWidget* form, const char* name, int x1, int y, int x2) {
  auto* line = new QFrame(form);
  line->setObjectName(QString::fromLatin1(name));
  line->setGeometry(ui::px(x1), ui::px(y), ui::px(x2) - ui::px(x1) + 1, 1);
  line->setAutoFillBackground(true);
  QPalette p = line->palette();
  p.setColor(QPalette::Window, Qt::white);
  line->setPalette(p);
  return line;
}

// Whether `text` in `font` is laid out whole in the box, as QLineEdit decides
// it: two pixels of margin each side and room for the face's bearings.
bool fitsWhole(const QLineEdit* box, const QFont& font, const QString& text) {
  QStyleOptionFrame option;
  option.initFrom(box);
  option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
  const int room =
      box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() - 4;
  const QFontMetrics metrics(font);
  const int left = qMax(0, -metrics.minLeftBearing());
  const int right = qMax(0, -metrics.minRightBearing());
  return 2 * left + right + metrics.horizontalAdvance(text) + 1 <= room;
}

// The boxes are sized for the numbers of a few thousand draws; repeated
// batches make longer ones, which are shown whole in a smaller font rather
// than scrolled partly out of sight.
void keepTextWhole(QLineEdit* box) {
  const QFont design = box->font();
  QObject::connect(box, &QLineEdit::textChanged, box, [box, design](const QString& text) {
    constexpr qreal kSmallest = 6;
    QFont font = design;
    while (font.pointSizeF() > kSmallest && !fitsWhole(box, font, text)) {
      font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    box->setFont(font);
  });
}

// A text box the student can read but not edit, its text centred.
QLineEdit* addLockedBox(QWidget* form, const char* name, const QString& text, int x, int y,
                        int width, int height, const QFont& font, const QColor& color = {}) {
  auto* box = new QLineEdit(text, form);
  ui::place(box, name, x, y, width, height);
  box->setReadOnly(true);
  box->setFont(font);
  box->setAlignment(Qt::AlignCenter);
  if (color.isValid()) {
    QPalette p = box->palette();
    p.setColor(QPalette::Text, color);
    box->setPalette(p);
  }
  keepTextWhole(box);
  return box;
}

ui::JCButton* addButton(QWidget* form, const char* name, const QString& caption, int x) {
  return ui::addButton(form, name, caption, x, 7440, 1005, 375, ui::kLightCyan);
}

}  // namespace

SegregationForm::SegregationForm(ui::FormHost& host, const platform::Services& services,
                                 shell::Navigator& navigator)
    : FormWith(host, services, QStringLiteral("分离定理"), QStringLiteral("分离定理模拟实验"),
               QSize(12000, 8940)),
      navigator_(navigator) {}

void SegregationForm::layOutControls(QWidget* w) {
  c->Image45 = ui::addBackground(w, "Image45", QStringLiteral(":/art/segregation/background.jpg"),
                                 12000, 8940);

  c->Label5 = ui::addLabel(w, "Label5", kDesignGenotype, 1800, 3000, 1695, 735);
  c->Label5->setFont(ui::designFont(QStringLiteral("黑体"), 36));
  c->Label5->setTextColor(Qt::white);
  c->Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  c->Image1 = new ui::Picture(w);
  ui::place(c->Image1, "Image1", 5160, 2910, 1530, 1005);
  c->Image1->setPicture(c->ImageList1.picture(kDesignFlower));

  const QFont tallyFont = ui::designFont(QStringLiteral("宋体"), 10.8);
  c->Line1 = addLine(w, "Line1", 705, 4200, 7305);
  c->Label7 = ui::addLabel(w, "Label7", QStringLiteral("雄配子C：c ="), 705, 4440, 1335, 255);
  c->Text5 = addLockedBox(w, "Text5", kClearedTally, 2025, 4320, 1455, 375, tallyFont);
  c->Label8 = ui::addLabel(w, "Label8", QStringLiteral("雌配子C：c ="), 4545, 4440, 1335, 255);
  c->Text6 = addLockedBox(w, "Text6", kClearedTally, 5865, 4320, 1455, 375, tallyFont);
  c->Line2 = addLine(w, "Line2", 705, 4800, 7305);

  const QFont nameFont = ui::designFont(QStringLiteral("黑体"), 12);
  c->Label6[0] = ui::addLabel(w, "Label6(0)", kGenotypeRows[0].name, 2625, 4920, 255, 240);
  c->Label6[0]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  c->Label6[1] = ui::addLabel(w, "Label6(1)", kGenotypeRows[1].name, 4545, 4920, 495, 255);
  c->Label6[2] = ui::addLabel(w, "Label6(2)", kGenotypeRows[2].name, 6465, 4920, 495, 255);
  for (ui::Label* name : c->Label6) name->setFont(nameFont);
  c->Shape1 = new Marker(w);
  ui::place(c->Shape1, "Shape1", rowOf(Genotype::Cc).markerLeft, 4935, 225, 225);

  const QFont termFont = ui::designFont(QStringLiteral("黑体"), 18);
  const QFont colonFont = ui::designFont(QStringLiteral("黑体"), 21.6);
  c->Label1 = ui::addLabel(w, "Label1", QStringLiteral("数据统计结果："), 705, 5520, 1455, 255);
  c->Text1[0] = addLockedBox(w, "Text1(0)", kZero, 2025, 5280, 1455, 480, termFont);
  c->Text1[1] = addLockedBox(w, "Text1(1)", kZero, 3945, 5280, 1455, 495, termFont);
  c->Text1[2] = addLockedBox(w, "Text1(2)", kZero, 5865, 5280, 1455, 495, termFont);

  c->Label2 = ui::addLabel(w, "Label2", QStringLiteral("基因型分离比："), 705, 6240, 1455, 255);
  c->Text2[0] = addLockedBox(w, "Text2(0)", kZero, 2025, 6000, 1455, 480, termFont, ui::kOrange);
  c->Text2[1] = addLockedBox(w, "Text2(1)", kZero, 3945, 6000, 1455, 480, termFont, ui::kOrange);
  c->Text2[2] = addLockedBox(w, "Text2(2)", kZero, 5865, 6000, 1455, 480, termFont, ui::kOrange);
  c->Label4[0] = ui::addLabel(w, "Label4(0)", QStringLiteral("："), 3585, 6000, 495, 735);
  c->Label4[1] = ui::addLabel(w, "Label4(1)", QStringLiteral("："), 5505, 6000, 495, 735);

  c->Label3 = ui::addLabel(w, "Label3", QStringLiteral("性状分离比为："), 705, 6960, 1455, 255);
  c->Text3[0] = addLockedBox(w, "Text3(0)", kZero, 3000, 6720, 1485, 495, termFont, ui::kGreen);
  c->Text3[1] = addLockedBox(w, "Text3(1)", kZero, 5835, 6720, 1485, 495, termFont, ui::kGreen);
  c->Label4[2] = ui::addLabel(w, "Label4(2)", QStringLiteral("："), 4755, 6600, 495, 735);
  for (ui::Label* colon : c->Label4) colon->setFont(colonFont);
  const QFont colourWordFont = ui::designFont(QStringLiteral("宋体"), 9, /*bold=*/true);
  c->Label13 = ui::addLabel(w, "Label13", QStringLiteral("红色"), 2040, 7080, 735, 375);
  c->Label14 = ui::addLabel(w, "Label14", QStringLiteral("白色"), 4920, 7080, 735, 375);
  for (ui::Label* word : {c->Label13, c->Label14}) {
    word->setFont(colourWordFont);
    word->setTextColor(Qt::black);
  }

  c->Label9 = ui::addLabel(w, "Label9", QStringLiteral("总抽样数统计："), 705, 7680, 1335, 255);
  c->Text4 = new ui::DigitBox(w, kMaxTypedDraws);
  ui::place(c->Text4, "Text4", 2025, 7440, 855, 450);
  c->Text4->setFont(ui::designFont(QStringLiteral("黑体"), 15.6));
  c->Text4->setAlignment(Qt::AlignCenter);
  c->Text4->setText(QStringLiteral("1000"));
  keepTextWhole(c->Text4);

  c->Image2 = addButton(w, "Image2", QStringLiteral("批量抽取"), 3000);
  c->Image3 = addButton(w, "Image3", QStringLiteral("单次抽取"), 4080);
  c->Image4 = addButton(w, "Image4", QStringLiteral("清空重来"), 5280);
  c->Image5 = addButton(w, "Image5", QStringLiteral("返回主选"), 6480);
  QObject::connect(c->Image2, &ui::JCButton::clicked, c->Image2, [this] { onImage2Click(); });
  QObject::connect(c->Image3, &ui::JCButton::clicked, c->Image3, [this] { onImage3Click(); });
  QObject::connect(c->Image4, &ui::JCButton::clicked, c->Image4, [this] { onImage4Click(); });
  QObject::connect(c->Image5, &ui::JCButton::clicked, c->Image5, [this] { onImage5Click(); });

  c->Label10 =
      ui::addLabel(w, "Label10", shell::BackgroundMusicToggle::kPlayCaption, 8550, 1605, 1170, 210);
  c->Label12 = ui::addLabel(w, "Label12", shell::BackgroundMusicToggle::kChangeCaption, 10050, 1605,
                            1170, 210);
  for (ui::Label* music : {c->Label10, c->Label12}) music->setTextColor(Qt::white);
  c->Label12->hide();
  new shell::BackgroundMusicToggle(services(), c->Label10, c->Label12);

  c->Label11 = ui::addCreditsLabel(w, "Label11", 5760, 8520, 6135, 375);
}

void SegregationForm::onUnload() { navigator_.ReturnToMainMenu(*this, /*stopMusic=*/true); }

void SegregationForm::onImage5Click() { navigator_.ReturnToMainMenu(*this, /*stopMusic=*/true); }

void SegregationForm::DrawGametes() { draw(1); }

void SegregationForm::DrawBatch() { draw(numericValue(c->Text4->text())); }

void SegregationForm::ClearDraws() {
  tallies_ = {};
  c->Text4->setText(kZero);
  c->Text5->setText(kClearedTally);
  c->Text6->setText(kClearedTally);
  c->Label5->setCaption(kDesignGenotype);
  for (QLineEdit* box : c->Text1) box->setText(kZero);
  for (QLineEdit* box : c->Text2) box->setText(kZero);
  for (QLineEdit* box : c->Text3) box->setText(kZero);
}

void SegregationForm::draw(qint64 n) {
  DrawNumbers numbers;
  for (std::size_t i = 0; i < numbers.counts.size(); ++i) {
    numbers.counts[i] = numericValue(c->Text1[i]->text());
  }
  numbers.drawNumber = numericValue(c->Text4->text());
  if (const std::optional<Genotype> last = DrawMany(*services().random, numbers, tallies_, n)) {
    showDraws(numbers, *last);
  }
}

void SegregationForm::showDraws(const DrawNumbers& numbers, Genotype last) {
  const GenotypeRow& row = rowOf(last);
  for (std::size_t i = 0; i < numbers.counts.size(); ++i) {
    c->Text1[i]->setText(QString::number(numbers.counts[i]));
  }
  c->Image1->setPicture(c->ImageList1.picture(row.flower));
  c->Shape1->move(ui::px(row.markerLeft), c->Shape1->y());
  c->Label5->setCaption(row.name);
  const RatioTexts ratios = ratioTexts(numbers.counts);
  for (std::size_t i = 0; i < ratios.genotype.size(); ++i) {
    if (ratios.genotype[i]) c->Text2[i]->setText(*ratios.genotype[i]);
  }
  for (std::size_t i = 0; i < ratios.phenotype.size(); ++i) {
    if (ratios.phenotype[i]) c->Text3[i]->setText(*ratios.phenotype[i]);
  }
  c->Text5->setText(tallies_.maleText());
  c->Text6->setText(tallies_.femaleText());
  c->Text4->setText(QString::number(numbers.drawNumber));
}

}  // namespace tess::segregation
