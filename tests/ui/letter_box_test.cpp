/*
 * Tests the letter and digit entry boxes from the key filters up. LetterKeyFilter and
 * DigitKeyFilter map a character code to itself or to 0, and TypedCharacter turns a key event into
 * the code it types. The boxes accept only what their rule passes. Fixtures build a shown, focused
 * box with a textChanged spy; typed() and written() set a start text without counting it. Further
 * tests cover length limits, the right-button clipboard clearing, pasting by Shift+Insert, middle
 * click, menu and drop, and how the genotype look centres six letters in each pea form's box.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyleOptionFrame>
#include <QTest>

#include "fakes.h"
#include "print_qt.h"
#include "selection_box.h"
#include "ui/letter_box.h"
#include "ui/twips.h"

namespace tess::ui {
namespace {

// A code given to a key filter and the code the filter must return; 0 means refused.
struct FilterCase {
  int code;
  int result;
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << "code " << c.code; }

class LetterKeyFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(LetterKeyFilterTest, PassesLettersAndBackspaceOnly) {
  const FilterCase& c = GetParam();
  EXPECT_EQ(LetterKeyFilter(static_cast<std::int16_t>(c.code)), c.result) << c.code;
}

// The codes just outside the letter ranges (64, 91, 96, 123) are refused. So are digits, space,
// Return, the control codes Ctrl+C, V, X and Z type (3, 22, 24, 26), DEL, zero and non-ASCII
// values. Only 8, A–Z and a–z pass.
INSTANTIATE_TEST_SUITE_P(Codes, LetterKeyFilterTest,
                         ::testing::Values(FilterCase{8, 8}, FilterCase{65, 65}, FilterCase{90, 90},
                                           FilterCase{97, 97}, FilterCase{122, 122},
                                           FilterCase{64, 0}, FilterCase{91, 0}, FilterCase{96, 0},
                                           FilterCase{123, 0}, FilterCase{48, 0}, FilterCase{32, 0},
                                           FilterCase{13, 0}, FilterCase{3, 0}, FilterCase{22, 0},
                                           FilterCase{24, 0}, FilterCase{26, 0}, FilterCase{127, 0},
                                           FilterCase{0, 0}, FilterCase{-20013, 0},
                                           FilterCase{0x4E2D, 0}));

class DigitKeyFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(DigitKeyFilterTest, PassesDigitsAndBackspaceOnly) {
  const FilterCase& c = GetParam();
  EXPECT_EQ(DigitKeyFilter(static_cast<std::int16_t>(c.code)), c.result) << c.code;
}

// 47 and 58 flank the digit range 48–57. Punctuation, letters, control codes and non-ASCII values
// all map to 0.
INSTANTIATE_TEST_SUITE_P(Codes, DigitKeyFilterTest,
                         ::testing::Values(FilterCase{8, 8}, FilterCase{48, 48}, FilterCase{53, 53},
                                           FilterCase{57, 57}, FilterCase{47, 0}, FilterCase{58, 0},
                                           FilterCase{32, 0}, FilterCase{45, 0}, FilterCase{46, 0},
                                           FilterCase{65, 0}, FilterCase{97, 0}, FilterCase{13, 0},
                                           FilterCase{22, 0}, FilterCase{127, 0}, FilterCase{0, 0},
                                           FilterCase{0xFF11, 0}, FilterCase{-20013, 0}));

// A key event to build and the code TypedCharacter must give for it; nullopt means the key types
// nothing.
struct KeyCase {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* text;
  std::optional<int> typed;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << QKeySequence(c.key | c.modifiers).toString(QKeySequence::PortableText).toStdString();
  // Casting through unsigned char keeps a high byte from printing as a negative number.
  if (*c.text) *os << " typing code " << int(static_cast<unsigned char>(c.text[0]));
}

class TypedCharacterTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TypedCharacterTest, IsTheCodeTheKeyTypes) {
  const KeyCase& c = GetParam();
  const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
  EXPECT_EQ(TypedCharacter(event), c.typed) << c.key;
}

// With Ctrl, the code comes from the key, not the event text: Ctrl+V gives 22 whether its text is
// \x16 or v. Ctrl+H gives a backspace, and Ctrl+Backspace gives 127 though its text is empty.
// Delete types nothing even with text \x7f, and Alt+M gives 0, not m.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypedCharacterTest,
    ::testing::Values(KeyCase{Qt::Key_M, Qt::ShiftModifier, "M", 'M'},
                      KeyCase{Qt::Key_M, Qt::NoModifier, "m", 'm'},
                      KeyCase{Qt::Key_5, Qt::NoModifier, "5", '5'},
                      KeyCase{Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
                      KeyCase{Qt::Key_Backspace, Qt::ControlModifier, "", 127},
                      KeyCase{Qt::Key_V, Qt::ControlModifier, "\x16", 22},
                      KeyCase{Qt::Key_V, Qt::ControlModifier, "v", 22},
                      KeyCase{Qt::Key_C, Qt::ControlModifier, "\x03", 3},
                      KeyCase{Qt::Key_H, Qt::ControlModifier, "\b", 8},
                      KeyCase{Qt::Key_Return, Qt::NoModifier, "\r", 13},
                      KeyCase{Qt::Key_Delete, Qt::NoModifier, "\x7f", std::nullopt},
                      KeyCase{Qt::Key_Left, Qt::NoModifier, "", std::nullopt},
                      KeyCase{Qt::Key_Home, Qt::NoModifier, "", std::nullopt},
                      KeyCase{Qt::Key_Insert, Qt::ShiftModifier, "", std::nullopt},
                      KeyCase{Qt::Key_M, Qt::AltModifier, "m", 0}));

// Members are built in order: fakes before the box that takes its clipboard, the form before the
// box it owns, and the spy after the box it watches.
struct BoxFixture : ::testing::Test {
  testing::FakeServices fakes;
  QWidget form;
  testing::SelectionBox* box = new testing::SelectionBox(&form, fakes.services.clipboard);
  QSignalSpy changes{box, &QLineEdit::textChanged};

  // QTest key clicks reach the box only once the form is shown and the box has focus.
  BoxFixture() {
    box->setGeometry(10, 10, 150, 40);
    form.show();
    box->setFocus();
  }
  // Sets the text held in the box's selection field, which a middle-click paste uses.
  void setPasteSelection(const QString& text) { box->selection = text; }
  // Sets the start text and clears the spy, so later counts hold only the edits under test.
  void typed(const char* letters) {
    box->setText(QString::fromLatin1(letters));
    changes.clear();
  }
};

// After x the caret sits at 2, so two Shift+Right select mK, and H replaces them to give MxH.
TEST_F(BoxFixture, TakesTypedLettersAtTheCaretAndOverASelection) {
  QTest::keyClicks(box, QStringLiteral("MmK"));
  EXPECT_EQ(box->text(), QStringLiteral("MmK"));
  EXPECT_EQ(changes.count(), 3);
  QTest::keyClick(box, Qt::Key_Home);
  QTest::keyClick(box, Qt::Key_Right);
  QTest::keyClick(box, 'x');
  EXPECT_EQ(box->text(), QStringLiteral("MxmK"));
  QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(box, 'H');
  EXPECT_EQ(box->text(), QStringLiteral("MxH"));
}

// Backspace and Delete each edit once, while Home, End and Left only move the caret, giving two
// change signals in all.
TEST_F(BoxFixture, BackspaceAndTheKeysThatTypeNothingKeepTheirEffect) {
  typed("MmKk");
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_EQ(box->text(), QStringLiteral("MmK"));
  QTest::keyClick(box, Qt::Key_Home);
  QTest::keyClick(box, Qt::Key_Delete);
  EXPECT_EQ(box->text(), QStringLiteral("mK"));
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClick(box, Qt::Key_Left);
  EXPECT_EQ(box->cursorPosition(), 1);
  EXPECT_EQ(changes.count(), 2);
}

// Ctrl+H acts as Backspace, but not in a read-only box.
TEST_F(BoxFixture, CtrlHTypesABackspace) {
  typed("MmK");
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClick(box, Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(box->text(), QStringLiteral("Mm"));
  EXPECT_EQ(changes.count(), 1);
  box->setReadOnly(true);
  QTest::keyClick(box, Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(box->text(), QStringLiteral("Mm"));
}

// None of these may touch the text, the caret or the signal count, even with text and an image on
// the clipboards: digits, the punctuation next to the letter ranges, Return, Enter, Escape, the
// Ctrl editing keys, Ctrl+Backspace, Alt+K and a non-ASCII character.
TEST_F(BoxFixture, EveryOtherTypedCharacterChangesNothing) {
  typed("Mm");
  QApplication::clipboard()->setText(QStringLiteral("Kk"));
  fakes.clipboard.setImage(QImage(2, 2, QImage::Format_RGB32));
  QTest::keyClick(box, Qt::Key_End);
  for (char ch : {'5', '0', ' ', '.', '-', ',', '[', '`', '{', '@'}) QTest::keyClick(box, ch);
  QTest::keyClick(box, Qt::Key_Return);
  QTest::keyClick(box, Qt::Key_Enter);
  QTest::keyClick(box, Qt::Key_Escape);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Backspace, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_K, Qt::AltModifier);
  QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QStringLiteral("中"), Qt::NoModifier);
  EXPECT_EQ(box->text(), QStringLiteral("Mm"));
  EXPECT_EQ(box->cursorPosition(), 2);
  EXPECT_EQ(changes.count(), 0);

  // The same Ctrl+V pastes into a plain box.
  QLineEdit plain(&form);
  plain.show();
  // The plain box does paste Kk, so the refusal above comes from the box, not from an empty
  // clipboard.
  QTest::keyClick(&plain, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(plain.text(), QStringLiteral("Kk"));
}

// The box turns input-method input off and ignores a commit string sent straight to it.
TEST_F(BoxFixture, InputMethodTextNeverReachesTheBox) {
  typed("Mm");
  QInputMethodEvent commit(QString(), {});
  commit.setCommitString(QStringLiteral("Kk"));
  QApplication::sendEvent(box, &commit);
  EXPECT_EQ(box->text(), QStringLiteral("Mm"));
  EXPECT_FALSE(box->testAttribute(Qt::WA_InputMethodEnabled));
  EXPECT_EQ(changes.count(), 0);
}

// The box holds six letters. A seventh is refused at the end and at Home, so six signals for the
// six letters taken.
TEST_F(BoxFixture, ASeventhLetterIsNotTaken) {
  QTest::keyClicks(box, QStringLiteral("MmKkhh"));
  QTest::keyClick(box, 'x');
  QTest::keyClick(box, Qt::Key_Home);
  QTest::keyClick(box, 'x');
  EXPECT_EQ(box->text(), QStringLiteral("MmKkhh"));
  EXPECT_EQ(changes.count(), 6);
  EXPECT_EQ(box->maxLength(), 6);
}

// A right press clears the fake clipboard once, image included. The context-menu event that
// follows opens no menu. The text, the selected m, the caret at 2 and the focus all stay.
TEST_F(BoxFixture, ARightPressEmptiesTheClipboardAndOpensNoMenu) {
  typed("MmK");
  QTest::keyClick(box, Qt::Key_Home);
  QTest::keyClick(box, Qt::Key_Right);
  QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
  fakes.clipboard.setImage(QImage(2, 2, QImage::Format_RGB32));
  QTest::mouseClick(box, Qt::RightButton, {}, box->rect().center());
  QContextMenuEvent menu(QContextMenuEvent::Mouse, box->rect().center(),
                         box->mapToGlobal(box->rect().center()));
  QApplication::sendEvent(box, &menu);
  QApplication::processEvents();
  EXPECT_EQ(fakes.clipboard.clears, 1);
  EXPECT_TRUE(fakes.clipboard.image().isNull());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(box->findChildren<QMenu*>().isEmpty());
  EXPECT_EQ(box->text(), QStringLiteral("MmK"));
  EXPECT_TRUE(box->isEnabled());
  EXPECT_TRUE(box->hasFocus());
  EXPECT_EQ(box->selectedText(), QStringLiteral("m"));
  EXPECT_EQ(box->cursorPosition(), 2);
  EXPECT_EQ(changes.count(), 0);
}

// A read-only box refuses typing and still clears the clipboard on a right press.
TEST_F(BoxFixture, ALockedBoxIsGuardedTheSameWay) {
  box->setReadOnly(true);
  typed("ddtt");
  QTest::keyClick(box, 'x');
  QTest::mouseClick(box, Qt::RightButton, {}, box->rect().center());
  EXPECT_EQ(fakes.clipboard.clears, 1);
  EXPECT_EQ(box->text(), QStringLiteral("ddtt"));
  EXPECT_TRUE(box->isEnabled());
  EXPECT_TRUE(box->isReadOnly());
}

// Only the right button clears the clipboard.
TEST_F(BoxFixture, OtherButtonsDoNotTouchTheClipboard) {
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  QTest::mouseClick(box, Qt::MiddleButton, {}, box->rect().center());
  EXPECT_EQ(fakes.clipboard.clears, 0);
}

TEST_F(BoxFixture, TheGenotypeLook) {
  box->setGenotypeLook(22.2);
  EXPECT_EQ(box->font().pointSizeF(), 22.2);
  EXPECT_EQ(box->alignment(), Qt::AlignCenter);
  EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 255, 192));
  EXPECT_EQ(box->palette().color(QPalette::Text), QColor(0, 0, 255));
}

// A plain LetterBox takes all ten letters with no cap and drops the digit and the space.
TEST(LetterBox, HasNoLengthLimitOfItsOwn) {
  QWidget form;
  auto* box = new LetterBox(&form);
  form.show();
  QTest::keyClicks(box, QStringLiteral("ATGCATGCAT1 "));
  EXPECT_EQ(box->text(), QStringLiteral("ATGCATGCAT"));
}

// The three ways to paste into a box, the selection standing in for X11's.
enum class PasteWay { ShiftInsert, MiddleButton, Menu };

// Counts reads of the selection and answers them from its own field; other modes go to LetterBox's
// clipboard read.
class PastingLetterBox final : public LetterBox {
 public:
  using LetterBox::LetterBox;
  QString selection;
  mutable int selectionReads = 0;

 protected:
  QString clipboardText(QClipboard::Mode mode) const override {
    if (mode != QClipboard::Selection) return LetterBox::clipboardText(mode);
    ++selectionReads;
    return selection;
  }
};

// Puts the text on the system clipboard and in the selection, so each way pastes the same text.
void pasteInto(PastingLetterBox* box, const QString& text, PasteWay way) {
  QGuiApplication::clipboard()->setText(text);
  box->selection = text;
  switch (way) {
    case PasteWay::ShiftInsert: QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); return;
    case PasteWay::MiddleButton:
      QTest::mouseClick(box, Qt::MiddleButton, {}, box->rect().center());
      return;
    case PasteWay::Menu: {
      QContextMenuEvent event(QContextMenuEvent::Mouse, box->rect().center(),
                              box->mapToGlobal(box->rect().center()));
      QCoreApplication::sendEvent(box, &event);
      // The box must open a standard menu as its child. Its Paste action is found by the prefix of
      // QLineEdit's translated caption.
      auto* menu = box->findChild<QMenu*>();
      ASSERT_NE(menu, nullptr);
      QAction* paste = nullptr;
      for (QAction* action : menu->actions()) {
        if (action->text().startsWith(QLineEdit::tr("&Paste"))) paste = action;
      }
      ASSERT_NE(paste, nullptr);
      // Triggering the action pastes, and closing the menu keeps it from lingering into the next
      // case.
      paste->trigger();
      menu->close();
      return;
    }
  }
}

// Each read of a selection whose owner does not answer waits for the
// clipboard's time-out.
TEST(LetterBox, AMiddleClickReadsTheSelectionOnce) {
  QWidget form;
  auto* box = new PastingLetterBox(&form);
  box->setGeometry(10, 10, 150, 40);
  form.show();
  box->setFocus();
  pasteInto(box, QStringLiteral("GC"), PasteWay::MiddleButton);
  // A middle click must read the selection once, not a second time to paste.
  EXPECT_EQ(box->selectionReads, 1);
  EXPECT_EQ(box->text(), QStringLiteral("GC"));
}

// At its limit a box takes whole characters: a surrogate pair that does not
// fit stays out, whichever way it is pasted.
TEST(LetterBox, APasteIsCutAtTheLimitBetweenCharactersOnly) {
  // The limit of 4 counts UTF-16 units, and the emoji takes two. After AT, 😀C gives AT😀 (4 units)
  // and drops C, while C😀 stops at ATC since the emoji would make 5. After ATG nothing fits, so no
  // change signal.
  const struct {
    QString before, pasted, after;
  } cases[] = {
      {QStringLiteral("ATG"), QStringLiteral("😀"), QStringLiteral("ATG")},
      {QStringLiteral("AT"), QStringLiteral("C😀"), QStringLiteral("ATC")},
      {QStringLiteral("AT"), QStringLiteral("😀C"), QStringLiteral("AT😀")},
      {QStringLiteral("A"), QStringLiteral("CGTA"), QStringLiteral("ACGT")},
  };
  for (const PasteWay way : {PasteWay::ShiftInsert, PasteWay::MiddleButton, PasteWay::Menu}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.pasted.toStdString() + " after " + c.before.toStdString() + ", way " +
                   std::to_string(int(way)));
      // Each case gets a fresh form and box, so nothing carries over between cases or ways.
      QWidget form;
      auto* box = new PastingLetterBox(&form);
      box->setMaxLength(4);
      box->setGeometry(10, 10, 150, 40);
      form.show();
      box->setFocus();
      box->setText(c.before);
      box->setCursorPosition(int(c.before.size()));
      QSignalSpy changes(box, &QLineEdit::textChanged);
      pasteInto(box, c.pasted, way);
      EXPECT_EQ(box->text(), c.after);
      // One signal when the paste changes the text, none when it was wholly refused.
      EXPECT_EQ(changes.count(), c.after == c.before ? 0 : 1);
    }
  }
}

struct DigitBoxFixture : ::testing::Test {
  QWidget form;
  // A digit box that stops typing at four digits.
  DigitBox* box = new DigitBox(&form, 4);
  QSignalSpy changes{box, &QLineEdit::textChanged};

  DigitBoxFixture() {
    box->setGeometry(10, 10, 150, 40);
    form.show();
    box->setFocus();
  }
  void written(const char* digits) {
    box->setText(QString::fromLatin1(digits));
    changes.clear();
  }
};

// Typing 1, 2 and 3, then Backspace and Delete, makes five changes. The letter, space,
// punctuation, Return, Ctrl+A and the non-ASCII digit add none.
TEST_F(DigitBoxFixture, TakesDigitsAndBackspaceOnly) {
  QTest::keyClicks(box, QStringLiteral("1a 2.-3"));
  EXPECT_EQ(box->text(), QStringLiteral("123"));
  QTest::keyClick(box, Qt::Key_Return);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QStringLiteral("１"), Qt::NoModifier);
  EXPECT_EQ(box->text(), QStringLiteral("123"));
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_EQ(box->text(), QStringLiteral("12"));
  QTest::keyClick(box, Qt::Key_Home);
  QTest::keyClick(box, Qt::Key_Delete);
  EXPECT_EQ(box->text(), QStringLiteral("2"));
  EXPECT_EQ(changes.count(), 5);
}

// At four digits a typed digit is refused even at Home. Over a one-digit selection the count stays
// four, so the digit goes in.
TEST_F(DigitBoxFixture, AFifthDigitIsNotTyped) {
  QTest::keyClicks(box, QStringLiteral("98765"));
  EXPECT_EQ(box->text(), QStringLiteral("9876"));
  QTest::keyClick(box, Qt::Key_Home);
  QTest::keyClick(box, '1');
  EXPECT_EQ(box->text(), QStringLiteral("9876"));
  // Over a selection the digit replaces it.
  QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(box, '1');
  EXPECT_EQ(box->text(), QStringLiteral("1876"));
}

// The limit holds for typing only: setText puts in five digits and a typed sixth is refused. Once
// Backspace and Ctrl+H bring the text to three digits, a digit goes in again.
TEST_F(DigitBoxFixture, TheProgramMayWriteALongerNumber) {
  written("19998");
  EXPECT_EQ(box->text(), QStringLiteral("19998"));
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClick(box, '7');
  EXPECT_EQ(box->text(), QStringLiteral("19998"));
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_EQ(box->text(), QStringLiteral("1999"));
  QTest::keyClick(box, Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(box->text(), QStringLiteral("199"));
  QTest::keyClick(box, '5');
  EXPECT_EQ(box->text(), QStringLiteral("1995"));
}

// Ctrl+V, Shift+Insert and middle click all paste nothing, whether the text is short digits, a
// long number or letters. The selection is set only where the platform has one.
TEST_F(DigitBoxFixture, NoPastedTextGetsIn) {
  written("12");
  QTest::keyClick(box, Qt::Key_End);
  for (const QString& pasted :
       {QStringLiteral("34"), QStringLiteral("99999999999999999999"), QStringLiteral("ab")}) {
    SCOPED_TRACE(pasted.toStdString());
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    if (QApplication::clipboard()->supportsSelection()) {
      QApplication::clipboard()->setText(pasted, QClipboard::Selection);
    }
    QTest::mouseClick(box, Qt::MiddleButton, {}, box->rect().center());
    EXPECT_EQ(box->text(), QStringLiteral("12"));
  }
  // With no context menu there is no Paste action either.
  EXPECT_EQ(box->contextMenuPolicy(), Qt::NoContextMenu);
}

// The x of the caret at `position` as the box shows its text now (the middle
// of the area the box repaints for it).
int caretX(QLineEdit* box, int position) {
  // Takes the centre x of the caret rectangle the box reports to input methods, rounded to a
  // pixel.
  box->setCursorPosition(position);
  return qRound(box->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().x());
}

// The design sizes of the pea forms' genotype boxes, in twips, and their points.
struct BoxLook {
  const char* form;
  int width, height;
  qreal points;
};

void PrintTo(const BoxLook& b, std::ostream* os) { *os << b.form; }

class SixLetters : public ::testing::TestWithParam<BoxLook> {};

// The widest six-letter texts stand whole, centred and unscrolled in the box.
TEST_P(SixLetters, FitTheBoxWhole) {
  testing::FakeServices fakes;
  QWidget form;
  auto* box = new GenotypeBox(&form, fakes.services.clipboard);
  // twipsRect turns the design twips into the pixel rectangle the box gets.
  box->setGeometry(twipsRect(0, 0, GetParam().width, GetParam().height));
  box->setGenotypeLook(GetParam().points);
  form.show();
  QStyleOptionFrame frame;
  frame.initFrom(box);
  frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
  // The style's contents rectangle inside the frame is the space the text must stay within.
  const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box);
  for (const char* letters : {"MMWWHH", "MMKKHH", "mmKKHH", "WWMMww"}) {
    SCOPED_TRACE(letters);
    const QString text = QString::fromLatin1(letters);
    box->setText(text);
    box->setCursorPosition(int(text.size()));
    box->grab();  // lays the text out with the caret at its end
    const int right = caretX(box, int(text.size()));
    const int left = caretX(box, 0);
    // The span between the carets at 0 and at the end must hold the whole text, allowing 1 px for
    // rounding, so no letter is scrolled out.
    EXPECT_GE(right - left, QFontMetrics(box->font()).horizontalAdvance(text) - 1);
    EXPECT_GE(left, contents.left());
    EXPECT_LE(right, contents.right());
    // Centred means the left and right gaps differ by at most 2 px.
    EXPECT_LE(std::abs((left - contents.left()) - (contents.right() - right)), 2) << "centred";
  }
}

INSTANTIATE_TEST_SUITE_P(PeaForms, SixLetters,
                         ::testing::Values(BoxLook{"cross", 1815, 585, 22.2},
                                           BoxLook{"testcross", 2175, 585, 26.4},
                                           BoxLook{"selfcross", 2535, 585, 26.4}),
                         [](const auto& info) { return info.param.form; });

// Text that reaches the box other than by typing goes through the same
// letter rule: only the letters stay.
TEST_F(BoxFixture, ShiftInsertPastesOnlyTheLetters) {
  // Shift+Insert of Mm1122 keeps Mm and sends a single change.
  QGuiApplication::clipboard()->setText(QStringLiteral("Mm1122"));
  QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(box->text(), QStringLiteral("Mm"));
  EXPECT_EQ(changes.count(), 1);
}

TEST_F(BoxFixture, AMiddleClickPastesOnlyTheLettersOfTheSelection) {
  setPasteSelection(QStringLiteral("Mm1122"));
  QTest::mouseClick(box, Qt::MiddleButton, {}, box->rect().center());
  EXPECT_EQ(box->text(), QStringLiteral("Mm"));
}

// The drag enter comes first, as in a real drag. The drop of K k-1H then leaves only KkH.
TEST_F(BoxFixture, ADropLeavesOnlyTheLetters) {
  QMimeData data;
  data.setText(QStringLiteral("K k-1H"));
  const QPointF at = box->rect().center();
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(box, &enter);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(box, &drop);
  EXPECT_EQ(box->text(), QStringLiteral("KkH"));
}

// With no letters in the pasted text, the paste changes nothing and sends no signal.
TEST_F(BoxFixture, APasteOfNoLettersChangesNothing) {
  typed("Mm");
  QGuiApplication::clipboard()->setText(QStringLiteral("12 ！"));
  QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(box->text(), QStringLiteral("Mm"));
  EXPECT_EQ(changes.count(), 0);
}

// FilteredBox takes any rule. This one passes only 7 and backspace, so a77- leaves 77, and
// Backspace then leaves 7.
TEST(FilteredBox, TakesWhatItsOwnRulePasses) {
  QWidget form;
  auto* box = new FilteredBox(
      &form, [](std::int16_t code) -> std::int16_t { return code == '7' || code == 8 ? code : 0; });
  form.show();
  QTest::keyClicks(box, QStringLiteral("a77-"));
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_EQ(box->text(), QStringLiteral("7"));
}

}  // namespace
}  // namespace tess::ui
