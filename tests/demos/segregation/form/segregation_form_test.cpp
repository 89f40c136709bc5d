#include "demos/segregation/form/segregation_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>

#include "layout.h"
#include "platform/random.h"
#include "print_qt.h"
#include "shell_fixture.h"
#include "ui/twips.h"

namespace tess::segregation {
namespace {

using testing::clickOn;
using testing::control;

QImage normalised(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

QImage flower(int number) {
  return normalised(QImage(QStringLiteral(":/art/%1/%2.png").arg(kFlowerFolder).arg(number)));
}

// What the student reads on the form.
struct Board {
  QStringList counts;     // Text1(0..2)
  QStringList genotype;   // Text2(0..2)
  QStringList phenotype;  // Text3(0..1)
  QString draws;          // Text4
  QString male;           // Text5
  QString female;         // Text6
  QString large;          // Label5
  int flower = 0;         // the picture in Image1
  int marker = 0;         // left edge of Shape1, in twips
};

struct SegregationLab : testing::ShellFixture {
  SegregationLab() { navigator.setForm(shell::Destination::Segregation, &form); }
  ~SegregationLab() override {
    form.unload();
    testing::settle();
  }

  // The student opens the simulation from the menu.
  void open() {
    if (!menu.isLoaded()) menu.show();
    clickOn(control(menu.window(), "Image3"));
    ASSERT_EQ(shownWindow(), form.window());
  }
  void reopen() {
    click("Image5");
    testing::settle();
    open();
  }

  QWidget* w() const { return form.window(); }
  QLineEdit* box(const char* name) const { return control<QLineEdit>(w(), name); }
  QString text(const char* name) const { return box(name)->text(); }
  ui::Label* label(const char* name) const { return control<ui::Label>(w(), name); }
  void click(const char* button) { clickOn(control(w(), button)); }

  // Moves the clock on until the next reseed, as the form makes it, draws
  // `male` and `female`: a twin of the generator tells.
  void arrange(Gamete male, Gamete female) {
    for (int tick = 0; tick < 1000; ++tick) {
      fakes.clock.time = fakes.clock.time.addMSecs(1);
      platform::Random twin = fakes.random;
      twin.reseed();
      const auto m = static_cast<Gamete>(twin.oneToN(2));
      if (m == male && static_cast<Gamete>(twin.oneToN(2)) == female) return;
    }
    FAIL() << "no tick draws that pair";
  }
  void drawOnce(Gamete male, Gamete female) {
    arrange(male, female);
    click("Image3");
  }

  // Replaces the draw-count box's text by typing `keys`.
  void typeDraws(const QString& keys) {
    QLineEdit* text4 = box("Text4");
    text4->setFocus();
    QTest::keyClick(text4, Qt::Key_Home);
    QTest::keyClick(text4, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(text4, Qt::Key_Backspace);
    QTest::keyClicks(text4, keys);
  }

  Board board() const {
    Board b;
    for (const char* name : {"Text1(0)", "Text1(1)", "Text1(2)"}) b.counts << text(name);
    for (const char* name : {"Text2(0)", "Text2(1)", "Text2(2)"}) b.genotype << text(name);
    for (const char* name : {"Text3(0)", "Text3(1)"}) b.phenotype << text(name);
    b.draws = text("Text4");
    b.male = text("Text5");
    b.female = text("Text6");
    b.large = label("Label5")->caption();
    const QImage shown = normalised(control<ui::Picture>(w(), "Image1")->picture().toImage());
    for (const FlowerPicture& picture : kFlowerPictures) {
      if (shown == flower(picture.number)) b.flower = picture.number;
    }
    const int left = control(w(), "Shape1")->x();
    for (const GenotypeRow& row : kGenotypeRows) {
      if (left == ui::px(row.markerLeft)) b.marker = row.markerLeft;
    }
    return b;
  }
  qint64 total() const {
    qint64 sum = 0;
    for (const QString& count : board().counts) sum += count.toLongLong();
    return sum;
  }

  SegregationForm form{host, fakes.services, navigator};
};

void expectBoard(const Board& shown, const Board& expected) {
  EXPECT_EQ(shown.counts, expected.counts);
  EXPECT_EQ(shown.genotype, expected.genotype);
  EXPECT_EQ(shown.phenotype, expected.phenotype);
  EXPECT_EQ(shown.draws, expected.draws);
  EXPECT_EQ(shown.male, expected.male);
  EXPECT_EQ(shown.female, expected.female);
  EXPECT_EQ(shown.large, expected.large);
  EXPECT_EQ(shown.flower, expected.flower);
  EXPECT_EQ(shown.marker, expected.marker);
}

const Board kDesign{
    {"0", "0", "0"}, {"0", "0", "0"}, {"0", "0"}, "1000", "0:0", "0:0", "Cc", 3, 4185};

// --- The form as it opens ------------------------------------------------

TEST_F(SegregationLab, OpensInItsDesignState) {
  open();
  EXPECT_EQ(w()->windowTitle(), QStringLiteral("分离定理模拟实验"));
  EXPECT_EQ(w()->size(), ui::twipsSize(12000, 8940));
  expectBoard(board(), kDesign);
  EXPECT_EQ(label("Label10")->caption(), QStringLiteral("播放背景音乐"));
  EXPECT_TRUE(label("Label10")->isVisible());
  EXPECT_FALSE(label("Label12")->isVisible());
  EXPECT_TRUE(fakes.midi.commands.isEmpty());
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(SegregationLab, ControlsStandWhereTheDesignPutsThem) {
  open();
  const testing::Placed table[] = {
      {"Image45", {0, 0, 12000, 8940}, nullptr},
      {"Label5", {1800, 3000, 1695, 735}, "Cc"},
      {"Image1", {5160, 2910, 1530, 1005}, nullptr},
      {"Label7", {705, 4440, 1335, 255}, "雄配子C：c ="},
      {"Text5", {2025, 4320, 1455, 375}, "0:0"},
      {"Label8", {4545, 4440, 1335, 255}, "雌配子C：c ="},
      {"Text6", {5865, 4320, 1455, 375}, "0:0"},
      {"Label6(0)", {2625, 4920, 255, 240}, "CC"},
      {"Label6(1)", {4545, 4920, 495, 255}, "Cc"},
      {"Label6(2)", {6465, 4920, 495, 255}, "cc"},
      {"Shape1", {4185, 4935, 225, 225}, nullptr},
      {"Label1", {705, 5520, 1455, 255}, "数据统计结果："},
      {"Text1(0)", {2025, 5280, 1455, 480}, "0"},
      {"Text1(1)", {3945, 5280, 1455, 495}, "0"},
      {"Text1(2)", {5865, 5280, 1455, 495}, "0"},
      {"Label2", {705, 6240, 1455, 255}, "基因型分离比："},
      {"Text2(0)", {2025, 6000, 1455, 480}, "0"},
      {"Text2(1)", {3945, 6000, 1455, 480}, "0"},
      {"Text2(2)", {5865, 6000, 1455, 480}, "0"},
      {"Label4(0)", {3585, 6000, 495, 735}, "："},
      {"Label4(1)", {5505, 6000, 495, 735}, "："},
      {"Label3", {705, 6960, 1455, 255}, "性状分离比为："},
      {"Text3(0)", {3000, 6720, 1485, 495}, "0"},
      {"Text3(1)", {5835, 6720, 1485, 495}, "0"},
      {"Label4(2)", {4755, 6600, 495, 735}, "："},
      {"Label13", {2040, 7080, 735, 375}, "红色"},
      {"Label14", {4920, 7080, 735, 375}, "白色"},
      {"Label9", {705, 7680, 1335, 255}, "总抽样数统计："},
      {"Text4", {2025, 7440, 855, 450}, "1000"},
      {"Image2", {3000, 7440, 1005, 375}, "批量抽取"},
      {"Image3", {4080, 7440, 1005, 375}, "单次抽取"},
      {"Image4", {5280, 7440, 1005, 375}, "清空重来"},
      {"Image5", {6480, 7440, 1005, 375}, "返回主选"},
      {"Label10", {8550, 1605, 1170, 210}, "播放背景音乐"},
      {"Label12", {10050, 1605, 1170, 210}, "更换背景音乐"},
      {"Label11", {5760, 8520, 6135, 375}, nullptr},
  };
  testing::expectLayout(w(), table);
  // The two white lines from 705 to 7305 twips.
  for (const auto& [name, y] : {std::pair{"Line1", 4200}, std::pair{"Line2", 4800}}) {
    SCOPED_TRACE(name);
    QWidget* line = control(w(), name);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->geometry(), QRect(ui::px(705), ui::px(y), ui::px(7305) - ui::px(705) + 1, 1));
    EXPECT_EQ(line->palette().color(QPalette::Window), QColor(Qt::white));
  }
}

struct Look {
  const char* name;
  const char* family;  // nullptr: the default font
  qreal points;
  QColor text;  // invalid: not set by the design
};

TEST_F(SegregationLab, ControlsHaveTheFontsAndColoursOfTheDesign) {
  open();
  const QColor orange(255, 128, 0);
  const QColor green(0, 128, 0);
  const Look table[] = {
      {"Label5", "黑体", 36, Qt::white},  {"Label7", nullptr, 0, {}},
      {"Text5", "宋体", 10.8, {}},        {"Text6", "宋体", 10.8, {}},
      {"Label6(0)", "黑体", 12, {}},      {"Label6(1)", "黑体", 12, {}},
      {"Label6(2)", "黑体", 12, {}},      {"Label1", nullptr, 0, {}},
      {"Text1(0)", "黑体", 18, {}},       {"Text1(2)", "黑体", 18, {}},
      {"Text2(0)", "黑体", 18, orange},   {"Text2(2)", "黑体", 18, orange},
      {"Label4(0)", "黑体", 21.6, {}},    {"Label4(2)", "黑体", 21.6, {}},
      {"Text3(0)", "黑体", 18, green},    {"Text3(1)", "黑体", 18, green},
      {"Label13", "宋体", 9, Qt::black},  {"Label14", "宋体", 9, Qt::black},
      {"Text4", "黑体", 15.6, {}},        {"Image2", "Tahoma", 8.4, {}},
      {"Image5", "Tahoma", 8.4, {}},      {"Label10", nullptr, 0, Qt::white},
      {"Label12", nullptr, 0, Qt::white}, {"Label11", nullptr, 0, Qt::white},
  };
  for (const Look& look : table) {
    SCOPED_TRACE(look.name);
    QWidget* widget = control(w(), look.name);
    ASSERT_NE(widget, nullptr);
    if (look.family) {
      EXPECT_EQ(widget->font().family(), QString::fromUtf8(look.family));
      EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), look.points);
    } else {
      EXPECT_EQ(widget->font(), QApplication::font());
    }
    if (look.text.isValid()) {
      const auto role = qobject_cast<QLineEdit*>(widget) ? QPalette::Text : QPalette::WindowText;
      EXPECT_EQ(widget->palette().color(role), look.text);
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      EXPECT_EQ(edit->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
      EXPECT_EQ(edit->isReadOnly(), std::string(look.name) != "Text4") << "only Text4 is typed in";
    }
  }
  EXPECT_TRUE(label("Label13")->font().bold());
  for (const char* name : {"Image2", "Image3", "Image4", "Image5"}) {
    EXPECT_EQ(control<ui::JCButton>(w(), name)->backColor(), QColor(192, 255, 255)) << name;
  }
  const QImage marker = control(w(), "Shape1")->grab().toImage();
  EXPECT_EQ(marker.pixelColor(marker.rect().center()), QColor(192, 255, 255));
  EXPECT_EQ(control(w(), "Label10")->cursor().shape(), Qt::BitmapCursor);
}

// --- Single draws, clears and the typed count: the edge cases --------------

struct Step {
  enum Kind { Draw, Batch, Clear, Type, Reopen } kind;
  Gamete male = Gamete::C;
  Gamete female = Gamete::C;
  const char* keys = "";  // for Type: replaces the box's text
};

Step draw(Gamete male, Gamete female) { return {Step::Draw, male, female}; }
const Step kBatch{Step::Batch};
const Step kClear{Step::Clear};
const Step kReopen{Step::Reopen};
Step typed(const char* keys) { return {Step::Type, Gamete::C, Gamete::C, keys}; }

struct EdgeCase {
  const char* name;
  std::vector<Step> steps;
  Board shown;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class SegregationEdges : public SegregationLab, public ::testing::WithParamInterface<EdgeCase> {};

constexpr Gamete C = Gamete::C;
constexpr Gamete c = Gamete::c;

std::vector<Step> repeated(int times, Step step) { return std::vector<Step>(times, step); }
std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const EdgeCase kEdgeCases[] = {
    {"FirstDrawCC",
     {draw(C, C)},
     {{"1", "0", "0"}, {"1", "0.00", "0.00"}, {"0", "1"}, "1", "1 : 0", "1 : 0", "CC", 2, 2285}},
    {"FirstDrawCcMaleC",
     {draw(C, c)},
     {{"0", "1", "0"}, {"1", "0", "0"}, {"0", "1"}, "1", "1 : 0", "0 : 1", "Cc", 2, 4185}},
    {"FirstDrawCcMaleLowerC",
     {draw(c, C)},
     {{"0", "1", "0"}, {"1", "0", "0"}, {"0", "1"}, "1", "0 : 1", "1 : 0", "Cc", 2, 4185}},
    {"FirstDrawcc",
     {draw(c, c)},
     {{"0", "0", "1"}, {"1", "0", "0"}, {"0.00", "1"}, "1", "0 : 1", "0 : 1", "cc", 3, 6095}},
    {"ThreeFiveTwo",
     repeated(2, draw(c, c)) + repeated(3, draw(C, c)) + repeated(3, draw(C, C)) +
         repeated(2, draw(c, C)),
     {{"3", "5", "2"},
      {"1", "1.67", "0.67"},
      {"4.00", "1"},
      "10",
      "6 : 4",
      "5 : 5",
      "Cc",
      2,
      4185}},
    {"ClearKeepsFlowerAndMarker",
     {draw(C, C), draw(c, c), kClear},
     {{"0", "0", "0"}, {"0", "0", "0"}, {"0", "0"}, "0", "0:0", "0:0", "Cc", 3, 6095}},
    {"ClearThenBatchDrawsNothing",
     {draw(C, C), kClear, kBatch},
     {{"0", "0", "0"}, {"0", "0", "0"}, {"0", "0"}, "0", "0:0", "0:0", "Cc", 2, 2285}},
    {"ClearThenSingleDraw",
     {draw(c, c), kClear, draw(C, C)},
     {{"1", "0", "0"}, {"1", "0.00", "0.00"}, {"0", "1"}, "1", "1 : 0", "1 : 0", "CC", 2, 2285}},
    {"EmptyBoxThenBatchDrawsNothing",
     {typed(""), kBatch},
     {{"0", "0", "0"}, {"0", "0", "0"}, {"0", "0"}, "", "0:0", "0:0", "Cc", 3, 4185}},
    {"EmptyBoxThenSingleDraw",
     {typed(""), draw(c, c)},
     {{"0", "0", "1"}, {"1", "0", "0"}, {"0.00", "1"}, "1", "0 : 1", "0 : 1", "cc", 3, 6095}},
    {"TypedCountIsIgnoredByAFirstDraw",
     {typed("25"), draw(C, c)},
     {{"0", "1", "0"}, {"1", "0", "0"}, {"0", "1"}, "1", "1 : 0", "0 : 1", "Cc", 2, 4185}},
    {"TypedCountCarriesOnAfterDraws",
     {draw(C, C), typed("0040"), draw(C, C)},
     {{"2", "0", "0"}, {"1", "0.00", "0.00"}, {"0", "1"}, "41", "2 : 0", "2 : 0", "CC", 2, 2285}},
    {"ReopenShowsTheDesignValues", {draw(C, C), draw(C, c), kReopen}, kDesign},
    {"TalliesContinueAcrossAReopen",
     {draw(C, C), draw(C, c), kReopen, draw(c, C)},
     {{"0", "1", "0"}, {"1", "0", "0"}, {"0", "1"}, "1", "2 : 1", "2 : 1", "Cc", 2, 4185}},
    {"ClearResetsTalliesKeptAcrossAReopen",
     {draw(C, C), kReopen, kClear, draw(c, C)},
     {{"0", "1", "0"}, {"1", "0", "0"}, {"0", "1"}, "1", "0 : 1", "1 : 0", "Cc", 2, 4185}},
};

TEST_P(SegregationEdges, ShowWhatTheDrawsLeft) {
  open();
  for (const Step& step : GetParam().steps) {
    switch (step.kind) {
      case Step::Draw: drawOnce(step.male, step.female); break;
      case Step::Batch: click("Image2"); break;
      case Step::Clear: click("Image4"); break;
      case Step::Type: typeDraws(QString::fromLatin1(step.keys)); break;
      case Step::Reopen: reopen(); break;
    }
    if (HasFatalFailure()) return;
  }
  expectBoard(board(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, SegregationEdges, ::testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Batches ----------------------------------------------------------------

struct BatchCase {
  const char* name;
  const char* typed;                   // nullptr: the box keeps its design text
  std::vector<qint64> boxAfterClicks;  // Text4 after each click of 批量抽取
  std::vector<qint64> totalAfterClicks;
};

void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }

class SegregationBatches : public SegregationLab,
                           public ::testing::WithParamInterface<BatchCase> {};

TEST_P(SegregationBatches, RunAsManyDrawsAsTheBoxSays) {
  const BatchCase& b = GetParam();
  open();
  if (b.typed) typeDraws(QString::fromLatin1(b.typed));
  for (std::size_t i = 0; i < b.boxAfterClicks.size(); ++i) {
    SCOPED_TRACE(i + 1);
    click("Image2");
    EXPECT_EQ(text("Text4"), QString::number(b.boxAfterClicks[i]));
    EXPECT_EQ(total(), b.totalAfterClicks[i]);
  }
}

const BatchCase kBatchCases[] = {
    {"DesignThousandDoubles", nullptr, {1000, 2000, 4000, 8000}, {1000, 2000, 4000, 8000}},
    {"TypedFourDigits", "9999", {9999, 19998, 39996}, {9999, 19998, 39996}},
    {"TypedOne", "1", {1, 2, 4}, {1, 2, 4}},
    {"TypedZero", "0", {0, 0}, {0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SegregationBatches, ::testing::ValuesIn(kBatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether the box shows its whole text, none of it scrolled out of sight: a
// paint places the text, and the caret after its last digit then stands a
// text's width from where the start is still inside the box.
bool showsWhole(QLineEdit* box) {
  box->setCursorPosition(int(box->text().size()));
  box->grab();
  const qreal start = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() -
                      QFontMetricsF(box->font()).horizontalAdvance(box->text());
  return start >= box->contentsRect().left();
}

TEST_F(SegregationLab, LongNumbersAreShownWhole) {
  open();
  const QFont design = box("Text4")->font();
  typeDraws(QStringLiteral("9999"));
  for (int i = 0; i < 5; ++i) click("Image2");
  ASSERT_EQ(text("Text4"), QStringLiteral("159984"));
  for (const char* name : {"Text4", "Text1(1)", "Text5", "Text6"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(showsWhole(box(name))) << text(name).toStdString();
  }
  EXPECT_LT(box("Text4")->font().pointSizeF(), design.pointSizeF());
  click("Image4");
  EXPECT_EQ(box("Text4")->font().pointSizeF(), design.pointSizeF());
}

TEST_F(SegregationLab, ABatchAfterSingleDrawsAddsTheBoxesNumber) {
  open();
  for (int i = 0; i < 3; ++i) click("Image3");
  EXPECT_EQ(text("Text4"), QStringLiteral("3"));
  click("Image2");
  EXPECT_EQ(text("Text4"), QStringLiteral("6"));
  EXPECT_EQ(total(), 6);
}

TEST_F(SegregationLab, ABatchShowsOnlyItsEnd) {
  open();
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  for (const char* name :
       {"Text1(0)", "Text1(1)", "Text1(2)", "Text2(1)", "Text3(0)", "Text4", "Text5", "Text6"}) {
    spies.push_back(std::make_unique<QSignalSpy>(box(name), &QLineEdit::textChanged));
  }
  click("Image2");
  ASSERT_EQ(total(), 1000);
  for (const auto& spy : spies) EXPECT_LE(spy->count(), 1);
}

TEST_F(SegregationLab, TheBoxAfterABatchAgreesWithItsTallies) {
  open();
  click("Image2");
  const Board b = board();
  const QStringList male = b.male.split(QStringLiteral(" : "));
  const QStringList female = b.female.split(QStringLiteral(" : "));
  ASSERT_EQ(male.size(), 2);
  ASSERT_EQ(female.size(), 2);
  EXPECT_EQ(male[0].toLongLong() + male[1].toLongLong(), 1000);
  EXPECT_EQ(female[0].toLongLong() + female[1].toLongLong(), 1000);
  const qint64 CC = b.counts[0].toLongLong(), Cc = b.counts[1].toLongLong(),
               cc = b.counts[2].toLongLong();
  EXPECT_EQ(male[0].toLongLong() + female[0].toLongLong(), 2 * CC + Cc);
  EXPECT_EQ(b.genotype[1], QString::number(double(Cc) / CC, 'f', 2));
  EXPECT_EQ(b.phenotype[0], QString::number(double(CC + Cc) / cc, 'f', 2));
  EXPECT_EQ(b.large, kGenotypeRows[b.marker == 2285 ? 0 : b.marker == 4185 ? 1 : 2].name);
}

// --- Typing into the draw-count box -------------------------------------------

TEST_F(SegregationLab, OnlyDigitsAndFourOfThemAtMostCanBeTyped) {
  open();
  typeDraws(QStringLiteral("1a 2.3-45"));
  EXPECT_EQ(text("Text4"), QStringLiteral("1234"));
  QTest::keyClick(box("Text4"), Qt::Key_Backspace);
  EXPECT_EQ(text("Text4"), QStringLiteral("123"));
  QTest::keyClicks(box("Text4"), QStringLiteral("x9"));
  EXPECT_EQ(text("Text4"), QStringLiteral("1239"));
}

// --- A fair generator, also within one clock tick ---------------------------------

// The clock of the fakes stands still: every reseed of the 100,000 draws sees the
// same tick, so only the generator's running state keeps the draws apart.
TEST_F(SegregationLab, HundredThousandDrawsSegregateOneTwoOne) {
  open();
  typeDraws(QStringLiteral("3125"));
  for (int i = 0; i < 6; ++i) click("Image2");
  const Board b = board();
  ASSERT_EQ(b.draws, QStringLiteral("100000"));
  const double n = 100000;
  const double counts[] = {b.counts[0].toDouble(), b.counts[1].toDouble(), b.counts[2].toDouble()};
  const double p[] = {0.25, 0.5, 0.25};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(kGenotypeRows[i].name.toStdString());
    EXPECT_LE(std::abs(counts[i] - n * p[i]), 4 * std::sqrt(n * p[i] * (1 - p[i])));
  }

  // The two gametes of a draw, from what the boxes show: male C with female c
  // is the male C tally less CC, and so on.
  const double maleC = b.male.split(QStringLiteral(" : "))[0].toDouble();
  const double femaleC = b.female.split(QStringLiteral(" : "))[0].toDouble();
  const double observed[2][2] = {{counts[0], maleC - counts[0]}, {femaleC - counts[0], counts[2]}};
  ASSERT_GE(observed[0][1], 0);
  ASSERT_GE(observed[1][0], 0);
  const double rows[] = {maleC, n - maleC};
  const double columns[] = {femaleC, n - femaleC};
  for (double side : {maleC, femaleC}) {
    EXPECT_LE(std::abs(side - n / 2), 4 * std::sqrt(n / 4));
  }
  // Independence: chi-square with one degree of freedom, within 4 standard deviations.
  double chiSquare = 0;
  for (int male = 0; male < 2; ++male) {
    for (int female = 0; female < 2; ++female) {
      const double expected = rows[male] * columns[female] / n;
      chiSquare +=
          (observed[male][female] - expected) * (observed[male][female] - expected) / expected;
    }
  }
  EXPECT_LE(chiSquare, 16.0);
}

// --- Music and the ways out ---------------------------------------------------------

TEST_F(SegregationLab, TheMusicLabels) {
  open();
  clickOn(label("Label10"));
  EXPECT_EQ(label("Label10")->caption(), QStringLiteral("关闭背景音乐"));
  EXPECT_TRUE(label("Label12")->isVisible());
  ASSERT_EQ(fakes.midi.commands.size(), 4);
  EXPECT_TRUE(fakes.midi.commands[2].startsWith(QStringLiteral("open sequencer!")));
  clickOn(label("Label12"));
  EXPECT_EQ(fakes.midi.commands.size(), 8);
  clickOn(label("Label10"));
  EXPECT_EQ(label("Label10")->caption(), QStringLiteral("播放背景音乐"));
  EXPECT_FALSE(label("Label12")->isVisible());
  EXPECT_EQ(fakes.midi.commands.mid(8), (QStringList{"stop midi", "close midi"}));
}

TEST_F(SegregationLab, LeavingStopsTheMusicTheStudentTurnedOff) {
  for (const Way way : kBothWays) {
    SCOPED_TRACE(wayName(way));
    open();
    clickOn(label("Label10"));
    fakes.midi.commands.clear();
    leave(form, "Image5", way);
    ASSERT_GE(fakes.midi.commands.size(), 2);
    EXPECT_EQ(fakes.midi.commands.mid(0, 2), (QStringList{"stop midi", "close midi"}));
    EXPECT_FALSE(fakes.midi.commands.contains(QStringLiteral("play midi")));
    testing::settle();
  }
  open();
  EXPECT_EQ(label("Label10")->caption(), QStringLiteral("播放背景音乐"));
  EXPECT_FALSE(label("Label12")->isVisible());
}

}  // namespace
}  // namespace tess::segregation
