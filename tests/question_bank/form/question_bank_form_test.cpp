/*
 * Drives the question bank form through its controls, checked against fake services. The tests
 * cover the design layout and colours, and the list with its kind filters and scrolling. They also
 * cover what the count boxes accept, previews and their scrolling, and exports on double click.
 * Leaving, coming back and damaged banks are tested too. The order of calls matters: the bank file
 * is written before open(), and the fakes record clipboard, messages and the documents opened.
 * Files beside the program are compared before and after to show the form writes nothing there.
 */
#include "question_bank/form/question_bank_form.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>

#include "layout.h"
#include "question_bank_fixture.h"
#include "ui/twips.h"

namespace tess::question_bank {
namespace {

TEST_F(QuestionBank, TheFormStandsAsDesigned) {
  writeBank(testing::fewKeys());
  open();
  EXPECT_EQ(w()->windowTitle(), QStringLiteral("遗传试题库"));
  // Sizes and positions are given in twips and compared after conversion to pixels.
  EXPECT_EQ(w()->size(), ui::twipsSize(12000, 9096));
  // Label9 to Label12 show the size of each kind, and Label5 their total, 93 + 20 + 24 + 15 = 152.
  const testing::Placed designs[] = {
      {"Image45", {0, 0, 12000, 9096}},
      {"Label1", {360, 2520, 1815, 255}, "全部试题列表"},
      {"List1", {435, 3000, 1680, 2568}},
      {"Frame1", {435, 5760, 1695, 1695}},
      {"Option1", {120, 105, 975, 375}},
      {"Option5", {120, 1290, 1095, 375}},
      {"Label9", {1215, 195, 495, 255}, "93"},
      {"Label10", {1215, 480, 495, 255}, "20"},
      {"Label11", {1215, 780, 495, 255}, "24"},
      {"Label12", {1230, 1080, 495, 255}, "15"},
      {"Label5", {1230, 1350, 495, 255}, "152"},
      {"Label3", {360, 7560, 1815, 255}, "此题型共有152道试题"},
      {"Label2", {360, 7920, 1815, 255}, "双击编号可导出试题"},
      {"Label6", {6855, 1635, 4590, 210}, "请确认您的系统中已经正确安装了WORD2000及以上"},
      {"Picture1", {2760, 2520, 8640, 4065}},
      {"Image4", {0, 120, 8415, 3900}},
      {"Image3", {0, 120, 6732, 3120}},
      {"VScroll1", {8400, 0, 255, 3975}},
      {"Frame2", {2520, 7035, 7350, 1095}},
      {"Label4", {240, 285, 2295, 255}, "智能组卷试卷题头设置"},
      {"Text6", {180, 615, 2865, 270}},
      {"Check1", {3150, 255, 1230, 315}},
      {"Text4", {6435, 675, 735, 270}},
      {"Image1", {10440, 7080, 1260, 495}},
      {"Image2", {10440, 7800, 1260, 495}},
      {"Label7", {5640, 8640, 6135, 375}},
  };
  testing::expectLayout(w(), designs);
  for (const char* name : {"Label3", "Label2", "Label6", "Label4"}) {
    EXPECT_EQ(control<ui::Label>(w(), name)->palette().color(QPalette::WindowText),
              QColor(0, 128, 0))
        << name;
  }
  const std::pair<const char*, const char*> options[] = {{"Option1", "单选题"},
                                                         {"Option2", "多选题"},
                                                         {"Option3", "简答题"},
                                                         {"Option4", "实验题"},
                                                         {"Option5", "所有题"}};
  for (const auto& [name, text] : options) {
    auto* option = control<QRadioButton>(w(), name);
    EXPECT_EQ(option->text(), QString::fromUtf8(text));
    // Only the all-questions option starts checked.
    EXPECT_EQ(option->isChecked(), std::string(name) == "Option5") << name;
  }
  const std::tuple<const char*, const char*, const char*, const char*> counts[] = {
      {"Check1", "单选题数量", "Text1", "4"},
      {"Check2", "多选题数量", "Text3", "2"},
      {"Check3", "简答题数量", "Text5", "1"},
      {"Check4", "实验题数量", "Text4", "1"}};
  for (const auto& [check, text, box, count] : counts) {
    EXPECT_EQ(control<QCheckBox>(w(), check)->text(), QString::fromUtf8(text));
    EXPECT_TRUE(control<QCheckBox>(w(), check)->isChecked()) << check;
    EXPECT_EQ(control<QLineEdit>(w(), box)->text(), QString::fromUtf8(count));
    // Each count box holds at most two characters, which is why typing 123 leaves 12.
    EXPECT_EQ(control<QLineEdit>(w(), box)->maxLength(), 2);
    EXPECT_EQ(control<QLineEdit>(w(), box)->alignment(), Qt::AlignCenter);
  }
  EXPECT_EQ(control<QLineEdit>(w(), "Text6")->text(), QStringLiteral("Kelm高中生物遗传规律测试题"));
  EXPECT_EQ(control<QLineEdit>(w(), "Text6")->maxLength(), 15);
  for (const auto& [name, text] :
       {std::pair{"Image1", "自动组卷"}, std::pair{"Image2", "返回主选"}}) {
    auto* b = control<ui::JCButton>(w(), name);
    EXPECT_EQ(b->text(), QString::fromUtf8(text));
    EXPECT_EQ(b->font().family(), QStringLiteral("Tahoma"));
    EXPECT_DOUBLE_EQ(b->font().pointSizeF(), 8.4);
    EXPECT_EQ(b->backColor(), QColor(0, 192, 0));
    EXPECT_EQ(b->foreColor(), QColor(255, 255, 255));
  }
  // A range of 0 to 100 in steps of 1 makes the value a percentage, which previewTop turns into
  // the preview's top.
  EXPECT_EQ(scrollBar()->minimum(), 0);
  EXPECT_EQ(scrollBar()->maximum(), 100);
  EXPECT_EQ(scrollBar()->value(), 0);
  EXPECT_EQ(scrollBar()->singleStep(), 1);
  EXPECT_EQ(scrollBar()->pageStep(), 1);
  EXPECT_TRUE(image("Image4")->isVisible());
  EXPECT_EQ(rgb(image("Image4")->picture().toImage()).size(), QSize(561, 260));
  // Before any preview the placeholder picture shows and the preview picture is empty.
  EXPECT_TRUE(image("Image3")->picture().isNull());
  EXPECT_EQ(list()->listIndex(), -1);
}

TEST_F(QuestionBank, TheMenuButtonAndTheCreditsLineOpenTheSameForm) {
  writeBank(testing::fewKeys());
  using Open = void (*)(QuestionBank&);
  const std::pair<const char*, Open> ways[] = {
      {"button", [](QuestionBank& t) { clickOn(control(t.menu.window(), "Image10")); }},
      {"credits", [](QuestionBank& t) { clickOn(control(t.menu.window(), "Label2")); }},
  };
  for (const auto& [way, openIt] : ways) {
    SCOPED_TRACE(way);
    menu.show();
    openIt(*this);
    ASSERT_EQ(shownWindow(), form.window());
    EXPECT_EQ(list()->count(), kBankTotal);
    // The bank is open in the hidden session, the most recent one.
    EXPECT_EQ(office.word.GlobalActiveDocument().Name(), QStringLiteral("musir.dll"));
    // Unloading and settling between the two ways makes the second open start from scratch.
    form.unload();
    testing::settle();
  }
  EXPECT_TRUE(office.viewer.opened.isEmpty()) << "the bank is never shown";
}

TEST_F(QuestionBank, TheListHoldsEveryKeyAndEachFilterItsKind) {
  writeBank(testing::fewKeys());
  open();
  // In the full list the kinds follow each other. Multiple choice starts at 93, after 93 single
  // choice. Short answer starts at 113 = 93 + 20. Experiment starts at 137 = 113 + 24, so its
  // fifteenth is at 151.
  const std::pair<int, const char*> full[] = {
      {0, "单选题第1题"},    {93, "多选题第1题"}, {113, "简答题第1题"}, {137, "实验题第1题"},
      {151, "实验题第15题"}, {8, "单选题第9题"},  {9, "单选题第10题"}};
  ASSERT_EQ(list()->count(), 152);
  for (const auto& [index, key] : full)
    EXPECT_EQ(list()->entry(index), QString::fromUtf8(key)) << index;
  const QStringList all = entries();

  struct Filter {
    const char* option;
    int count;
    const char* first;
    const char* last;
    const char* heading;
    const char* size;
  };
  const Filter filters[] = {
      {"Option1", 93, "单选题第1题", "单选题第93题", "单选题试题列表", "此题型共有93道试题"},
      {"Option2", 20, "多选题第1题", "多选题第20题", "多选题试题列表", "此题型共有20道试题"},
      {"Option3", 24, "简答题第1题", "简答题第24题", "简答题试题列表", "此题型共有24道试题"},
      {"Option4", 15, "实验题第1题", "实验题第15题", "实验题试题列表", "此题型共有15道试题"},
      {"Option5", 152, "单选题第1题", "实验题第15题", "全部试题列表", "此题型共有152道试题"},
  };
  for (const Filter& f : filters) {
    SCOPED_TRACE(f.option);
    // A selection made before each filter shows that refilling the list drops it, leaving
    // listIndex at -1.
    clickEntry(list()->entry(0));  // a selection the refill drops
    clickOn(control(w(), f.option));
    EXPECT_TRUE(control<QRadioButton>(w(), f.option)->isChecked());
    ASSERT_EQ(list()->count(), f.count);
    EXPECT_EQ(list()->entry(0), QString::fromUtf8(f.first));
    EXPECT_EQ(list()->entry(f.count - 1), QString::fromUtf8(f.last));
    EXPECT_EQ(caption("Label1"), QString::fromUtf8(f.heading));
    EXPECT_EQ(caption("Label3"), QString::fromUtf8(f.size));
    EXPECT_EQ(list()->listIndex(), -1);
  }
  // Option5 comes last, so the full list must come back in its first order.
  EXPECT_EQ(entries(), all);
}

TEST_F(QuestionBank, ARefilledListShowsItsFirstEntryAtTheTop) {
  writeBank(testing::fewKeys());
  open();
  // The entry under the point (1, 1) is the row at the top of the visible list.
  const auto firstShown = [&] {
    QCoreApplication::processEvents();  // the list lays its entries out
    return list()->entry(list()->indexAt(QPoint(1, 1)).row()).toStdString();
  };
  struct Refill {
    const char* shown;  // the option the list shows first
    const char* deep;   // an entry far down, selected
    const char* then;   // the option clicked next
    const char* first;
  };
  // Refilling with the option already shown is covered as well as switching to another.
  const Refill refills[] = {
      {"Option5", "单选题第44题", "Option5", "单选题第1题"},
      {"Option5", "单选题第44题", "Option2", "多选题第1题"},
      {"Option4", "实验题第15题", "Option5", "单选题第1题"},
      {"Option4", "实验题第15题", "Option4", "实验题第1题"},
      {"Option1", "单选题第93题", "Option3", "简答题第1题"},
  };
  for (const Refill& r : refills) {
    SCOPED_TRACE(std::string(r.deep) + ", then " + r.then);
    clickOn(control(w(), r.shown));
    clickEntry(QString::fromUtf8(r.deep));
    // The deep entry must have scrolled the list, or the check after the refill would prove
    // nothing.
    ASSERT_NE(firstShown(), list()->entry(0).toStdString()) << "scrolled down";
    clickOn(control(w(), r.then));
    EXPECT_EQ(firstShown(), r.first);
    EXPECT_EQ(list()->verticalScrollBar()->value(), 0);
  }
}

TEST_F(QuestionBank, OptionButtonsAndCheckBoxesStandOnTheWhiteOfTheirFrames) {
  writeBank(testing::fewKeys());
  open();
  const QColor white(255, 255, 255);
  for (const char* name : {"Frame1", "Frame2"}) {
    const QImage frame = control(w(), name)->grab().toImage();
    // A pixel four in from the frame's bottom right corner is taken as its background.
    EXPECT_EQ(frame.pixelColor(frame.width() - 4, frame.height() - 4), white) << name;
  }
  for (const char* name : {"Option1", "Option2", "Option3", "Option4", "Option5", "Check1",
                           "Check2", "Check3", "Check4"}) {
    // Every background colour found behind the control must be white, with no other colour.
    EXPECT_EQ(testing::backgroundColours(control<QAbstractButton>(w(), name)),
              QSet<QRgb>{white.rgb()})
        << name;
  }
}

// Types each character as one key press; a character beyond ASCII comes as
// the text of a key the keyboard has no name for.
void typeKeys(QWidget* box, const QString& keys) {
  for (QChar ch : keys) {
    if (ch.unicode() < 128)
      QTest::keyClick(box, char(ch.unicode()));
    else
      QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

struct Typed {
  const char* keys;
  const char* text;  // the count box afterwards, from empty
};

TEST_F(QuestionBank, CountBoxesTakeDigitsMinusAndPointOnly) {
  writeBank(testing::fewKeys());
  open();
  const Typed cases[] = {
      {"7", "7"}, {"-", "-"}, {".", "."}, {"-3", "-3"}, {".5", ".5"},  {"12", "12"}, {"123", "12"},
      {"a", ""},  {"+", ""},  {"，", ""}, {" ", ""},    {"1a2", "12"}, {"题5", "5"},
  };
  for (const char* name : {"Text1", "Text3", "Text5", "Text4"}) {
    auto* box = control<QLineEdit>(w(), name);
    for (const Typed& t : cases) {
      SCOPED_TRACE(std::string(name) + " typing " + t.keys);
      box->setFocus();
      box->selectAll();
      // Select-all then Backspace empties the box, asserted, so each case starts from empty.
      QTest::keyClick(box, Qt::Key_Backspace);
      ASSERT_EQ(box->text(), QString());
      typeKeys(box, QString::fromUtf8(t.keys));
      // Return is pressed after the typing, and the box must still hold the same text with no
      // message shown.
      QTest::keyClick(box, Qt::Key_Return);
      EXPECT_EQ(box->text(), QString::fromUtf8(t.text));
    }
  }
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(QuestionBank, LeavingClosesTheBankUnsaved) {
  writeBank(testing::fewKeys());
  // The folder is snapshotted before any open, so leaving either way must leave the bank file
  // untouched.
  const QStringList files = snapshot(programFolder);
  for (const Way way : kBothWays) {
    SCOPED_TRACE(wayName(way));
    open();
    clickEntry(QStringLiteral("多选题第2题"));
    ASSERT_TRUE(office.word.GlobalActiveDocument().valid());
    leave(form, "Image2", way);
    // After leaving, the hidden session has no valid active document.
    EXPECT_FALSE(office.word.GlobalActiveDocument().valid()) << "the hidden session has quit";
    testing::settle();
  }
  EXPECT_EQ(snapshot(programFolder), files);
  EXPECT_TRUE(office.viewer.opened.isEmpty());
}

TEST_F(QuestionBank, ComingBackStartsFromTheDesign) {
  writeBank(testing::fewKeys());
  open();
  clickOn(control(w(), "Option2"));
  clickEntry(QStringLiteral("多选题第2题"));
  // Several settings are changed so that coming back can show each one reset.
  control<QLineEdit>(w(), "Text6")->setText(QStringLiteral("期中测试"));
  control<QCheckBox>(w(), "Check3")->setChecked(false);
  clickOn(control(w(), "Image2"));
  testing::settle();
  clickOn(control(menu.window(), "Label2"));
  EXPECT_EQ(list()->count(), 152);
  EXPECT_EQ(caption("Label1"), QStringLiteral("全部试题列表"));
  EXPECT_EQ(caption("Label3"), QStringLiteral("此题型共有152道试题"));
  EXPECT_TRUE(control<QRadioButton>(w(), "Option5")->isChecked());
  EXPECT_TRUE(image("Image4")->isVisible());
  EXPECT_TRUE(image("Image3")->picture().isNull());
  EXPECT_EQ(control<QLineEdit>(w(), "Text6")->text(), QStringLiteral("Kelm高中生物遗传规律测试题"));
  EXPECT_TRUE(control<QCheckBox>(w(), "Check3")->isChecked());
  EXPECT_EQ(office.word.GlobalActiveDocument().Name(), QStringLiteral("musir.dll"))
      << "a new hidden session";
}

TEST_F(QuestionBank, APreviewShowsTheQuestionAtItsNaturalSizeAndEmptiesTheClipboard) {
  writeBank(testing::fewKeys());
  open();
  const QPoint topLeft = image("Image3")->pos();
  for (QuestionType t : kQuestionTypes) {
    // The first and last number of each kind are previewed.
    for (int n : {1, bankSize(t)}) {
      const QString key = QuestionKey(t, n);
      SCOPED_TRACE(key.toStdString());
      // A picture is put on the clipboard first, so the preview's emptying of it can be seen.
      fakes.clipboard.setImage(QImage(30, 30, QImage::Format_RGB32));
      const int clears = fakes.clipboard.clears;
      clickEntry(key);
      EXPECT_FALSE(image("Image4")->isVisible());
      const QImage expected = rendered(key);
      ASSERT_FALSE(expected.isNull());
      EXPECT_EQ(image3(), expected);
      EXPECT_EQ(image("Image3")->size(), expected.size()) << "not stretched";
      EXPECT_EQ(image("Image3")->pos(), topLeft);
      EXPECT_TRUE(fakes.clipboard.image().isNull());
      // Each preview empties the clipboard exactly once.
      EXPECT_EQ(fakes.clipboard.clears, clears + 1);
    }
  }
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_TRUE(office.viewer.opened.isEmpty());
}

TEST_F(QuestionBank, APictureHalvedIntoThePreviewKeepsItsThinStrokesAsGrey) {
  // One-pixel black and white columns, drawn at half their size.
  const QByteArray png = testing::stripedPicture(400, 200);
  const docx::CharFormat song{QStringLiteral("宋体"), 10.5};
  docx::DocumentModel bank;
  bank.appendPicture(testing::pictureOf(png, 200, 100), song);
  bank.addBookmark(QStringLiteral("单选题第1题"), 0, bank.size());
  bank.appendParagraphEnd(docx::Alignment::Left, song);
  writeBank(*docx::writeDocx(bank));
  open();
  clickEntry(QStringLiteral("单选题第1题"));
  const QImage shown = image3();
  QRect ink;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (qGray(shown.pixel(x, y)) < 250) ink |= QRect(x, y, 1, 1);
  ASSERT_EQ(ink.size(), QSize(200, 100));
  const auto greys = [](const QImage& image, const QRect& rect) {
    QSet<int> out;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x) out.insert(qGray(image.pixel(x, y)));
    return out;
  };
  for (int grey : greys(shown, ink)) {
    // Smoothing averages a black and a white column, so every ink pixel must be a middle grey.
    EXPECT_GT(grey, 96);
    EXPECT_LT(grey, 160);
  }
  // Unsmoothed, every other column is dropped: no grey is left.
  const QImage unsmoothed = rgb(QImage::fromData(png).scaled(200, 100));
  // QImage::scaled defaults to fast transformation, so it keeps only pure black and white.
  EXPECT_TRUE(greys(unsmoothed, unsmoothed.rect()).subtract({0, 255}).isEmpty());
}

TEST_F(QuestionBank, ArrowKeysPreviewEveryEntryTheyPassAndAMissingOneShowsNothing) {
  writeBank(testing::fewKeys());  // 单选题第3题 is not in it
  open();
  clickEntry(QStringLiteral("单选题第1题"));
  QTest::keyClick(list(), Qt::Key_Down);
  EXPECT_EQ(image3(), rendered(QStringLiteral("单选题第2题")));
  // The student's own picture on the clipboard is no picture of 单选题第3题.
  fakes.clipboard.setImage(QImage(30, 30, QImage::Format_RGB32));
  QTest::keyClick(list(), Qt::Key_Down);
  // The missing key is still selected, but it shows no picture and empties the clipboard.
  EXPECT_EQ(list()->text(), QStringLiteral("单选题第3题"));
  EXPECT_TRUE(image("Image3")->picture().isNull());
  EXPECT_TRUE(fakes.clipboard.image().isNull());
  QTest::keyClick(list(), Qt::Key_Up);
  EXPECT_EQ(image3(), rendered(QStringLiteral("单选题第2题")));
}

TEST_F(QuestionBank, TheScrollBarMovesAPictureTallerThanTheBoxAndANewPreviewKeepsItsTop) {
  writeBank(testing::fewKeys());
  open();
  clickEntry(QStringLiteral("实验题第15题"));
  ui::Picture* picture = image("Image3");
  // The height is converted to twips to match previewTop, whose box is 4065 twips high.
  const int height = picture->height() * ui::kTwipsPerPixel;
  ASSERT_GT(height, 4065) << "taller than the box";
  const auto topAt = [&](int value) {
    // The top is converted back to pixels and rounded, as the picture's position is whole pixels.
    return qRound(previewTop(4065, height, value) / ui::kTwipsPerPixel);
  };
  // One step with the bar's lower arrow, then to its end.
  QTest::mouseClick(scrollBar(), Qt::LeftButton, {},
                    QPoint(scrollBar()->width() / 2, scrollBar()->height() - 3));
  EXPECT_EQ(scrollBar()->value(), 1);
  EXPECT_EQ(picture->y(), topAt(1));
  scrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(picture->y(), topAt(100));
  // At 100 the top is -(height - 4065), so the picture's bottom lands on the box's bottom.
  EXPECT_EQ(picture->geometry().bottom() + 1, ui::px(4065)) << "its bottom at the box's bottom";
  EXPECT_EQ(picture->x(), 0);
  const int top = picture->y();
  clickEntry(QStringLiteral("实验题第1题"));
  // A new preview keeps the scroll value and the top it gives.
  EXPECT_EQ(picture->y(), top);
  EXPECT_EQ(scrollBar()->value(), 100);
  scrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(picture->y(), 0);
}

TEST_F(QuestionBank, ADoubleClickExportsTheQuestionAloneIntoANewDocument) {
  writeBank(testing::fewKeys());
  open();
  doubleClickEntry(QStringLiteral("实验题第2题"));
  EXPECT_EQ(image3(), rendered(QStringLiteral("实验题第2题"))) << "previewed first";
  ASSERT_EQ(office.viewer.opened.size(), 1);
  const docx::DocumentModel paper = shown(0);
  EXPECT_EQ(textOf(paper),
            testing::questionText(QStringLiteral("实验题第2题")) + QLatin1Char('\r'));
  EXPECT_TRUE(paper.bookmarks().empty());
  doubleClickEntry(QStringLiteral("实验题第15题"));
  ASSERT_EQ(office.viewer.opened.size(), 2);
  EXPECT_NE(office.viewer.opened[1], office.viewer.opened[0]);
  const docx::DocumentModel second = shown(1);
  EXPECT_EQ(textOf(second),
            testing::questionText(QStringLiteral("实验题第15题")) + QLatin1Char('\r'));
  EXPECT_TRUE(second.bookmarks().empty());
  // The last export's session outlives the form.
  clickOn(control(w(), "Image2"));
  testing::settle();
  EXPECT_TRUE(office.word.GlobalActiveDocument().valid());
}

// What may stand beside the program instead of a whole bank.
struct BadBank {
  const char* name;
  void (*write)(QuestionBank&);
  bool readable = false;  // a bank that opens, without the question asked for
};

void PrintTo(const BadBank& bank, std::ostream* os) { *os << bank.name; }

struct BadBanks : QuestionBank, ::testing::WithParamInterface<BadBank> {};

// The message with no icon and the default title that an unreadable bank gives.
const testing::ShownMessage kUnreadableBank{
    QStringLiteral("数据库已损坏，请重新安装本系统进行修复！"), platform::MessageIcon::None,
    platform::kDefaultMessageTitle};

// The list is filled even when the bank cannot be read.
TEST_P(BadBanks, TheFormOpensWithItsListSaysOnceItCannotReadTheBankAndExportsNothing) {
  GetParam().write(*this);
  const QStringList files = snapshot(programFolder);
  open();
  std::vector<testing::ShownMessage> said;
  // A bank that opens but lacks the question says nothing at open.
  if (!GetParam().readable) said.push_back(kUnreadableBank);
  EXPECT_EQ(fakes.messages.shown, said) << "told when the form opens";
  EXPECT_EQ(list()->count(), kBankTotal);
  const QString missing = QStringLiteral("多选题第3题");
  fakes.clipboard.setImage(QImage(30, 30, QImage::Format_RGB32));
  clickEntry(missing);
  EXPECT_FALSE(image("Image4")->isVisible());
  EXPECT_TRUE(image("Image3")->picture().isNull());
  EXPECT_TRUE(fakes.clipboard.image().isNull());
  doubleClickEntry(missing);
  EXPECT_TRUE(office.viewer.opened.isEmpty()) << "no empty document";
  // Exporting a question the bank does not give shows the message once more, in every case, the
  // readable bank included.
  said.push_back(kUnreadableBank);
  EXPECT_EQ(fakes.messages.shown, said);
  clickOn(control(w(), "Option2"));
  EXPECT_EQ(list()->count(), 20) << "the filters work";
  clickOn(control(w(), "Image2"));
  EXPECT_EQ(shownWindow(), menu.window());
  // Nothing in the program folder is created or changed. A missing bank stays missing.
  EXPECT_EQ(snapshot(programFolder), files);
}

// The readable case relies on 多选题第3题 being absent from fewKeys.
const BadBank kBadBanks[] = {
    {"NoBankFile", [](QuestionBank&) {}},
    {"EmptyFile", [](QuestionBank& t) { t.writeBank(QByteArray()); }},
    {"NotADocx", [](QuestionBank& t) { t.writeBank(QByteArray("单选题第1题 这是一个文本文件")); }},
    {"AFolder", [](QuestionBank& t) { ASSERT_TRUE(QDir().mkdir(t.bankPath())); }},
    {"SomeBookmarksMissing", [](QuestionBank& t) { t.writeBank(testing::fewKeys()); }, true},
};

TEST_F(QuestionBank, ABankBrokenAfterTheFormOpenedExportsNothingAndSaysSo) {
  writeBank(testing::fewKeys());
  open();
  // The bank is broken only after the form has read it, so nothing is said at open.
  writeBank(QByteArray("单选题第1题 这是一个文本文件"));
  doubleClickEntry(QStringLiteral("实验题第2题"));
  EXPECT_TRUE(office.viewer.opened.isEmpty());
  // The export reads the bank again and finds it broken, so the message appears exactly once and
  // no document is opened.
  EXPECT_EQ(fakes.messages.shown, std::vector{kUnreadableBank});
}

// Instances are named after the bank written, so a failure names the broken bank.
INSTANTIATE_TEST_SUITE_P(, BadBanks, ::testing::ValuesIn(kBadBanks),
                         [](const ::testing::TestParamInfo<BadBank>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace tess::question_bank
