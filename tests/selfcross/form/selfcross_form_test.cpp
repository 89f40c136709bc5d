#include "selfcross/form/selfcross_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "genetics/gamete_list.h"
#include "genetics/genotype.h"
#include "layout.h"
#include "print_qt.h"
#include "selfcross/offspring_list.h"
#include "selfcross/offspring_pictures.h"
#include "shell_fixture.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace tess::selfcross {
namespace {

using testing::clickOn;
using testing::control;

const QString kBreak = QStringLiteral("\r\n");
const QString kTyping = QStringLiteral("\r\n    正在输入植株基因型！");
const QString kRefused = QStringLiteral("\r\n    抱歉！您输入的等位基因可能有误，请检查！");
const QString kLength = QStringLiteral("\r\n    抱歉！您输入的基因型长度可能有误，请检查！");
const QString kAlike =
    QStringLiteral("\r\n    抱歉！您输入的亲本不同等位基因使用了相同字符，请检查！");
const QString kKinds =
    QStringLiteral("\r\n    抱歉！您输入的亲本等位基因字符种类可能有误，请检查！");
const QString kOrder =
    QStringLiteral("\r\n    抱歉！您输入的亲本等位基因大小写顺序可能有误，请检查！");

QString lines(const QStringList& shown) { return shown.join(kBreak); }

QImage normalised(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

QImage storedPicture(PictureRef ref) {
  return normalised(
      QImage(QStringLiteral(":/art/%1/%2.png").arg(pictureFolder(ref.list)).arg(ref.number)));
}

struct SelfCrossLab : testing::ShellFixture {
  SelfCrossLab() { navigator.setForm(shell::Destination::SelfCross, &form); }

  // The student opens the laboratory from the menu.
  void open() { openFromMenu(form, "Image5"); }

  QWidget* w() const { return form.window(); }
  QLineEdit* text1() const { return control<QLineEdit>(w(), "Text1"); }
  QString label1() const { return control<ui::Label>(w(), "Label1")->caption(); }
  QString qbbx() const { return control<ui::Label>(w(), "qbbx")->caption(); }
  QImage image2() const {
    return normalised(control<ui::Picture>(w(), "Image2")->picture().toImage());
  }
  void click(const char* button) { clickOn(control(w(), button)); }

  // Replaces the whole text by typing it letter by letter.
  void enter(const QString& genotype) {
    text1()->setFocus();
    selectAll();
    QTest::keyClick(text1(), Qt::Key_Backspace);
    QTest::keyClicks(text1(), genotype);
  }
  void selectAll() {
    QTest::keyClick(text1(), Qt::Key_Home);
    QTest::keyClick(text1(), Qt::Key_End, Qt::ShiftModifier);
  }

  SelfCrossForm form{host, fakes.services, navigator};
};

// --- The load ------------------------------------------------------------

TEST_F(SelfCrossLab, OpensAnalysedOnTheDefaultGenotype) {
  open();
  EXPECT_EQ(w()->windowTitle(), QStringLiteral("Orlimo遗传——自交模拟实验"));
  EXPECT_EQ(w()->size(), ui::twipsSize(12000, 8940));
  EXPECT_EQ(text1()->text(), QStringLiteral("DdUu"));
  EXPECT_EQ(qbbx(), QStringLiteral("高茎腋生"));
  EXPECT_EQ(label1(),
            lines({"", "   分析结果如下：", "", "1、共有 9 种子代基因型", "", "2、子代基因类型为：",
                   "    DDUU、DdUU、ddUU、DDUu、DdUu、ddUu、DDuu、Dduu、dduu", "",
                   "3、基因型比例为： ", "  1 ：2 ：1 ：2 ：4 ：2 ：1 ：2 ：1"}));
  EXPECT_EQ(image2(), storedPicture({1, 13}));
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_TRUE(fakes.wave.played.isEmpty());
  EXPECT_TRUE(fakes.midi.commands.isEmpty());
}

TEST_F(SelfCrossLab, ControlsStandWhereTheDesignPutsThem) {
  open();
  const testing::Placed table[] = {
      {"Image45", {0, 0, 12090, 8940}, nullptr},
      {"Label2", {720, 2280, 2295, 255}, "第1对相对性状（显/隐）"},
      {"Label5", {3000, 2280, 2295, 255}, "第2对相对性状（显/隐）"},
      {"Label6", {5160, 2280, 2295, 255}, "第3对相对性状（显/隐）"},
      {"bx01", {720, 2640, 1575, 375}, "高茎与矮茎"},
      {"bx02", {3000, 2640, 1455, 375}, "腋生与顶生"},
      {"bx03", {5160, 2640, 1575, 375}, "红花与白花"},
      {"Label4", {8880, 2280, 1455, 255}, "亲本表现型"},
      {"qbbx", {7680, 2760, 3495, 495}, "高茎腋生"},
      {"Label3", {1200, 3600, 2175, 255}, "请输入亲本的基因型："},
      {"Text1", {3480, 3360, 2535, 585}, "DdUu"},
      {"Label1", {960, 4440, 5895, 2775}, nullptr},
      {"Image2", {7440, 3470, 3690, 4380}, nullptr},
      {"Image4", {720, 7560, 2130, 495}, "亲本配子类型及比例"},
      {"Image5", {3000, 7560, 2130, 495}, "子代基因型及表现型"},
      {"Image6", {5280, 7560, 1650, 495}, "返回主选"},
      {"Label11", {5760, 8520, 6135, 375}, nullptr},
  };
  testing::expectLayout(w(), table);
  EXPECT_EQ(control(w(), "bx01")->toolTip(), QStringLiteral("植株的高与矮"));
  EXPECT_EQ(control(w(), "bx02")->toolTip(), QStringLiteral("花着生的位置是叶腋或茎顶"));
  EXPECT_EQ(control(w(), "bx03")->toolTip(), QStringLiteral("花的颜色红与白"));
  EXPECT_EQ(text1()->maxLength(), 6);
  EXPECT_EQ(text1()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
  EXPECT_EQ(text1()->palette().color(QPalette::Base), QColor(255, 255, 192));
  EXPECT_EQ(text1()->palette().color(QPalette::Text), QColor(0, 0, 255));
  EXPECT_EQ(control<ui::JCButton>(w(), "Image4")->backColor(), QColor(128, 255, 255));
  EXPECT_EQ(control(w(), "Label1")->palette().color(QPalette::WindowText), QColor(0, 64, 0));
  EXPECT_EQ(control(w(), "bx01")->palette().color(QPalette::WindowText), QColor(0, 128, 0));
  EXPECT_EQ(control(w(), "qbbx")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  // The working store is data, not hidden widgets.
  EXPECT_EQ(control(w(), "pz"), nullptr);
  EXPECT_EQ(control(w(), "Command2"), nullptr);
}

struct Look {
  const char* name;
  const char* family;  // nullptr: the default font
  qreal points;
  QColor text;  // invalid: not set by the design
  bool transparent;
};

TEST_F(SelfCrossLab, ControlsHaveTheFontsAndColoursOfTheDesign) {
  open();
  const QColor green(0, 128, 0);
  const QColor blue(0, 0, 255);
  const Look table[] = {
      {"Label2", nullptr, 0, {}, true},
      {"Label5", nullptr, 0, {}, true},
      {"Label6", nullptr, 0, {}, true},
      {"bx01", "黑体", 12, green, true},
      {"bx02", "黑体", 12, green, true},
      {"bx03", "黑体", 12, green, true},
      {"Label4", nullptr, 0, {}, true},
      {"qbbx", "黑体", 18, blue, true},
      {"Label3", nullptr, 0, {}, true},
      {"Text1", "黑体", 26.4, {}, false},
      {"Label1", nullptr, 0, QColor(0, 64, 0), true},
      {"Label11", nullptr, 0, Qt::white, true},
      {"Image4", "Tahoma", 8.4, {}, false},
      {"Image5", "Tahoma", 8.4, {}, false},
      {"Image6", "Tahoma", 8.4, {}, false},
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
      EXPECT_EQ(widget->palette().color(QPalette::WindowText), look.text);
    }
    if (look.transparent) {
      EXPECT_TRUE(widget->testAttribute(Qt::WA_TranslucentBackground));
      EXPECT_FALSE(widget->autoFillBackground());
    }
  }
  EXPECT_EQ(control<ui::Label>(w(), "qbbx")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
  for (const char* name : {"Image4", "Image5", "Image6"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(control<ui::JCButton>(w(), name)->backColor(), QColor(128, 255, 255));
    EXPECT_EQ(control<ui::JCButton>(w(), name)->foreColor(), QColor(Qt::black));
  }
}

// --- Typing --------------------------------------------------------------

struct RefusedCase {
  const char* before;  // typed first, and accepted
  const char* letter;  // then typed, and refused
  const char* words;   // the phenotype of `before`
};

TEST_F(SelfCrossLab, ALetterThatBreaksThePairRuleIsRefused) {
  const RefusedCase table[] = {
      {"d", "D", ""},       // a lower-case letter before its upper case
      {"Dd", "D", "高茎"},  // a third letter like the first
  };
  open();
  for (const RefusedCase& r : table) {
    SCOPED_TRACE(std::string(r.before) + " then " + r.letter);
    const QString before = QString::fromLatin1(r.before);
    enter(before);
    EXPECT_EQ(label1(), kTyping);
    EXPECT_EQ(image2(), storedPicture(kNeutralPicture));
    QTest::keyClicks(text1(), QString::fromLatin1(r.letter));
    EXPECT_EQ(text1()->text(), before);
    EXPECT_EQ(text1()->cursorPosition(), before.size());
    EXPECT_EQ(label1(), kRefused);
    EXPECT_EQ(qbbx(), QString::fromUtf8(r.words));
  }
}

TEST_F(SelfCrossLab, OnlyLettersAndBackspaceReachTheBox) {
  open();
  enter(QStringLiteral("Dd"));
  for (const Qt::Key key : {Qt::Key_1, Qt::Key_Space, Qt::Key_Return, Qt::Key_Period}) {
    QTest::keyClick(text1(), key);
  }
  EXPECT_EQ(text1()->text(), QStringLiteral("Dd"));
  QTest::keyClick(text1(), Qt::Key_Backspace);
  EXPECT_EQ(text1()->text(), QStringLiteral("D"));
}

TEST_F(SelfCrossLab, ARightClickEmptiesTheClipboard) {
  open();
  fakes.clipboard.setImage(QImage(4, 4, QImage::Format_RGB32));
  QTest::mouseClick(text1(), Qt::RightButton, {}, text1()->rect().center());
  EXPECT_EQ(fakes.clipboard.clears, 1);
  EXPECT_TRUE(fakes.clipboard.image().isNull());
  EXPECT_EQ(text1()->text(), QStringLiteral("DdUu"));
}

TEST_F(SelfCrossLab, AnyChangeReturnsToTyping) {
  open();
  QTest::keyClick(text1(), Qt::Key_End);
  QTest::keyClicks(text1(), QStringLiteral("R"));
  EXPECT_EQ(label1(), kTyping);
  EXPECT_EQ(image2(), storedPicture(kNeutralPicture));
  EXPECT_EQ(qbbx(), QString());
  QTest::keyClicks(text1(), QStringLiteral("r"));
  EXPECT_EQ(qbbx(), QStringLiteral("高茎腋生红花"));
}

// --- The button check ----------------------------------------------------

struct EditCase {
  int position;  // of the letter of "DdUu" replaced
  char letter;
  const char* text;
  const QString* message;
};

TEST_F(SelfCrossLab, TheButtonCheckRefusesWithItsMessage) {
  const EditCase table[] = {{1, 'u', "DuUu", &kAlike}, {1, 'x', "DxUu", &kKinds}};
  open();
  for (const EditCase& e : table) {
    for (const char* button : {"Image4", "Image5"}) {
      SCOPED_TRACE(std::string(e.text) + " " + button);
      enter(QStringLiteral("DdUu"));
      QTest::keyClick(text1(), Qt::Key_Home);
      for (int i = 0; i < e.position; ++i) QTest::keyClick(text1(), Qt::Key_Right);
      QTest::keyClick(text1(), Qt::Key_Right, Qt::ShiftModifier);
      QTest::keyClicks(text1(), QString(QChar::fromLatin1(e.letter)));
      EXPECT_EQ(text1()->text(), QString::fromLatin1(e.text));
      EXPECT_EQ(label1(), kTyping);
      click(button);
      EXPECT_EQ(label1(), *e.message);
      EXPECT_EQ(image2(), storedPicture(kNeutralPicture));
    }
  }
}

TEST_F(SelfCrossLab, UpperCaseMustComeFirstInAPair) {
  open();
  // Typed letter by letter dD is refused, so the pair is turned round in the text.
  enter(QStringLiteral("DdUu"));
  QTest::keyClick(text1(), Qt::Key_Home);
  QTest::keyClick(text1(), Qt::Key_Delete);
  QTest::keyClick(text1(), Qt::Key_Right);
  QTest::keyClicks(text1(), QStringLiteral("D"));
  ASSERT_EQ(text1()->text(), QStringLiteral("dDUu"));
  for (const char* button : {"Image4", "Image5"}) {
    click(button);
    EXPECT_EQ(label1(), kOrder) << button;
    EXPECT_EQ(image2(), storedPicture(kNeutralPicture));
  }
}

TEST_F(SelfCrossLab, DifferentLettersUpperCaseFirstAreAnalysed) {
  open();
  enter(QStringLiteral("ddUU"));
  EXPECT_EQ(qbbx(), QStringLiteral("矮茎腋生"));
  click("Image5");
  EXPECT_EQ(label1(), offspringListText(genetics::SplitGenotype(QStringLiteral("ddUU"))));
  EXPECT_EQ(image2(), storedPicture({1, 6}));
}

// --- Lengths -------------------------------------------------------------

struct LengthCase {
  const char* genotype;
  bool listed;
};

TEST_F(SelfCrossLab, EveryLengthOnBothButtons) {
  const LengthCase table[] = {{"", false},    {"D", false},     {"Dd", true},    {"DdU", false},
                              {"DdUu", true}, {"DdUuR", false}, {"DdUuRr", true}};
  open();
  for (const LengthCase& l : table) {
    for (const char* button : {"Image4", "Image5"}) {
      SCOPED_TRACE(std::string("\"") + l.genotype + "\" " + button);
      const QString genotype = QString::fromLatin1(l.genotype);
      enter(genotype);
      ASSERT_EQ(text1()->text(), genotype);
      click(button);
      const genetics::AlleleLetters letters = genetics::SplitGenotype(genotype);
      if (!l.listed) {
        EXPECT_EQ(label1(), kLength);
        EXPECT_EQ(image2(), storedPicture(kNeutralPicture));
        continue;
      }
      EXPECT_EQ(label1(), std::string(button) == "Image4"
                              ? genetics::gameteListText(SelfCrossForm::kGameteHeader, letters)
                              : offspringListText(letters));
      EXPECT_EQ(image2(), storedPicture(*genotypePicture(letters, int(genotype.size()))));
      EXPECT_EQ(form.parentAllelesCopy(), letters);
    }
  }
}

TEST_F(SelfCrossLab, EmptiedBoxKeepsTheNeutralPicture) {
  open();
  text1()->setFocus();
  selectAll();
  QTest::keyClick(text1(), Qt::Key_Delete);
  EXPECT_EQ(text1()->text(), QString());
  EXPECT_EQ(qbbx(), QString());
  for (const char* button : {"Image4", "Image5"}) {
    click(button);
    EXPECT_EQ(label1(), kLength) << button;
    EXPECT_EQ(image2(), storedPicture(kNeutralPicture));
  }
}

TEST_F(SelfCrossLab, AWrongLengthLeavesTheLastCopyOfTheLetters) {
  open();
  enter(QStringLiteral("ddUUrr"));
  click("Image4");
  const genetics::AlleleLetters copy = form.parentAllelesCopy();
  EXPECT_EQ(copy, genetics::SplitGenotype(QStringLiteral("ddUUrr")));
  QTest::keyClick(text1(), Qt::Key_Backspace);
  click("Image5");
  EXPECT_EQ(label1(), kLength);
  EXPECT_EQ(form.parentAllelesCopy(), copy);
}

// --- The lists of the worked examples --------------------------------------

struct ListCase {
  const char* genotype;
  const char* gametes;    // the gamete line after its four blanks
  const char* offspring;  // the offspring genotypes
};

TEST_F(SelfCrossLab, TheListsOfEachWorkedExample) {
  const ListCase table[] = {
      {"DD", "D", "DD"},
      {"DDuu", "Du", "DDuu"},
      {"ddUUrr", "dUr", "ddUUrr"},
      {"Dd", "D、 d", "DD、Dd、dd"},
      {"DdUUrr", "DUr、 dUr", "DDUUrr、DdUUrr、ddUUrr"},
      {"DDUurr", "DUr、 Dur", "DDUUrr、DDUurr、DDuurr"},
      {"DDUURr", "DUR、 DUr", "DDUURR、DDUURr、DDUUrr"},
      {"DdUu", "DU、 Du、 dU、 du", "DDUU、DdUU、ddUU、DDUu、DdUu、ddUu、DDuu、Dduu、dduu"},
      {"DdUuRR", "DUR、 DuR、 dUR、 duR",
       "DDUURR、DdUURR、ddUURR、DDUuRR、DdUuRR、ddUuRR、DDuuRR、DduuRR、dduuRR"},
      {"DdUURr", "DUR、 DUr、 dUR、 dUr",
       "DDUURR、DdUURR、ddUURR、DDUURr、DdUURr、ddUURr、DDUUrr、DdUUrr、ddUUrr"},
      {"DDUuRr", "DUR、 DUr、 DuR、 Dur",
       "DDUURR、DDUURr、DDUUrr、DDUuRR、DDUuRr、DDUurr、DDuuRR、DDuuRr、DDuurr"},
      {"DdTtRr", "DTR、 DTr、 DtR、 Dtr、 dTR、 dTr、 dtR、 dtr",
       "DDTTRR、DdTTRR、ddTTRR、DDTtRR、DdTtRR、ddTtRR、DDttRR、DdttRR、ddttRR、"
       "DDTTRr、DdTTRr、ddTTRr、DDTtRr、DdTtRr、ddTtRr、DDttRr、DdttRr、ddttRr、"
       "DDTTrr、DdTTrr、ddTTrr、DDTtrr、DdTtrr、ddTtrr、DDttrr、Ddttrr、ddttrr"},
  };
  open();
  for (const ListCase& l : table) {
    SCOPED_TRACE(l.genotype);
    enter(QString::fromLatin1(l.genotype));
    click("Image4");
    const QStringList gameteLines = label1().split(kBreak);
    ASSERT_EQ(gameteLines.size(), 12);
    EXPECT_EQ(gameteLines[1], SelfCrossForm::kGameteHeader);
    EXPECT_EQ(gameteLines[7], "    " + QString::fromUtf8(l.gametes));
    const qsizetype kinds = QString::fromUtf8(l.gametes).count(QStringLiteral("、")) + 1;
    EXPECT_EQ(gameteLines[3], QStringLiteral("1、共有 %1 种配子").arg(kinds));
    EXPECT_EQ(gameteLines[11], genetics::gameteRatioText(kinds));

    click("Image5");
    const QString offspring = QString::fromUtf8(l.offspring);
    const qsizetype n = offspring.count(QStringLiteral("、")) + 1;
    const QStringList offspringLines = label1().split(kBreak);
    const int listLine = n == 27 ? 4 : n == 9 ? 6 : 7;
    ASSERT_EQ(offspringLines.size(), n == 27 ? 7 : n == 9 ? 10 : 12);
    EXPECT_EQ(offspringLines[listLine], (n == 27 ? QString() : QStringLiteral("    ")) + offspring);
    EXPECT_EQ(offspringLines.back(), offspringRatioText(n));
  }
}

// Every frame of both lists, the longest among them, is read whole: the
// message area holds it without cutting lines off at the bottom.
TEST_F(SelfCrossLab, EveryListFitsTheMessageArea) {
  open();
  auto* area = control<ui::Label>(w(), "Label1");
  for (const char* genotype : {"DD", "Dd", "DdUu", "DdTtRr"}) {
    for (const char* button : {"Image4", "Image5"}) {
      SCOPED_TRACE(std::string(genotype) + " " + button);
      enter(QString::fromLatin1(genotype));
      click(button);
      ASSERT_NE(label1(), kTyping);
      EXPECT_LE(area->heightForWidth(area->width()), area->height());
    }
  }
}

// --- The picture for every pattern ----------------------------------------

QString genotypeOf(const std::vector<genetics::PairState>& pattern) {
  const QString letters = QStringLiteral("ABC");
  QString genotype;
  for (std::size_t pair = 0; pair < pattern.size(); ++pair) {
    const QChar upper = letters[pair];
    const QChar lower = upper.toLower();
    switch (pattern[pair]) {
      case genetics::PairState::HomozygousDominant: genotype += QString(2, upper); break;
      case genetics::PairState::HomozygousRecessive: genotype += QString(2, lower); break;
      case genetics::PairState::Heterozygous: genotype += QString(upper) + lower;
    }
  }
  return genotype;
}

TEST_F(SelfCrossLab, EveryPatternShowsItsPictureOnBothButtons) {
  open();
  int patterns = 0;
  for (const OffspringPicture& picture : offspringPictures()) {
    if (picture.pattern.empty()) continue;
    ++patterns;
    const QString genotype = genotypeOf(picture.pattern);
    for (const char* button : {"Image4", "Image5", "Image5"}) {
      SCOPED_TRACE(genotype.toStdString() + " " + button);
      enter(genotype);
      click(button);
      EXPECT_EQ(image2(), storedPicture(picture.ref));
    }
  }
  EXPECT_EQ(patterns, 3 + 9 + 27);
}

TEST_F(SelfCrossLab, TheWorkedPicturesThroughTheForm) {
  const std::pair<const char*, PictureRef> table[] = {
      {"DD", {1, 2}},      {"dd", {1, 3}},      {"Dd", {1, 4}},      {"DDuu", {1, 7}},
      {"ddUu", {1, 12}},   {"MmKK", {1, 9}},    {"DdUU", {1, 9}},    {"AABBCC", {2, 1}},
      {"aabbcc", {2, 5}},  {"DdTtRr", {3, 19}}, {"MmKkhh", {3, 17}}, {"mmKkHh", {3, 14}},
      {"AAbbCc", {3, 12}}, {"ddUUrr", {2, 6}}};
  open();
  for (const auto& [genotype, ref] : table) {
    SCOPED_TRACE(genotype);
    enter(QString::fromLatin1(genotype));
    click("Image5");
    EXPECT_EQ(image2(), storedPicture(ref));
    click("Image5");
    EXPECT_EQ(image2(), storedPicture(ref)) << "a second click shows the same picture";
  }
}

// --- Leaving and coming back -----------------------------------------------

TEST_F(SelfCrossLab, ReopeningStartsAnalysedAgainWhileTheCopyOutlivesTheVisit) {
  open();
  enter(QStringLiteral("ddUUrr"));
  click("Image4");
  testing::closeBox(w());
  testing::settle();
  EXPECT_EQ(form.parentAllelesCopy(), genetics::SplitGenotype(QStringLiteral("ddUUrr")))
      << "the form field keeps its value while the form is closed";

  open();
  EXPECT_EQ(text1()->text(), QStringLiteral("DdUu"));
  EXPECT_EQ(qbbx(), QStringLiteral("高茎腋生"));
  EXPECT_EQ(label1(), offspringListText(genetics::SplitGenotype(QStringLiteral("DdUu"))));
  EXPECT_EQ(image2(), storedPicture({1, 13}));
  EXPECT_EQ(form.parentAllelesCopy(), genetics::SplitGenotype(QStringLiteral("DdUu")));
}

}  // namespace
}  // namespace tess::selfcross
