/*
 * Checks the shared form controls inside a live Qt widget tree: button clicks and access keys,
 * back colours, label captions, design fonts, and how message areas break, size and shrink their
 * text. The MessageLines list cases share the entriesOf splitter, so the entries before and after
 * wrapping can be compared. Separate cases cover kept line breaks and words too wide for the area.
 * Each test builds its own parent QWidget, so its child widgets go away with it when the test
 * returns.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtMath>

#include "form_driver.h"
#include "ui/controls.h"

namespace tess::ui {
namespace {

// A press alone must not click; the click comes on release. Return clicks at once, while Space
// waits for its key release.
TEST(JCButton, ClicksOnReleaseEnterSpaceAndAccessKey) {
  QWidget form;
  auto* button = new JCButton(&form, QStringLiteral("退出&X"));
  button->setGeometry(10, 10, 100, 30);
  form.show();
  QSignalSpy clicks(button, &JCButton::clicked);

  QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
  EXPECT_EQ(clicks.count(), 0) << "no click before the release";
  QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
  EXPECT_EQ(clicks.count(), 1);

  QTest::mouseClick(button, Qt::RightButton, {}, button->rect().center());
  EXPECT_EQ(clicks.count(), 1) << "the right button does not click";

  button->setFocus();
  QTest::keyClick(button, Qt::Key_Return);
  EXPECT_EQ(clicks.count(), 2);
  QTest::keyPress(button, Qt::Key_Space);
  EXPECT_EQ(clicks.count(), 2) << "Space clicks on release";
  QTest::keyRelease(button, Qt::Key_Space);
  EXPECT_EQ(clicks.count(), 3);

  // A shortcut reaches a widget only while its window is active, so the Alt+X check waits for
  // activation first. The & before X in the caption makes X the access key.
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_EQ(button->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
  QTest::keyClick(button, Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(clicks.count(), 4);
}

TEST(BackColor, FillsFramesOptionButtonsAndCheckBoxesWhole) {
  QWidget form;
  auto* frame = new QFrame(&form);
  frame->setGeometry(0, 0, 200, 100);
  auto* option = new QRadioButton(QStringLiteral("单选题"), frame);
  option->setGeometry(8, 7, 73, 25);
  auto* check = new QCheckBox(QStringLiteral("单选题数量"), frame);
  check->setGeometry(8, 40, 82, 21);
  check->setChecked(true);
  const QColor white(255, 255, 255);
  // Each control gets the same colour. The grab then samples the frame at (190, 90), a point
  // outside both buttons, so it reads the frame's own fill.
  for (QWidget* control : std::initializer_list<QWidget*>{frame, option, check})
    setBackColor(control, white);
  form.show();
  EXPECT_EQ(frame->grab().toImage().pixelColor(190, 90), white);
  // Expecting a one-element set means the helper may find no background colour on the button other
  // than white.
  for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{option, check})
    EXPECT_EQ(testing::backgroundColours(button), QSet<QRgb>{white.rgb()})
        << button->text().toStdString();

  // A second colour must replace the first everywhere on the check box.
  const QColor yellow(255, 255, 192);
  setBackColor(check, yellow);
  EXPECT_EQ(testing::backgroundColours(check), QSet<QRgb>{yellow.rgb()});
}

TEST(Label, KeepsItsCaptionExactlyAndShowsLineBreaks) {
  QWidget form;
  Label label(&form);
  // The caption mixes \r\n pairs and a lone \r. caption() returns it unchanged, while text() shows
  // each of the three breaks as one \n.
  label.setCaption(QStringLiteral("\r\n    第一行\r\n第二行\r第三行"));
  EXPECT_EQ(label.caption(), QStringLiteral("\r\n    第一行\r\n第二行\r第三行"));
  EXPECT_EQ(label.text(), QStringLiteral("\n    第一行\n第二行\n第三行"));
}

TEST(MessageArea, StartsWithItsDesignCaption) {
  QWidget form;
  MessageArea area(&form);
  EXPECT_EQ(area.caption(), QStringLiteral("   消息及结果栏："));
}

// Every design font must resolve to a font that really holds Chinese glyphs.
TEST(DesignFonts, RenderChineseCaptions) {
  // Every sample character must be in the resolved font of each design family, Tahoma included. A
  // failure names the family the font actually resolved to.
  const QString sample = QStringLiteral("噬菌体侵染细菌实验豌豆杂交返回主选消息及结果栏：");
  for (const char* family : {"微软雅黑", "黑体", "宋体", "Tahoma"}) {
    const QFont font = designFont(QString::fromUtf8(family), 12);
    const QFontMetrics metrics(font);
    for (const QChar ch : sample) {
      EXPECT_TRUE(metrics.inFont(ch)) << family << " lacks " << QString(ch).toStdString() << " ("
                                      << QFontInfo(font).family().toStdString() << ")";
    }
  }
}

// The phenotype and genotype lists of the cross laboratory, as its message
// areas show them.
const QString kEightPhenotypes = QStringLiteral(
    "      高茎腋生红花  高茎腋生白花  高茎顶生红花  高茎顶生白花  矮茎腋生红花  矮茎腋生白花  "
    "矮茎顶生红花  矮茎顶生白花  ");

// Builds 3 × 3 × 3 = 27 genotypes in nested order, from MMKKHH to mmkkhh. They are joined by a
// spaced 、 and indented by six spaces.
QString twentySevenGenotypes() {
  QStringList kinds;
  for (const char* a : {"MM", "Mm", "mm"}) {
    for (const char* b : {"KK", "Kk", "kk"}) {
      for (const char* c : {"HH", "Hh", "hh"}) kinds << QString::fromLatin1(a) + b + c;
    }
  }
  return QStringLiteral("      ") + kinds.join(QStringLiteral(" 、 "));
}

// The entries of a list, blanks and separators dropped.
QStringList entriesOf(const QString& text) {
  QString words = text;
  // Turning both separators into spaces lets one split on blanks serve every list: "1 ： 2" gives
  // [1, 2] and "DDUU、DdUU" gives [DDUU, DdUU].
  words.replace(QStringLiteral("、"), QStringLiteral(" "));
  words.replace(QStringLiteral("："), QStringLiteral(" "));
  return words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// One wrap case: a text and the pixel width it must fit, with a name for the test output.
struct WrapCase {
  const char* name;
  QString text;
  int width;  // pixels
};

// Lets gtest print a case by its name and width instead of its bytes.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name << " in " << c.width << " px"; }

class MessageLinesTest : public ::testing::TestWithParam<WrapCase> {};

// Lines break only between entries: every line holds whole entries and no
// wrapped line begins with a separator.
TEST_P(MessageLinesTest, BreakOnlyBetweenEntries) {
  const QFont font = designFont(QStringLiteral("微软雅黑"), 8.5);
  const QStringList lines = MessageLines(GetParam().text, font, GetParam().width);
  // A text that fits on one line would pass the loop trivially, so wrapping is required first.
  ASSERT_GT(lines.size(), 1) << "the text wraps";
  QStringList entries;
  for (const QString& line : lines) {
    EXPECT_FALSE(line.startsWith(QStringLiteral("、")) || line.startsWith(QStringLiteral("：")))
        << line.toStdString();
    // Only the trimmed line must fit, so indents and trailing blanks may stand past the width.
    EXPECT_LE(QFontMetricsF(font).horizontalAdvance(line.trimmed()), GetParam().width)
        << line.toStdString();
    entries << entriesOf(line);
  }
  // The entries of all lines together must equal those of the whole text; a cut entry would show
  // up as two pieces.
  EXPECT_EQ(entries, entriesOf(GetParam().text)) << "no entry is cut";
}

// Each width is narrow enough for its list to wrap. The ratio case uses spaced separators, while
// the self-cross list has 、 with no blanks around it.
INSTANTIATE_TEST_SUITE_P(
    Lists, MessageLinesTest,
    ::testing::Values(
        WrapCase{"EightPhenotypes", kEightPhenotypes, 253},
        WrapCase{"TwentySevenGenotypes", twentySevenGenotypes(), 386},
        WrapCase{"Ratio", QStringLiteral("      1 ： 2 ： 1 ： 2 ： 4 ： 2 ： 1 ： 2 ： 1"), 80},
        WrapCase{"SelfCrossList",
                 QStringLiteral("    DDUU、DdUU、ddUU、DDUu、DdUu、ddUu、DDuu、Dduu、dduu"), 150}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessageLines, KeepEveryLineBreakAndTheIndentOfEachLine) {
  const QFont font = designFont(QStringLiteral("微软雅黑"), 9);
  // The leading \r\n gives an empty first line and the doubled \r\n an empty third line. Each line
  // keeps its own leading blanks.
  EXPECT_EQ(MessageLines(QStringLiteral("\r\n   结果：\r\n\r\n      MM 、 Mm"), font, 300),
            (QStringList{"", "   结果：", "", "      MM 、 Mm"}));
}

TEST(MessageLines, BreakAWordWiderThanTheAreaWhereItMust) {
  const QFont font = designFont(QStringLiteral("微软雅黑"), 9);
  const QString word = QStringLiteral("杂交后代基因型及其比例结果分析如下");
  // Sixty pixels cannot hold the unbroken word, so it must be split between characters. Rejoining
  // the lines with nothing between them must give the word back.
  const QStringList lines = MessageLines(word, font, 60);
  ASSERT_GT(lines.size(), 1);
  EXPECT_EQ(lines.join(QString()), word);
  for (const QString& line : lines) {
    EXPECT_LE(QFontMetricsF(font).horizontalAdvance(line), 60) << line.toStdString();
  }
}

TEST(MessageArea, IsAsHighAsItsLaidOutLines) {
  QWidget form;
  auto* area = addMessageArea(&form, "Label1", 0, 0, 3795, 3480);
  area->setCaption(QStringLiteral("\r\n杂交后代表现型及其比例结果分析如下：\r\n\r\n") +
                   kEightPhenotypes);
  const qreal line = QFontMetricsF(area->font()).lineSpacing();
  // The height is the number of shown lines times the line spacing, rounded up; for example, 6
  // lines at 15.6 px give ceil(93.6) = 94.
  EXPECT_EQ(area->heightForWidth(area->width()), qCeil(area->shownLines().size() * line));
}

// The 27 genotypes of MmKkHh x MmKkHh and their ratio in the cross form's
// left message area, at the cross form's font.
TEST(FittedMessageArea, ShowsTheLongestAnalysisWholeInAReadableSize) {
  QWidget form;
  form.setFont(designFont(QStringLiteral("微软雅黑"), 8.5));
  auto* area = addMessageArea(&form, "Label1", 780, 4350, 5790, 2865, MessageFit::ShrinkToFit);
  QStringList ratio;
  // The ratios cycle through 1, 2, 4, 8 by i % 4; for example, i = 5 gives 1 << 1 = 2.
  for (int i = 0; i < 27; ++i) ratio << QString::number(1 << (i % 4));
  const QString b = QStringLiteral("\r\n");
  area->setCaption(b + QStringLiteral("杂交后代基因型及其比例结果分析如下：") + b + b +
                   QStringLiteral(" 基因型的种数：  27 种 ") + b + b +
                   QStringLiteral(" 基因型类型为：  ") + b + b + twentySevenGenotypes() + b + b +
                   QStringLiteral("基因型比例为：  ") + b + b + QStringLiteral("      ") +
                   ratio.join(QStringLiteral(" ： ")));
  // The checks run after a grab, so the area has been laid out and painted once.
  area->grab();
  // Shrinking must stop at kSmallestPoints and at a 10 px font, and the laid-out text must still
  // fit the area's height.
  EXPECT_GE(area->font().pointSizeF(), FittedMessageArea::kSmallestPoints);
  EXPECT_GE(QFontInfo(area->font()).pixelSize(), 10);
  EXPECT_LE(area->heightForWidth(area->width()), area->height());

  area->setCaption(b + QStringLiteral("    正在输入父本基因型！"));
  area->grab();
  // A text that fits at the form's font goes back to that font. Its height is two whole lines: the
  // empty one from the leading \r\n, then the message.
  EXPECT_EQ(area->font(), form.font()) << "a short text in the form's own font";
  EXPECT_EQ(area->heightForWidth(area->width()),
            qCeil(2 * QFontMetricsF(area->font()).lineSpacing()))
      << "with whole empty lines";
}

}  // namespace
}  // namespace tess::ui
