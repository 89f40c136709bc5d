/*
 * Tests of the test-cross laboratory form, run inside the shell fixture. The form is opened
 * through the menu's button, then driven as a student would drive it: typing into the mother box
 * Text1, pressing the gamete (Image4) and offspring (Image5) buttons, and leaving by Image6.
 * Checks cover layout and fonts, the tester box Text2, the phenotype words in qbbx and Label9, and
 * the message label Label1. Expected messages come from the genetics helpers, and the picture in
 * Image2 is compared pixel for pixel with stored resource images. Parameterized suites cover
 * typing edge cases, refused genotypes and each offspring pattern.
 */
#include "testcross/form/testcross_form.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <cmath>

#include "genetics/checks.h"
#include "genetics/gamete_list.h"
#include "layout.h"
#include "shell_fixture.h"
#include "testcross/offspring_list.h"
#include "testcross/offspring_pictures.h"
#include "ui/twips.h"

namespace tess::testcross {
namespace {

using testing::clickOn;
using testing::control;

// Every message the form writes into Label1 starts with a CR LF break, so the expected texts are
// built with one in front.
const QString kBreak = QStringLiteral("\r\n");
const QString kStatus = kBreak + genetics::kPlantTypingStatus;
const QString kRefused = kBreak + genetics::kRefusedLetterMessage;
const QString kLength = kBreak + genetics::kGenotypeLengthMessage;
// The three mother refusals that only the analysis buttons give. In the Refusal table a foreign
// letter gets kKinds, a lower-case-first pair gets kOrder, and one letter used for two pairs gets
// kAlike.
const QString kKinds =
    kBreak + QStringLiteral("    抱歉！您输入的母本等位基因字符种类可能有误，请检查！");
const QString kOrder =
    kBreak + QStringLiteral("    抱歉！您输入的母本等位基因大小写顺序可能有误，请检查！");
const QString kAlike =
    kBreak + QStringLiteral("    抱歉！您输入的母本不同等位基因使用了相同字符，请检查！");

// Both this and picture() convert to RGB32, so the comparison rests on pixels and not on the image
// format. The path is :/art/<pictureFolder(list)>/<number>.png.
QImage stored(PictureRef n) {
  return QImage(QStringLiteral(":/art/%1/%2.png").arg(pictureFolder(n.list)).arg(n.number))
      .convertToFormat(QImage::Format_RGB32);
}

struct TestCrossLab : testing::ShellFixture {
  TestCrossLab() { navigator.setForm(shell::Destination::TestCross, &form); }

  // From the menu, as the student opens it.
  void open() {
    menu.show();
    // On the menu window, Image6 is the test-cross button; on the form, the same name is the
    // return button.
    clickOn(control(menu.window(), "Image6"));
    ASSERT_TRUE(form.isLoaded());
  }
  QWidget* window() const { return form.window(); }
  QLineEdit* box(const char* name) const { return control<QLineEdit>(window(), name); }
  QString caption(const char* name) const { return control<ui::Label>(window(), name)->caption(); }
  QImage picture() const {
    return control<ui::Picture>(window(), "Image2")
        ->picture()
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
  void click(const char* button) { clickOn(control(window(), button)); }

  // Home, then Shift+End, selects the whole text, and one Backspace deletes it, so the form sees a
  // single change to an empty box.
  void clearBox() {
    QTest::keyClick(box("Text1"), Qt::Key_Home);
    QTest::keyClick(box("Text1"), Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(box("Text1"), Qt::Key_Backspace);
  }
  void typeAfterClearing(const QString& keys) {
    clearBox();
    QTest::keyClicks(box("Text1"), keys);
  }
  // Selects one letter and types another over it: one edit.
  void replaceLetter(int index, char letter) {
    QTest::keyClick(box("Text1"), Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(box("Text1"), Qt::Key_Right);
    QTest::keyClick(box("Text1"), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(box("Text1"), letter);
  }

  // Built after the ShellFixture members it takes, and destroyed before them.
  testcross::TestCrossForm form{host, fakes.services, navigator};
};

TEST_F(TestCrossLab, OpensFromTheMenuWithItsDesign) {
  open();
  // Opening the form unloads the menu, leaving one window on screen.
  EXPECT_FALSE(menu.isLoaded());
  EXPECT_EQ(shownWindow(), window());
  EXPECT_EQ(window()->windowTitle(), QStringLiteral("Orlimo遗传——测交模拟实验"));
  EXPECT_EQ(window()->size(), ui::twipsSize(12000, 8964));

  // Rectangles are in twips; expectLayout converts them before comparing geometry.
  const testing::Placed table[] = {
      {"Label2", {720, 2280, 2295, 255}, "第1对相对性状（显/隐）"},
      {"Label5", {3000, 2280, 2295, 255}, "第2对相对性状（显/隐）"},
      {"Label6", {5160, 2280, 2295, 255}, "第3对相对性状（显/隐）"},
      {"bx01", {720, 2640, 1575, 375}, "高茎与矮茎"},
      {"bx02", {3000, 2640, 1455, 375}, "腋生与顶生"},
      {"bx03", {5160, 2640, 1575, 375}, "红花与白花"},
      {"Label4", {7800, 2280, 1455, 255}, "母本表现型"},
      {"Label8", {10080, 2280, 1455, 255}, "父本表现型"},
      {"Label3", {840, 3600, 2175, 255}, "母本基因型："},
      {"Label7", {4320, 3600, 2175, 255}, "父本基因型："},
      // The words of mother and tester replace their design text at load.
      {"qbbx", {7320, 2640, 2175, 495}},
      {"Label9", {9480, 2640, 2175, 495}},
      {"Image4", {720, 7560, 2130, 495}, "亲本配子类型及比例"},
      {"Image5", {3000, 7560, 2130, 495}, "子代基因型及表现型"},
      {"Image6", {5280, 7560, 1650, 495}, "返回主选"},
      {"Text1", {1920, 3360, 2175, 585}},
      {"Text2", {5520, 3600, 1215, 270}},
      {"Label1", {1080, 4440, 5415, 2775}},
      {"Image2", {7680, 3240, 3696, 4380}},
      {"Label11", {5760, 8520, 6135, 375}},
  };
  testing::expectLayout(window(), table, [](QWidget* widget, const testing::Placed&) {
    if (auto* button = qobject_cast<ui::JCButton*>(widget)) {
      EXPECT_EQ(button->backColor(), QColor(192, 255, 255));
    }
  });
  EXPECT_EQ(control<QWidget>(window(), "bx01")->toolTip(), QStringLiteral("植株的高与矮"));
  EXPECT_EQ(control<QWidget>(window(), "bx02")->toolTip(),
            QStringLiteral("花着生的位置是叶腋或茎顶"));
  EXPECT_EQ(control<QWidget>(window(), "bx03")->toolTip(), QStringLiteral("花的颜色红与白"));
  // Six letters: at most three allele pairs.
  EXPECT_EQ(box("Text1")->maxLength(), 6);
  EXPECT_TRUE(box("Text2")->isReadOnly());
  // Image45 covers the whole window; the contrast test reads it as the background.
  EXPECT_EQ(control<QWidget>(window(), "Image45")->geometry(),
            QRect(QPoint(0, 0), window()->size()));
}

TEST_F(TestCrossLab, ShowsItsWordsInTheirDesignFontsAndColours) {
  open();
  struct Look {
    const char* name;
    const char* family;
    qreal points;
    QColor colour;
    bool centred;
  };
  const QColor green(0, 128, 0);
  const Look labels[] = {
      {"bx01", "黑体", 12, green, false},  {"bx02", "黑体", 12, green, false},
      {"bx03", "黑体", 12, green, false},  {"qbbx", "黑体", 15, QColor(0, 0, 255), true},
      {"Label9", "黑体", 15, green, true},
  };
  for (const Look& l : labels) {
    SCOPED_TRACE(l.name);
    auto* label = control<ui::Label>(window(), l.name);
    EXPECT_EQ(label->font().family(), QString::fromUtf8(l.family));
    EXPECT_EQ(label->font().pointSizeF(), l.points);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), l.colour);
    EXPECT_EQ(bool(label->alignment() & Qt::AlignHCenter), l.centred);
    EXPECT_TRUE(label->testAttribute(Qt::WA_TranslucentBackground));
  }
  auto* messages = control<ui::Label>(window(), "Label1");
  EXPECT_EQ(messages->palette().color(QPalette::WindowText), QColor(0, 64, 0));
  EXPECT_TRUE(messages->testAttribute(Qt::WA_TranslucentBackground));

  EXPECT_EQ(box("Text1")->font().family(), QStringLiteral("黑体"));
  EXPECT_EQ(box("Text1")->font().pointSizeF(), 26.4);
  EXPECT_EQ(box("Text1")->palette().color(QPalette::Text), QColor(0, 0, 255));
  EXPECT_EQ(box("Text1")->palette().color(QPalette::Base), QColor(255, 255, 192));
  for (const char* name : {"Text1", "Text2"}) {
    EXPECT_TRUE(box(name)->alignment() & Qt::AlignHCenter) << name;
  }
  // The tester box keeps the window's font instead of a design font of its own.
  EXPECT_EQ(box("Text2")->font(), window()->font());
  for (const char* name : {"Image4", "Image5", "Image6"}) {
    SCOPED_TRACE(name);
    auto* button = control<ui::JCButton>(window(), name);
    EXPECT_EQ(button->font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(button->font().pointSizeF(), 8.4);
  }
}

// The WCAG relative luminance of an sRGB colour.
double luminance(const QColor& c) {
  // sRGB channels are linearised below and above the 0.03928 threshold, then weighted by how
  // strongly each reads.
  const auto linear = [](double v) {
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// The message area reads as strongly as the other laboratories' ones: their
// face and weight, and its text against the darkest background under it at
// the 4.5 : 1 contrast of WCAG at least.
TEST_F(TestCrossLab, TheMessageAreaReadsLikeTheOtherLaboratories) {
  open();
  auto* messages = control<ui::Label>(window(), "Label1");
  const QFontInfo shown(messages->font());
  // Compared through QFontInfo, so the family actually resolved after font substitution counts, on
  // both sides.
  EXPECT_EQ(shown.family(), QFontInfo(ui::designFont(QStringLiteral("微软雅黑"), 9)).family());
  EXPECT_GE(shown.weight(), QFont::Normal);
  EXPECT_GE(shown.pixelSize(), 12);

  // Scaled to the window as it is shown, then cut to the message label's rectangle, so only pixels
  // under the text count.
  const QImage background = control<ui::Picture>(window(), "Image45")
                                ->picture()
                                .toImage()
                                .scaled(window()->size())
                                .copy(messages->geometry());
  // Luminance runs from 0 to 1, so starting at 1 lets any pixel lower it.
  double darkest = 1;
  for (int y = 0; y < background.height(); ++y) {
    for (int x = 0; x < background.width(); ++x) {
      darkest = std::min(darkest, luminance(background.pixelColor(x, y)));
    }
  }
  const double text = luminance(messages->palette().color(QPalette::WindowText));
  // For the text colour (0, 64, 0) only green counts. 64/255 ≈ 0.251 linearises to about 0.051, so
  // the text luminance is about 0.037, and the darkest background must reach about 4.5 × 0.087 −
  // 0.05 ≈ 0.34.
  EXPECT_GE((darkest + 0.05) / (text + 0.05), 4.5);
}

// Every list, message and status stands whole in the message area.
TEST_F(TestCrossLab, EveryTextFitsIntoTheMessageArea) {
  open();
  auto* messages = control<ui::Label>(window(), "Label1");
  const auto fits = [&] {
    // heightForWidth at the label's own width is the height the wrapped caption needs; it must not
    // be taller than the label.
    EXPECT_LE(messages->heightForWidth(messages->width()), messages->height())
        << messages->caption().toStdString();
  };
  fits();
  // Full, partial, refused and wrongly ordered mothers, so the status, refusal and both list texts
  // are all measured.
  for (const char* mother : {"DdTtRr", "DdTtRR", "DdTt", "DD", "dD", "DdT", "DdTtrR"}) {
    SCOPED_TRACE(mother);
    typeAfterClearing(QString::fromLatin1(mother));
    fits();
    for (const char* button : {"Image4", "Image5"}) {
      click(button);
      fits();
    }
  }
}

// The tester is the mother with every letter in lower case. Three heterozygous pairs give 2 × 2 ×
// 2 = 8 offspring genotypes in equal shares.
TEST_F(TestCrossLab, OpensWithTheOffspringOfTheLoadGenotype) {
  open();
  EXPECT_EQ(box("Text1")->text(), QStringLiteral("DdTtRr"));
  EXPECT_EQ(box("Text2")->text(), QStringLiteral("ddttrr"));
  EXPECT_EQ(caption("Label9"), QStringLiteral("矮茎顶生白花"));
  EXPECT_EQ(caption("qbbx"), QStringLiteral("高茎腋生红花"));
  EXPECT_EQ(
      caption("Label1"),
      QStringLiteral("\r\n   测交后代基因型分析结果如下：\r\n\r\n1、共有 8 种基因型后代\r\n\r\n"
                     "2、测交后代基因类型为：\r\n\r\n"
                     "    DdTtRr、 DdTtrr、 DdttRr、 Ddttrr、 ddTtRr、 ddTtrr、 ddttRr、 ddttrr"
                     "\r\n\r\n3、后代基因型比例为：\r\n\r\n"
                     "    1 ： 1  ：  1  ：  1  ： 1  ：  1  ：  1  ：  1"));
  EXPECT_EQ(picture(), stored({2, 27}));
  // No message box is shown on opening.
  EXPECT_TRUE(fakes.messages.shown.empty());
}

// Each heterozygous pair doubles the gamete kinds: 2 × 2 × 2 = 8.
TEST_F(TestCrossLab, TheGameteButtonListsTheMothersGametesUnderItsHeader) {
  open();
  click("Image4");
  EXPECT_EQ(caption("Label1"),
            QStringLiteral("\r\n   分析结果如下（母本减数分裂时所产生的配子类型）：\r\n\r\n"
                           "1、共有 8 种配子\r\n\r\n2、配子类型为：\r\n\r\n"
                           "    DTR、 DTr、 DtR、 Dtr、 dTR、 dTr、 dtR、 dtr\r\n\r\n"
                           "3、配子比例为：\r\n\r\n"
                           "    1 ： 1  ：  1  ：  1  ： 1  ：  1  ：  1  ：  1"));
  EXPECT_EQ(picture(), stored({2, 27}));
}

// Typing into an emptied box, key by key.
struct TypingCase {
  // The keys sent one by one to the emptied Text1.
  const char* keys;
  // What Text1 holds once every refused key has been dropped.
  const char* text;
  const char* tester;
  const char* testerWords;
  const char* motherWords;
  // True when Label1 shows the refusal message rather than the plain status.
  bool refused;
};

// Names each case by its keys in failure output.
void PrintTo(const TypingCase& c, std::ostream* os) { *os << "keys \"" << c.keys << '"'; }

struct Typing : TestCrossLab, ::testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, FollowsEveryLetterWithTesterWordsAndCheck) {
  const TypingCase& t = GetParam();
  open();
  typeAfterClearing(QString::fromUtf8(t.keys));
  EXPECT_EQ(box("Text1")->text(), QString::fromUtf8(t.text));
  // The caret ends after the last accepted letter.
  EXPECT_EQ(box("Text1")->cursorPosition(), box("Text1")->text().size());
  EXPECT_EQ(box("Text2")->text(), QString::fromUtf8(t.tester));
  EXPECT_EQ(caption("Label9"), QString::fromUtf8(t.testerWords));
  EXPECT_EQ(caption("qbbx"), QString::fromUtf8(t.motherWords));
  EXPECT_EQ(caption("Label1"), t.refused ? kRefused : kStatus);
  // While typing, the picture falls back to the neutral one.
  EXPECT_EQ(picture(), stored(kNeutralPicture));
}

// "DT": T does not pair with D and is refused, so "D" stays, with an odd length and no tester or
// words. "DdTR": R is refused after T, so "DdT" has the tester "dd" for its one complete pair.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, Typing,
    ::testing::Values(
        // A pair with its lower case first passes while typing.
        TypingCase{"dD", "dD", "dd", "矮茎", "高茎", false},
        TypingCase{"DdD", "Dd", "dd", "矮茎", "高茎", true},
        TypingCase{"Ddd", "Dd", "dd", "矮茎", "高茎", true},
        TypingCase{"DT", "D", "", "", "", true}, TypingCase{"DdT", "DdT", "dd", "矮茎", "", false},
        TypingCase{"DdtT", "DdtT", "ddtt", "矮茎顶生", "高茎腋生", false},
        TypingCase{"DdTR", "DdT", "dd", "矮茎", "", true},
        TypingCase{"DdTtD", "DdTt", "ddtt", "矮茎顶生", "高茎腋生", true},
        TypingCase{"DdTtd", "DdTt", "ddtt", "矮茎顶生", "高茎腋生", true},
        TypingCase{"DdTtT", "DdTt", "ddtt", "矮茎顶生", "高茎腋生", true},
        TypingCase{"DdTtR", "DdTtR", "ddtt", "矮茎顶生", "", false},
        TypingCase{"DdTtRr", "DdTtRr", "ddttrr", "矮茎顶生白花", "高茎腋生红花", false},
        TypingCase{"DdTtRR", "DdTtRR", "ddttrr", "矮茎顶生白花", "高茎腋生红花", false},
        TypingCase{"ddttrr", "ddttrr", "ddttrr", "矮茎顶生白花", "矮茎顶生白花", false},
        // At six letters the case order counts.
        TypingCase{"DdTtrR", "DdTtr", "ddtt", "矮茎顶生", "", true},
        // Only letters reach the box.
        TypingCase{"D1d T.t\r", "DdTt", "ddtt", "矮茎顶生", "高茎腋生", false},
        // Backspace does; the shorter text is judged by its new length.
        TypingCase{"DdX\bTt", "DdTt", "ddtt", "矮茎顶生", "高茎腋生", false},
        TypingCase{"DdTt\b", "DdT", "dd", "矮茎", "", false}));

// Emptying the box shows the status only; an empty box is not refused while typing.
TEST_F(TestCrossLab, ClearingTheBoxEmptiesTesterAndWords) {
  open();
  clearBox();
  EXPECT_EQ(box("Text1")->text(), QString());
  EXPECT_EQ(box("Text2")->text(), QString());
  EXPECT_EQ(caption("Label9"), QString());
  EXPECT_EQ(caption("qbbx"), QString());
  EXPECT_EQ(caption("Label1"), kStatus);
  EXPECT_EQ(picture(), stored(kNeutralPicture));
}

// Left puts the caret between d and T, and Backspace removes d. The resulting "DT" fails at its
// new length, so T is dropped and "D" stays with the refusal.
TEST_F(TestCrossLab, DeletingTheMiddleLetterIsJudgedAtTheNewLength) {
  open();
  typeAfterClearing(QStringLiteral("DdT"));
  QTest::keyClick(box("Text1"), Qt::Key_Left);
  QTest::keyClick(box("Text1"), Qt::Key_Backspace);
  EXPECT_EQ(box("Text1")->text(), QStringLiteral("D"));
  EXPECT_EQ(box("Text2")->text(), QString());
  EXPECT_EQ(caption("Label9"), QString());
  EXPECT_EQ(caption("Label1"), kRefused);
}

// A foreign letter passes while typing, because the tester only lowers each pair's first letter.
// The analysis buttons then refuse it.
TEST_F(TestCrossLab, ReplacingALetterInOneEditIsNotRefused) {
  open();
  replaceLetter(1, 'x');
  EXPECT_EQ(box("Text1")->text(), QStringLiteral("DxTtRr"));
  EXPECT_TRUE(box("Text2")->text().startsWith(QStringLiteral("xx")));
  EXPECT_EQ(caption("Label1"), kStatus);
  for (const char* button : {"Image4", "Image5"}) {
    click(button);
    EXPECT_EQ(caption("Label1"), kKinds) << button;
    EXPECT_EQ(picture(), stored(kNeutralPicture)) << button;
  }
}

// Genotypes the mother's test refuses, and lengths no list takes; both
// buttons write the same message and leave the neutral picture.
struct RefusalCase {
  // Typed first, as in Typing.
  const char* keys;                         // typed into the emptied box
  // Applied in order: {0, 'd'} then {1, 'D'} turns "DdTtRr" into "ddTtRr" and then "dDTtRr".
  std::vector<std::pair<int, char>> edits;  // then letters replaced one by one
  QString message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << "keys \"" << c.keys << '"';
  for (const auto& [at, letter] : c.edits) *os << ", " << letter << " at " << at;
}

struct Refusal : TestCrossLab, ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, EitherButtonWritesOnlyTheMessage) {
  const RefusalCase& t = GetParam();
  // Each button gets a fresh opening; leaving by Image6 at the end of the loop lets the form load
  // again.
  for (const char* button : {"Image4", "Image5"}) {
    SCOPED_TRACE(button);
    open();
    typeAfterClearing(QString::fromUtf8(t.keys));
    for (const auto& [index, letter] : t.edits) replaceLetter(index, letter);
    const QString text = box("Text1")->text();
    click(button);
    EXPECT_EQ(caption("Label1"), t.message);
    EXPECT_EQ(picture(), stored(kNeutralPicture));
    // A refusal leaves the typed genotype as it was.
    EXPECT_EQ(box("Text1")->text(), text);
    click("Image6");
  }
}

// {3, 'd'} makes "DdTdRr", where d stands for two pairs. The lengths 0, 1, 3 and 5 leave a pair
// incomplete and get kLength.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, Refusal,
    ::testing::Values(RefusalCase{"dD", {}, kOrder}, RefusalCase{"DdtT", {}, kOrder},
                      RefusalCase{"DdTtRr", {{0, 'd'}, {1, 'D'}}, kOrder},
                      RefusalCase{"DdTtRr", {{1, 'x'}}, kKinds},
                      RefusalCase{"DdTtRr", {{3, 'd'}}, kAlike}, RefusalCase{"", {}, kLength},
                      RefusalCase{"D", {}, kLength}, RefusalCase{"DdT", {}, kLength},
                      RefusalCase{"DdTtR", {}, kLength}));

// Every pattern of every length, through both buttons.
struct AnalysisCase {
  std::string mother;
  PictureRef picture;
};

void PrintTo(const AnalysisCase& c, std::ostream* os) { *os << '"' << c.mother << '"'; }

struct Analysis : TestCrossLab, ::testing::WithParamInterface<AnalysisCase> {};

TEST_P(Analysis, BothButtonsListAndShowThePictureOfThePattern) {
  const AnalysisCase& t = GetParam();
  open();
  const QString mother = QString::fromStdString(t.mother);
  typeAfterClearing(mother);
  ASSERT_EQ(box("Text1")->text(), mother);
  // The expected texts are built from the same split letters with the genetics helpers, so this
  // test checks the wiring and not the wording.
  const genetics::AlleleLetters letters = genetics::SplitGenotype(box("Text1")->text());

  click("Image4");
  EXPECT_EQ(caption("Label1"), genetics::gameteListText(kGameteListHeader, letters));
  EXPECT_EQ(picture(), stored(t.picture));

  typeAfterClearing(mother);
  // Retyping resets the picture to neutral, so the next check proves that Image5 draws the picture
  // itself.
  EXPECT_EQ(picture(), stored(kNeutralPicture));
  click("Image5");
  EXPECT_EQ(caption("Label1"), testCrossOffspringText(letters));
  EXPECT_EQ(picture(), stored(t.picture));
  EXPECT_EQ(box("Text1")->text(), mother);
}

// One case per row of offspringPictures(). Pair k uses D, T and R in turn: the pattern
// {Heterozygous, HomozygousRecessive} gives "Ddtt".
std::vector<AnalysisCase> everyPattern() {
  // An example mother per pattern, from the letters D, T and R.
  std::vector<AnalysisCase> cases;
  for (const OffspringPicture& row : offspringPictures()) {
    static const char* const letters[] = {"D", "T", "R"};
    std::string mother;
    for (std::size_t k = 0; k < row.pattern.size(); ++k) {
      const std::string upper = letters[k];
      const std::string lower = QString::fromStdString(upper).toLower().toStdString();
      switch (row.pattern[k]) {
        case genetics::PairState::HomozygousDominant: mother += upper + upper; break;
        case genetics::PairState::Heterozygous: mother += upper + lower; break;
        case genetics::PairState::HomozygousRecessive: mother += lower + lower; break;
      }
    }
    cases.push_back({mother, row.ref});
  }
  // A mother with letters other than D, T and R, paired with its expected picture.
  cases.push_back({"MmKkhh", {2, 21}});
  return cases;
}

// The mother's letters serve as each case's test name.
INSTANTIATE_TEST_SUITE_P(EveryPattern, Analysis, ::testing::ValuesIn(everyPattern()),
                         [](const auto& info) { return info.param.mother; });

// A paste goes through the letter rule as typing does: the digits of
// "Mm1122" never reach the box, so no digit pair is analysed as a cross.
TEST_F(TestCrossLab, APasteBringsOnlyItsLetters) {
  open();
  QGuiApplication::clipboard()->setText(QStringLiteral("Mm1122"));
  clearBox();
  // Shift+Insert pastes from the application clipboard.
  QTest::keyClick(box("Text1"), Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(box("Text1")->text(), QStringLiteral("Mm"));
  EXPECT_EQ(box("Text2")->text(), QStringLiteral("mm"));
  EXPECT_EQ(caption("qbbx"), QStringLiteral("高茎"));
  click("Image5");
  EXPECT_EQ(caption("Label1"),
            testCrossOffspringText(genetics::SplitGenotype(QStringLiteral("Mm"))));

  QGuiApplication::clipboard()->setText(QStringLiteral("11"));
  clearBox();
  QTest::keyClick(box("Text1"), Qt::Key_Insert, Qt::ShiftModifier);
  // "11" has no letters, so the box stays empty.
  EXPECT_EQ(box("Text1")->text(), QString()) << "nothing to paste";
}

TEST_F(TestCrossLab, ARightClickOnEitherBoxEmptiesTheClipboardAndNothingElse) {
  open();
  for (const char* name : {"Text2", "Text1"}) {
    SCOPED_TRACE(name);
    // An image is set first so the clear can be seen. This fake is the platform clipboard, apart
    // from QGuiApplication's.
    fakes.clipboard.setImage(QImage(4, 4, QImage::Format_RGB32));
    const int clears = fakes.clipboard.clears;
    const QString label1 = caption("Label1");
    QTest::mouseClick(box(name), Qt::RightButton);
    // Exactly one clear per right click, with no context menu and no change to the boxes or
    // messages.
    EXPECT_EQ(fakes.clipboard.clears, clears + 1);
    EXPECT_TRUE(fakes.clipboard.image().isNull());
    EXPECT_TRUE(box(name)->isEnabled());
    EXPECT_EQ(box(name)->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(box("Text1")->text(), QStringLiteral("DdTtRr"));
    EXPECT_EQ(box("Text2")->text(), QStringLiteral("ddttrr"));
    EXPECT_EQ(caption("Label1"), label1);
  }
}

TEST_F(TestCrossLab, TheLockedTesterBoxTakesNoTyping) {
  open();
  // Read-only: neither typed letters nor Backspace change it.
  QTest::keyClicks(box("Text2"), QStringLiteral("Aa"));
  QTest::keyClick(box("Text2"), Qt::Key_Backspace);
  EXPECT_EQ(box("Text2")->text(), QStringLiteral("ddttrr"));
}

TEST_F(TestCrossLab, ReopeningStartsAgainFromTheLoadGenotype) {
  open();
  typeAfterClearing(QStringLiteral("Mm"));
  click("Image6");
  // Lets the deferred deletions from leaving run before the menu's button reopens the form.
  testing::settle();
  clickOn(control(menu.window(), "Image6"));
  // Reopening returns to the load genotype DdTtRr and its offspring list, not to the "Mm" typed
  // before.
  EXPECT_EQ(box("Text1")->text(), QStringLiteral("DdTtRr"));
  EXPECT_EQ(caption("Label1"),
            testCrossOffspringText(genetics::SplitGenotype(QStringLiteral("DdTtRr"))));
  EXPECT_EQ(picture(), stored({2, 27}));
}

}  // namespace
}  // namespace tess::testcross
