/*
 * Drives the cross-breeding form end to end through the shell fixture: it is opened from the
 * menu's Image4 control and then operated by clicks and key presses as a student would use it.
 * Each test reads the captions of the two analysis areas (Label1 and Label7), the phenotype labels
 * qbbx and mbbx, and the genotype boxes Text1 and Text2. The fake services record message boxes,
 * clipboard clears, MIDI commands, printer counts and the documents handed to the viewer, and the
 * assertions check those records. The form is torn down by the fixture after each test, so every
 * test starts from the defaults shown on opening.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "cross/cross_report.h"
#include "cross/form/cross_form.h"
#include "cross/report_texts.h"
#include "docx/docx.h"
#include "layout.h"
#include "office_fakes.h"
#include "shell_fixture.h"
#include "ui/letter_box.h"
#include "ui/twips.h"

namespace tess::cross {
namespace {

using testing::clickOn;
using testing::control;

// The CR-LF break that every caption checked here uses between its lines.
const QString B = QStringLiteral("\r\n");
// Status texts the form shows while a box is being edited. The father's text belongs to Text1 and
// the mother's to Text2; kRefused goes into Label1 when a typed allele is rejected.
const QString kFatherTyping = B + QStringLiteral("    正在输入父本基因型！");
const QString kMotherTyping = B + QStringLiteral("    正在输入母本基因型！");
const QString kRefused = B + QStringLiteral("    抱歉！您输入的等位基因可能有误，请检查！");

// Members are built in declaration order, so the temporary directory exists before FakeOffice puts
// its documents under it, and office exists before the form takes office.services.
struct CrossLab : testing::ShellFixture {
  QTemporaryDir documents;
  testing::FakeOffice office{fakes, documents.filePath(QStringLiteral("docs"))};
  CrossForm cross{host, fakes.services, office.services, navigator};

  // Registers the form under Destination::Cross, so that the menu click in open() can navigate to
  // it.
  CrossLab() { navigator.setForm(shell::Destination::Cross, &cross); }
  ~CrossLab() override {
    // The form is unloaded while the fixture members it uses still exist, and settle() then runs
    // what the unload left queued.
    cross.unload();
    testing::settle();
  }

  // From the menu, as the student opens it.
  QWidget* open() {
    // The menu must be shown before its Image4 control can be clicked; the click is what loads and
    // shows the cross form.
    menu.show();
    clickOn(control(menu.window(), "Image4"));
    return cross.window();
  }
  // Each accessor finds a child of the form window by object name, cast to the widget type the
  // test needs.
  ui::GenotypeBox* box(const char* name) { return control<ui::GenotypeBox>(cross.window(), name); }
  ui::Label* label(const char* name) { return control<ui::Label>(cross.window(), name); }
  QString caption(const char* name) { return label(name)->caption(); }
  void button(const char* name) { clickOn(control<ui::JCButton>(cross.window(), name)); }

  // Empties the box and types `letters` at its end, one key each.
  void typeInto(const char* name, const char* letters) {
    // Select all and Backspace empty the box with real key events. keyClicks then sends one key
    // per letter, so the form judges every letter as it arrives.
    ui::GenotypeBox* b = box(name);
    b->selectAll();
    QTest::keyClick(b, Qt::Key_Backspace);
    QTest::keyClicks(b, QString::fromLatin1(letters));
  }
};

// Label1 for the default parents MmKkhh and mmKkHh. The father has two heterozygous pairs and hh,
// giving 2 × 2 × 1 = 4 gametes. The mother has mm and then two heterozygous pairs, giving 1 × 2 ×
// 2 = 4 gametes, each at 1:1:1:1.
QString defaultGametes() {
  return B + QStringLiteral("   雄配子分析结果如下：") + B + B +
         QStringLiteral("种类为 4种： MKh 、 Mkh 、 mKh 、 mkh") + B + B +
         QStringLiteral("配子比例为： 1 ： 1 ： 1 ： 1") + B + B + B +
         QStringLiteral("   雌配子分析结果如下：") + B + B +
         QStringLiteral("种类为 4种： mKH 、 mKh 、 mkH 、 mkh") + B + B +
         QStringLiteral("配子比例为： 1 ： 1 ： 1 ： 1");
}

// Label7 for the default cross. Mm × mm splits 1:1, Kk × Kk splits 3:1 and hh × Hh splits 1:1, so
// there are 2 × 2 × 2 = 8 phenotypes. The first is 1/2 · 3/4 · 1/2 = 3/16, and over the smallest,
// 1/16, that gives the term 3.
QString defaultPhenotypes() {
  return B + QStringLiteral("杂交后代表现型及其比例结果分析如下：") + B + B +
         QStringLiteral(" 表现型的种数：  8 种 ") + B + B + QStringLiteral(" 表现型类型为：  ") +
         B + B +
         QStringLiteral(
             "高茎腋生红花  高茎腋生白花  高茎顶生红花  高茎顶生白花  矮茎腋生红花  "
             "矮茎腋生白花  矮茎顶生红花  矮茎顶生白花  ") +
         B + B + QStringLiteral("表现型比例为：  ") + B + B +
         QStringLiteral("3 ： 3 ： 1 ： 1 ： 3 ： 3 ： 1 ： 1") + B + B + QStringLiteral("  ") + B;
}

// Sizes and positions are written in twips and converted with the ui::twips helpers, so the
// expectations match the design units.
TEST_F(CrossLab, TheFormStandsAsDesigned) {
  QWidget* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(shownWindow(), w);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Orlimo遗传——杂交模拟实验"));
  EXPECT_EQ(w->size(), ui::twipsSize(12108, 8796));
  // Each entry gives an object name, a rectangle as left, top, width, height in twips and, where
  // one is given, the caption the control must show.
  const testing::Placed designs[] = {
      {"Image45", {0, 0, 12108, 8820}},
      {"Label11", {8685, 1560, 1185, 240}, "播放背景音乐"},
      {"Label12", {10215, 1545, 1170, 210}, "更换背景音乐"},
      {"Label2", {720, 2280, 2295, 255}, "第1对相对性状（显/隐）"},
      {"Label5", {3000, 2280, 2295, 255}, "第2对相对性状（显/隐）"},
      {"Label6", {5160, 2280, 2295, 255}, "第3对相对性状（显/隐）"},
      {"bx01", {720, 2640, 1575, 375}, "高茎与矮茎"},
      {"bx02", {3000, 2640, 1455, 375}, "腋生与顶生"},
      {"bx03", {5160, 2640, 1575, 375}, "红花与白花"},
      {"Label4", {7800, 2280, 1455, 255}, "父本表现型"},
      {"qbbx", {7200, 2640, 2055, 495}},
      {"Label8", {10080, 2280, 1455, 255}, "母本表现型"},
      {"mbbx", {9480, 2640, 2055, 375}},
      {"Label3", {840, 3720, 1095, 255}, "父本基因型"},
      {"Text1", {1800, 3360, 1815, 585}},
      {"Label9", {3960, 3720, 1095, 255}, "母本基因型"},
      {"Text2", {4920, 3360, 1815, 585}},
      {"Label1", {780, 4350, 5790, 2865}},
      {"Label7", {7410, 4245, 3795, 3480}},
      {"Label15", {5640, 8400, 6135, 375}},
  };
  testing::expectLayout(w, designs);
  const std::pair<const char*, const char*> buttons[] = {{"Image3", "亲本配子分析"},
                                                         {"Image4", "子代情况分析"},
                                                         {"Image5", "导出到 WORD"},
                                                         {"Image6", "返回主选"}};
  // x walks the four left edges in the order of the buttons array. All four buttons share top
  // 7440, width 1380 and height 495.
  int x = 0;
  for (const auto& [name, text] : buttons) {
    SCOPED_TRACE(name);
    auto* b = control<ui::JCButton>(w, name);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), QString::fromUtf8(text));
    EXPECT_EQ(b->geometry(),
              ui::twipsRect(std::array{600, 2160, 3840, 5520}[x++], 7440, 1380, 495));
    EXPECT_EQ(b->font().family(), QStringLiteral("Tahoma"));
    EXPECT_DOUBLE_EQ(b->font().pointSizeF(), 8.4);
    EXPECT_EQ(b->backColor(), QColor(0, 192, 0));
    EXPECT_EQ(b->foreColor(), QColor(255, 255, 255));
  }
  const std::pair<const char*, const char*> tooltips[] = {
      {"bx01", "植株的高与矮"}, {"bx02", "花的位置为腋生或顶生"}, {"bx03", "花的颜色为红色或白色"}};
  for (const auto& [name, tip] : tooltips) {
    EXPECT_EQ(label(name)->toolTip(), QString::fromUtf8(tip));
    EXPECT_EQ(label(name)->font().family(), QStringLiteral("黑体"));
    EXPECT_EQ(label(name)->palette().color(QPalette::WindowText), QColor(0, 128, 0));
  }
  EXPECT_EQ(label("qbbx")->palette().color(QPalette::WindowText), QColor(0, 128, 0));
  EXPECT_EQ(label("mbbx")->palette().color(QPalette::WindowText), QColor(255, 255, 255));
  EXPECT_DOUBLE_EQ(label("qbbx")->font().pointSizeF(), 15);
  EXPECT_EQ(label("Label11")->palette().color(QPalette::WindowText), QColor(0, 0, 0));
  EXPECT_EQ(label("Label12")->palette().color(QPalette::WindowText), QColor(255, 255, 255));
  EXPECT_EQ(label("Label1")->palette().color(QPalette::WindowText), QColor(0, 64, 0));
  // The limit of six characters holds three allele pairs of two letters each, which is why a
  // seventh typed letter is simply dropped.
  for (const char* name : {"Text1", "Text2"}) {
    ui::GenotypeBox* b = box(name);
    EXPECT_EQ(b->maxLength(), 6);
    EXPECT_EQ(b->alignment(), Qt::AlignCenter);
    EXPECT_EQ(b->font().family(), QStringLiteral("黑体"));
    EXPECT_DOUBLE_EQ(b->font().pointSizeF(), 22.2);
    EXPECT_EQ(b->palette().color(QPalette::Base), QColor(255, 255, 192));
    EXPECT_EQ(b->palette().color(QPalette::Text), QColor(0, 0, 255));
  }
}

// The default parents are analysed as soon as the form opens, with no button pressed. No message
// box appears and no MIDI command is sent, because music starts off.
TEST_F(CrossLab, OpeningShowsTheDefaultCrossAtOnce) {
  open();
  EXPECT_EQ(box("Text1")->text(), QStringLiteral("MmKkhh"));
  EXPECT_EQ(box("Text2")->text(), QStringLiteral("mmKkHh"));
  EXPECT_EQ(caption("qbbx"), QStringLiteral("高茎腋生白花"));
  EXPECT_EQ(caption("mbbx"), QStringLiteral("矮茎腋生红花"));
  EXPECT_EQ(caption("Label1"), defaultGametes());
  EXPECT_EQ(caption("Label7"), defaultPhenotypes());
  EXPECT_TRUE(label("Label11")->isVisible());
  EXPECT_FALSE(label("Label12")->isVisible());
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_TRUE(fakes.midi.commands.isEmpty());
}

// One row of typing. before is typed at the end first; then keys are typed at caret. after and
// caretAfter are the text and caret that result, refused says whether Label1 shows kRefused, and
// phenotype is the expected caption of qbbx or mbbx.
struct TypingCase {
  const char* box;
  const char* before;  // typed at the end first
  int caret;           // where the caret goes next; -1 for the end
  const char* keys;
  const char* after;
  int caretAfter;
  bool refused;
  const char* phenotype;
};

// In every row the phenotype caption is filled only when the kept text has an even length: "Mm"
// gives one trait, while "Mmk", "m" and "xMm" leave it empty. A refused letter is removed, as in
// "mM" → "m". The seventh letter "H" is cut by the length limit without any refusal. Inserting at
// caret 0 or 1 shows what the form keeps when the letter does not go at the end.
TEST_F(CrossLab, TypingChecksTheNewestLetter) {
  const TypingCase cases[] = {
      {"Text1", "", -1, "Mm", "Mm", 2, false, "高茎"},
      {"Text1", "", -1, "mM", "m", 1, true, ""},
      {"Text1", "Mm", -1, "M", "Mm", 2, true, "高茎"},
      {"Text1", "Mm", -1, "k", "Mmk", 3, false, ""},
      {"Text1", "Mmk", -1, "K", "Mmk", 3, true, ""},
      {"Text1", "MmKk", -1, "k", "MmKk", 4, true, "高茎腋生"},
      {"Text1", "MmKkh", -1, "h", "MmKkhh", 6, false, "高茎腋生白花"},
      {"Text1", "MmKkhh", -1, "H", "MmKkhh", 6, false, "高茎腋生白花"},  // a seventh letter
      {"Text1", "Mm", 0, "x", "xMm", 1, false, ""},
      {"Text1", "Mm", 1, "x", "M", 1, true, ""},
      {"Text1", "Mmk", 0, "M", "MM", 2, true, "高茎"},
      {"Text2", "", -1, "mM", "m", 1, true, ""},
      {"Text2", "mmK", -1, "k", "mmKk", 4, false, "矮茎腋生"},
      {"Text1", "Mm", -1, "1 .;", "Mm", 2, false, "高茎"},  // nothing but letters
  };
  open();
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(std::string(c.box) + ": " + c.before + " + " + c.keys);
    const bool father = std::string(c.box) == "Text1";
    const QString typing = father ? kFatherTyping : kMotherTyping;
    typeInto(c.box, c.before);
    ui::GenotypeBox* b = box(c.box);
    // A caret of -1 leaves the caret where typeInto put it, at the end of the text.
    if (c.caret >= 0) b->setCursorPosition(c.caret);
    QTest::keyClicks(b, QString::fromLatin1(c.keys));
    EXPECT_EQ(b->text(), QString::fromLatin1(c.after));
    EXPECT_EQ(b->cursorPosition(), c.caretAfter);
    // While a box is being edited, Label7 always shows the editing text for that parent. Label1
    // shows the same text unless the last letter was refused.
    EXPECT_EQ(caption("Label1"), c.refused ? kRefused : typing);
    EXPECT_EQ(caption("Label7"), typing);
    EXPECT_EQ(caption(father ? "qbbx" : "mbbx"), QString::fromUtf8(c.phenotype));
  }
}

// Deleting "mK" from "MmKk" would leave "Mk", but the form keeps only "M" and reports a refusal.
// Backspace at the end of a full genotype is accepted; with five letters left the length is odd,
// so qbbx is emptied.
TEST_F(CrossLab, DeletingInsideTheTextIsJudgedAtTheEnd) {
  open();
  typeInto("Text1", "MmKk");
  box("Text1")->setSelection(1, 2);  // "mK"
  QTest::keyClick(box("Text1"), Qt::Key_Delete);
  EXPECT_EQ(box("Text1")->text(), QStringLiteral("M"));
  EXPECT_EQ(caption("Label1"), kRefused);
  typeInto("Text1", "MmKkhh");
  QTest::keyClick(box("Text1"), Qt::Key_Backspace);
  EXPECT_EQ(box("Text1")->text(), QStringLiteral("MmKkh"));
  EXPECT_EQ(caption("Label1"), kFatherTyping);
  EXPECT_EQ(caption("qbbx"), QString());
}

// A right click clears the fake clipboard exactly once. It leaves the box's text, its enabled
// state and the Label1 analysis untouched.
TEST_F(CrossLab, ARightClickOnABoxEmptiesTheClipboardOnly) {
  open();
  for (const char* name : {"Text1", "Text2"}) {
    const int clears = fakes.clipboard.clears;
    const QString text = box(name)->text();
    QTest::mouseClick(box(name), Qt::RightButton);
    EXPECT_EQ(fakes.clipboard.clears, clears + 1);
    EXPECT_EQ(box(name)->text(), text);
    EXPECT_TRUE(box(name)->isEnabled());
    EXPECT_EQ(caption("Label1"), defaultGametes());
  }
}

// Mm × Mm gives 3 genotypes at 1:2:1 and 3:1 phenotypes. With identical parents, Label7 ends with
// kSelfCrossNote.
TEST_F(CrossLab, OffspringAnalysisButton) {
  open();
  typeInto("Text1", "Mm");
  typeInto("Text2", "Mm");
  button("Image4");
  EXPECT_EQ(caption("Label1"), B + QStringLiteral("杂交后代基因型及其比例结果分析如下：") + B + B +
                                   QStringLiteral(" 基因型的种数：  3 种 ") + B + B +
                                   QStringLiteral(" 基因型类型为：  ") + B + B +
                                   QStringLiteral("      MM 、 Mm 、 mm") + B + B +
                                   QStringLiteral("基因型比例为：  ") + B + B +
                                   QStringLiteral("      1 ： 2 ： 1"));
  EXPECT_TRUE(caption("Label7").endsWith(QStringLiteral("3 ： 1") + B + B + QStringLiteral("  ") +
                                         B + kSelfCrossNote));
}

// Each line of a message area ends between two entries: the entries of all
// lines together are those of the text, none cut in two.
void expectWholeEntries(const ui::MessageArea* area) {
  // entries() treats the list separators 、 and ： as spaces and splits on whitespace. Comparing the
  // words from all shown lines with the words of the whole caption proves that no entry was split
  // across a line break.
  SCOPED_TRACE(area->objectName().toStdString());
  const auto entries = [](QString text) {
    text.replace(QStringLiteral("、"), QStringLiteral(" "));
    text.replace(QStringLiteral("："), QStringLiteral(" "));
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  };
  QStringList shown;
  for (const QString& line : area->shownLines()) {
    // A wrapped line must never begin with a separator that belongs to the line before it.
    EXPECT_FALSE(line.startsWith(QStringLiteral("、")) || line.startsWith(QStringLiteral("：")))
        << line.toStdString();
    shown << entries(line);
  }
  EXPECT_EQ(shown, entries(area->caption()));
}

// Two triple heterozygotes give 3 × 3 × 3 = 27 genotypes in Label1, the longest list the form can
// produce.
TEST_F(CrossLab, PhenotypesAndGenotypesAreNeverBrokenMidName) {
  open();
  expectWholeEntries(control<ui::MessageArea>(cross.window(), "Label7"));  // 8 phenotypes
  typeInto("Text1", "MmKkHh");
  typeInto("Text2", "MmKkHh");
  button("Image4");
  expectWholeEntries(control<ui::MessageArea>(cross.window(), "Label1"));  // 27 genotypes
  expectWholeEntries(control<ui::MessageArea>(cross.window(), "Label7"));
}

// grab() renders the label, so its fitted font is settled before it is read. The 27-genotype text
// may shrink the font, but never below kSmallestPoints, and the text must still fit the label's
// height. Going back to a short text restores the form's own point size.
TEST_F(CrossLab, ALongAnalysisIsShownWholeInAReadableSize) {
  QWidget* w = open();
  const qreal formPoints = w->font().pointSizeF();
  label("Label1")->grab();
  EXPECT_DOUBLE_EQ(label("Label1")->font().pointSizeF(), formPoints) << "the gametes fit";
  typeInto("Text1", "MmKkHh");
  typeInto("Text2", "MmKkHh");
  button("Image4");
  label("Label1")->grab();
  EXPECT_GE(label("Label1")->font().pointSizeF(), ui::FittedMessageArea::kSmallestPoints);
  EXPECT_LE(label("Label1")->heightForWidth(label("Label1")->width()), label("Label1")->height());
  typeInto("Text1", "Mm");
  label("Label1")->grab();
  EXPECT_DOUBLE_EQ(label("Label1")->font().pointSizeF(), formPoints);
}

// Image3 analyses the boxes as they are. For Mm × mm the father gives "M 和 m" at 1:1 and the
// mother a single gamete "m". Label7 ends with kTestCrossNote.
TEST_F(CrossLab, GameteButtonAnalysesTheBoxesAsTheyStand) {
  open();
  typeInto("Text1", "Mm");
  typeInto("Text2", "mm");
  button("Image3");
  EXPECT_EQ(caption("Label1"), B + QStringLiteral("   雄配子分析结果如下：") + B + B +
                                   QStringLiteral("种类为 2种： M 和 m") + B + B +
                                   QStringLiteral("配子比例为： 1 ： 1") + B + B + B +
                                   QStringLiteral("   雌配子分析结果如下：") + B + B +
                                   QStringLiteral("种类为 1种： m") + B + B +
                                   QStringLiteral("配子比例为： 1 "));
  EXPECT_TRUE(caption("Label7").endsWith(kTestCrossNote));
}

// With two letters against four, both analysis buttons put the allele-count mismatch message in
// Label1. Label7 keeps the mother's editing text from the last typing, and neither box is changed.
TEST_F(CrossLab, AFailedCheckLeavesTheRightAreaAndTheBoxes) {
  open();
  typeInto("Text1", "Mm");
  typeInto("Text2", "mmKk");
  for (const char* name : {"Image3", "Image4"}) {
    button(name);
    EXPECT_EQ(caption("Label1"),
              B + QStringLiteral("    您输入的父本基因型与母本基因型等位基因数不相等，请检查！"));
    EXPECT_EQ(caption("Label7"), kMotherTyping);
    EXPECT_EQ(box("Text1")->text(), QStringLiteral("Mm"));
    EXPECT_EQ(box("Text2")->text(), QStringLiteral("mmKk"));
  }
}

// The text of the document the desktop was handed, paragraph ends as CR.
QString shownText(const QString& path) {
  // Unreadable files and files that are not documents give marker strings, so a failing
  // expectation shows which of the two happened.
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<unreadable>");
  const auto d = docx::readDocx(f.readAll());
  return d ? d->text(0, d->size()) : QStringLiteral("<not a document>");
}

// The report begins with the title and the parents' genotypes and phenotypes and goes through the
// four numbered sections. It ends with the footer stamped from the fixture's clock. Exporting
// leaves the form's captions unchanged and shows no message box.
TEST_F(CrossLab, TheWordButtonTypesTheReportIntoANewVisibleDocument) {
  open();
  button("Image5");
  QCoreApplication::processEvents();
  ASSERT_EQ(office.viewer.opened.size(), 1);
  const QString text = shownText(office.viewer.opened[0]);
  EXPECT_TRUE(text.startsWith(QStringLiteral(
      "Tessaline杂交实验结果     \r     \r【一、杂交所用的亲本基因型及表现型情况】   \r"
      "父本基因型为MmKkhh，表型为高茎腋生白花， 母本基因型为mmKkHh，表型为矮茎腋生红花。\r    \r\r"
      "【二、杂交中亲本所产生的配子情况分析】   \r   雄配子分析结果如下：")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("【三、杂交所产生的子代基因型情况分析】   \r")));
  EXPECT_TRUE(text.contains(QStringLiteral(
      "【四、杂交所产生的子代表现型情况分析】   \r杂交后代表现型及其比例结果分析如下：")));
  EXPECT_TRUE(text.endsWith(
      QStringLiteral(" 以上分析结果由《Tessaline》提供    时间：2026-05-04   09:08:07\r     \r\r")))
      << text.toStdString();
  EXPECT_EQ(caption("Label1"), defaultGametes());
  EXPECT_EQ(caption("Label7"), defaultPhenotypes());
  EXPECT_TRUE(fakes.messages.shown.empty());
  // A second export opens a second document at a different path instead of reusing the first.
  button("Image5");
  QCoreApplication::processEvents();
  ASSERT_EQ(office.viewer.opened.size(), 2);  // one more window with its own report
  EXPECT_NE(office.viewer.opened[1], office.viewer.opened[0]);
}

TEST_F(CrossLab, WithoutWordTheButtonOnlyShowsTheReminder) {
  // Without a viewer present, the reminder is the only effect. It comes even though Text2 no
  // longer matches Text1 in length, and Label1 is left as it was; so the installation check runs
  // before the genotype check.
  office.viewer.present = false;
  open();
  typeInto("Text2", "mmKk");
  const QString before = caption("Label1");
  button("Image5");
  QCoreApplication::processEvents();
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0],
            (testing::ShownMessage{QStringLiteral("抱歉，您还未正确安装OFFICE，请检查！"),
                                   platform::MessageIcon::Critical, QStringLiteral("特别提醒")}));
  EXPECT_EQ(caption("Label1"), before);
  EXPECT_TRUE(office.viewer.opened.isEmpty());
}

// With Word present, the mismatch message replaces Label1 and stops the export before any document
// is opened or any message box is shown.
TEST_F(CrossLab, AFailedCheckStopsTheReportBeforeWord) {
  open();
  typeInto("Text1", "Mm");
  typeInto("Text2", "mmKk");
  const QString right = caption("Label7");
  button("Image5");
  QCoreApplication::processEvents();
  EXPECT_EQ(caption("Label1"),
            B + QStringLiteral("    您输入的父本基因型与母本基因型等位基因数不相等，请检查！"));
  EXPECT_EQ(caption("Label7"), right);
  EXPECT_TRUE(office.viewer.opened.isEmpty());
  EXPECT_TRUE(fakes.messages.shown.empty());
}

// Turning music on sends four MIDI commands, the third of which opens the sequencer, and shows
// Label12. Label12 sends four more commands to change the music. Turning music off sends just stop
// and close after those eight.
TEST_F(CrossLab, TheMusicLabels) {
  open();
  clickOn(label("Label11"));
  EXPECT_EQ(caption("Label11"), QStringLiteral("关闭背景音乐"));
  EXPECT_TRUE(label("Label12")->isVisible());
  ASSERT_EQ(fakes.midi.commands.size(), 4);
  EXPECT_TRUE(fakes.midi.commands[2].startsWith(QStringLiteral("open sequencer!")));
  clickOn(label("Label12"));
  EXPECT_EQ(fakes.midi.commands.size(), 8);
  clickOn(label("Label11"));
  EXPECT_EQ(caption("Label11"), QStringLiteral("播放背景音乐"));
  EXPECT_FALSE(label("Label12")->isVisible());
  EXPECT_EQ(fakes.midi.commands.mid(8), (QStringList{"stop midi", "close midi"}));
}

TEST_F(CrossLab, LeavingStopsTheMusicTheStudentTurnedOff) {
  // Each way of leaving in kBothWays is tried with the music playing. Leaving must first stop and
  // close the MIDI device and must never start playback again.
  for (const Way way : kBothWays) {
    SCOPED_TRACE(wayName(way));
    open();
    clickOn(label("Label11"));
    fakes.midi.commands.clear();
    leave(cross, "Image6", way);
    ASSERT_FALSE(fakes.midi.commands.isEmpty());
    EXPECT_EQ(fakes.midi.commands.mid(0, 2), (QStringList{"stop midi", "close midi"}));
    EXPECT_FALSE(fakes.midi.commands.contains(QStringLiteral("play midi")));
    testing::settle();
  }
}

// Returning from the menu restores the default genotypes and analyses and turns the music label
// back off, whatever was typed or switched on before leaving.
TEST_F(CrossLab, OpeningAgainBringsBackTheDefaults) {
  open();
  typeInto("Text1", "Aa");
  typeInto("Text2", "aa");
  clickOn(label("Label11"));
  button("Image6");
  testing::settle();
  clickOn(control(menu.window(), "Image4"));
  EXPECT_EQ(box("Text1")->text(), QStringLiteral("MmKkhh"));
  EXPECT_EQ(box("Text2")->text(), QStringLiteral("mmKkHh"));
  EXPECT_EQ(caption("Label1"), defaultGametes());
  EXPECT_EQ(caption("Label7"), defaultPhenotypes());
  EXPECT_EQ(caption("Label11"), QStringLiteral("播放背景音乐"));
  EXPECT_FALSE(label("Label12")->isVisible());
}

TEST_F(CrossLab, ThePrinterReminderShowsOnlyOnASystemWithoutPrinters) {
  const testing::ShownMessage reminder{QStringLiteral("  您的系统还未安装打印机，请先安装……"),
                                       platform::MessageIcon::Exclamation,
                                       QStringLiteral("  Tamsi提醒您……")};
  // Each row pairs an installed printer count with the messages expected. Only zero printers
  // brings up the reminder.
  const std::pair<int, std::vector<testing::ShownMessage>> cases[] = {
      {0, {reminder}}, {1, {}}, {3, {}}};
  open();
  for (const auto& [installed, shown] : cases) {
    SCOPED_TRACE(::testing::Message() << installed << " printers");
    fakes.printers.installed = installed;
    fakes.messages.shown.clear();
    // dyj() is called directly, because no control on the form is used to trigger it here.
    cross.dyj();
    EXPECT_EQ(fakes.messages.shown, shown);
  }
}

// A path that does not exist, and a file that was written and then closed, are both reported as
// not open.
TEST_F(CrossLab, FileInUseTest) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.docx"));
  EXPECT_FALSE(cross.IsFileAlreadyOpen(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_FALSE(cross.IsFileAlreadyOpen(path));
}

}  // namespace
}  // namespace tess::cross
