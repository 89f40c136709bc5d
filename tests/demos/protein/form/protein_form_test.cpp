/*
 * Drives ProteinForm through its widgets inside a shell fixture whose fakes record shown messages,
 * played sounds, MIDI commands and the clock. ProteinLab opens the form from the menu and finds
 * controls by their design names. Its helpers type, paste, pick list entries and draw new
 * questions until the template suits a case. Results are read from the widgets, the message log
 * and clicks(): the tests expect one play of that sound for each time a box's text is found right.
 * Tests call forget() just before the action under test, so the logs then show only what that
 * action caused.
 */
#include "demos/protein/form/protein_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <functional>

#include "demos/protein/codon_table.h"
#include "demos/protein/exercise.h"
#include "layout.h"
#include "platform/random.h"
#include "print_qt.h"
#include "shell_fixture.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace tess::protein {

// Test names and failures name the strand.
void PrintTo(Strand strand, std::ostream* os) { *os << (strand == Strand::Dna ? "Dna" : "Mrna"); }

namespace {

using testing::clickOn;
using testing::control;
using testing::ShownMessage;

// The message a refused letter should raise: critical icon, the refusal title, and text naming the
// expected and the typed letter.
ShownMessage refusal(const QString& expected, const QString& typed) {
  return {refusedLetterText({expected, typed}), platform::MessageIcon::Critical, kRefusedTitle};
}

// Verdicts of the codon and check buttons use the information icon and the default title.
ShownMessage information(const QString& text) {
  return {text, platform::MessageIcon::Information, platform::kDefaultMessageTitle};
}

// What the check button compares against after opening and before any answer has been computed.
const Peptide kDesignPeptide = {"Label7", "Label7", "Label7", "Label7", "Label7", "Label7"};

// Text1 holds the DNA complement strand and Text2 the mRNA strand.
const char* boxName(Strand strand) { return strand == Strand::Dna ? "Text1" : "Text2"; }

struct ProteinLab : testing::ShellFixture {
  // Registering the form with the navigator lets the menu action in open() reach it.
  ProteinLab() { navigator.setForm(shell::Destination::Protein, &form); }

  // The student opens the exercise from the menu.
  void open() { openFromMenu(form, "Image2"); }

  QWidget* w() const { return form.window(); }
  QLineEdit* box(Strand strand) const { return control<QLineEdit>(w(), boxName(strand)); }
  QString text(Strand strand) const { return box(strand)->text(); }
  QString templateStrand() const { return control<ui::Label>(w(), "Label1")->caption(); }
  QString status() const { return control<ui::Label>(w(), "Label5")->caption(); }
  // The six codon boxes are RNA01_0 to RNA01_5. The name is converted to Latin-1 because control()
  // takes a C string.
  QLineEdit* codonBox(int i) const {
    return control<QLineEdit>(w(), QStringLiteral("RNA01_%1").arg(i).toLatin1().constData());
  }
  QComboBox* list(int i) const {
    return control<QComboBox>(w(), QStringLiteral("Combo1_%1").arg(i).toLatin1().constData());
  }
  QStringList codons() const {
    QStringList shown;
    for (int i = 0; i < 6; ++i) shown << codonBox(i)->text();
    return shown;
  }
  QStringList listTexts() const {
    QStringList shown;
    for (int i = 0; i < 6; ++i) shown << list(i)->currentText();
    return shown;
  }
  Peptide shownPeptide() const {
    Peptide shown;
    for (int i = 0; i < 6; ++i) shown[i] = list(i)->currentText();
    return shown;
  }
  // Whether the check button finds `peptide` in the lists right: the student's
  // one view of the expected peptide. The lists and the messages stay as they were.
  bool expects(const Peptide& peptide) {
    // Saved first so the probe can put the student's lists back afterwards.
    const Peptide shown = shownPeptide();
    // The count before the click, so the one verdict the click adds can be found and then cut off.
    const std::size_t said = messages().size();
    for (int i = 0; i < 6; ++i) list(i)->setEditText(peptide[i]);
    click("Image3");
    const bool right =
        messages().size() == said + 1 && messages().back() == information(kPeptideRight);
    // Truncating the fake's log removes the probe's verdict, so later expectations on messages()
    // do not see it.
    fakes.messages.shown.resize(said);
    for (int i = 0; i < 6; ++i) list(i)->setEditText(shown[i]);
    return right;
  }
  void click(const char* button) { clickOn(control(w(), button)); }
  // Counts plays of the sound the tests take as a text found right. Refusals alone add nothing
  // here.
  qsizetype clicks() const {
    return fakes.wave.played.count(QStringLiteral("/opt/lab/music/9.wav"));
  }
  const std::vector<ShownMessage>& messages() const { return fakes.messages.shown; }
  // Clears both logs so the next expectations see only what follows.
  void forget() {
    fakes.messages.shown.clear();
    fakes.wave.played.clear();
  }

  // The first `count` letters the box expects.
  QString rightLetters(Strand strand, int count = kStrandLength) const {
    // Built from the template shown in Label1 through expectedLetter at positions 1 to count. It
    // always matches the current question.
    QString letters;
    for (int n = 1; n <= count; ++n) letters += expectedLetter(templateStrand(), n, strand);
    return letters;
  }
  // Types at the end of the box, key by key.
  void type(Strand strand, const QString& keys) {
    box(strand)->setFocus();
    // End first, so the keys are appended after the existing text rather than inserted at the
    // caret.
    QTest::keyClick(box(strand), Qt::Key_End);
    QTest::keyClicks(box(strand), keys);
  }
  // Pastes `text` over the selection with Shift+Insert.
  void paste(Strand strand, const QString& text) {
    // The clipboard's text goes in wherever the box's selection or caret is, as a paste would.
    QGuiApplication::clipboard()->setText(text);
    box(strand)->setFocus();
    QTest::keyClick(box(strand), Qt::Key_Insert, Qt::ShiftModifier);
  }
  // Picks an entry of list i from its top with the arrow keys.
  void pick(int i, const QString& entry) {
    const qsizetype index = AminoAcidChoices().indexOf(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    list(i)->setFocus();
    // 25 Up presses reach the top of the 25-entry list from any entry. Then index Down presses
    // land on the wanted one. The empty first entry has index 0.
    for (int k = 0; k < 25; ++k) QTest::keyClick(list(i), Qt::Key_Up);
    for (qsizetype k = 0; k < index; ++k) QTest::keyClick(list(i), Qt::Key_Down);
    ASSERT_EQ(list(i)->currentText(), entry);
  }
  // New questions until the template has what the case needs.
  void drawUntil(const std::function<bool(const QString&)>& wanted) {
    // Capped at 5000 draws. If none matched, the assertion fails with the last template.
    for (int i = 0; i < 5000 && !wanted(templateStrand()); ++i) click("Image1");
    ASSERT_TRUE(wanted(templateStrand())) << templateStrand().toStdString();
  }

  // Members are built after the ShellFixture base, so host, fakes and navigator exist when the
  // form takes them.
  ProteinForm form{host, fakes.services, navigator};
};

// --- Opening -----------------------------------------------------------------

TEST_F(ProteinLab, OpensOnANewQuestion) {
  open();
  EXPECT_EQ(w()->windowTitle(), QStringLiteral("蛋白质的表达"));
  // The design size is in twips, converted by the same helper the form's layout uses.
  EXPECT_EQ(w()->size(), ui::twipsSize(12000, 8988));
  const QString strand = templateStrand();
  ASSERT_EQ(strand.size(), 18);
  // The drawn strand always begins with one of the two starts; the other 15 letters come from
  // AGCT.
  EXPECT_TRUE(strand.startsWith(QStringLiteral("CAC")) || strand.startsWith(QStringLiteral("TAC")));
  for (const QChar letter : strand) EXPECT_TRUE(QStringLiteral("AGCT").contains(letter));
  EXPECT_EQ(text(Strand::Dna), QString());
  EXPECT_EQ(text(Strand::Mrna), QString());
  EXPECT_EQ(codons(), QStringList(6, QString()));
  EXPECT_EQ(listTexts(), QStringList(6, QString()));
  for (int i = 0; i < 6; ++i) {
    QStringList entries;
    for (int k = 0; k < list(i)->count(); ++k) entries << list(i)->itemText(k);
    EXPECT_EQ(entries, AminoAcidChoices()) << "list " << i;
  }
  EXPECT_EQ(status(), kPrompt);
  // The hidden expected peptide starts as the design texts, not as a peptide of the drawn strand.
  EXPECT_TRUE(expects(kDesignPeptide));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(clicks(), 0) << "the boxes were empty already";
  // Nothing is sent to the MIDI fake while the exercise opens.
  EXPECT_TRUE(fakes.midi.commands.isEmpty()) << "the exercise has no music";
}

TEST_F(ProteinLab, EachQuestionDrawsAnotherTemplateWithBothStarts) {
  open();
  QSet<QString> strands;
  int tac = 0;
  // 200 questions give near-distinct templates. With two equally likely starts, TAC should come
  // near 100; 60 to 140 leaves room for chance.
  for (int i = 0; i < 200; ++i) {
    click("Image1");
    strands.insert(templateStrand());
    if (templateStrand().startsWith(QStringLiteral("TAC"))) ++tac;
  }
  EXPECT_GT(strands.size(), 190);
  EXPECT_GT(tac, 60);
  EXPECT_LT(tac, 140);
}

// Each question brings the clock into the generator first, then draws.
TEST_F(ProteinLab, ANewQuestionReseedsFromTheClockBeforeItDraws) {
  // Replays the form's draw with a generator on the same fake clock. The variant without reseed
  // shows that reseeding changes the strand, so matching the reseeded one proves the form reseeds.
  const auto strandOf = [this](bool reseeded) {
    platform::Random fresh(fakes.clock);
    if (reseeded) fresh.reseed();
    return drawTemplateStrand([&](int n) { return fresh.oneToN(n); }).letters;
  };
  open();
  EXPECT_EQ(templateStrand(), strandOf(true));
  EXPECT_NE(templateStrand(), strandOf(false));
}

TEST_F(ProteinLab, ControlsStandWhereTheDesignPutsThem) {
  open();
  // Each entry gives a control's name, its rectangle in twips (left, top, width, height) and its
  // expected caption, if the test checks one.
  const testing::Placed table[] = {
      {"Image45", {0, 0, 12000, 8988}, nullptr},
      {"Label3", {735, 3000, 1095, 255}, "DNA互补链"},
      {"Text1", {1890, 2640, 4455, 735}, ""},
      {"Label2", {735, 3840, 975, 255}, "DNA母链"},
      {"Label1", {1860, 3600, 4455, 615}, nullptr},
      {"Label4", {750, 4680, 1215, 375}, "mRNA序列"},
      {"Text2", {1875, 4440, 4455, 735}, ""},
      {"Label5", {720, 5490, 5895, 255}, nullptr},
      {"RNA01_0", {435, 6315, 1095, 495}, ""},
      {"RNA01_5", {5835, 6315, 1095, 495}, ""},
      {"Combo1_0", {435, 6915, 1095, 300}, nullptr},
      {"Combo1_3", {3675, 6915, 1095, 300}, nullptr},
      {"Image1", {600, 7440, 1050, 495}, "重新出题"},
      {"Image2", {1920, 7440, 1050, 495}, "取密码子"},
      {"Image3", {3240, 7440, 1050, 495}, "检查肽链"},
      {"Image4", {4560, 7440, 1050, 495}, "查看答案"},
      {"Image5", {5880, 7440, 1050, 495}, "返回主选"},
      {"Image6", {6960, 2160, 4695, 5850}, nullptr},
      {"Label11", {5760, 8520, 6135, 375}, nullptr},
  };
  // Runs for each placed control. Only entries with text that are JCButtons get the colour and
  // font checks.
  testing::expectLayout(w(), table, [](QWidget* widget, const testing::Placed& p) {
    auto* button = qobject_cast<ui::JCButton*>(widget);
    if (!p.text || !button) return;
    EXPECT_EQ(button->backColor(), QColor(192, 255, 255));
    EXPECT_EQ(button->font().family(), QStringLiteral("Tahoma"));
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 8.4);
  });
  const QColor darkGreen(0, 128, 0);
  for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5"}) {
    SCOPED_TRACE(name);
    // The labels draw their text in dark green over the background picture, so they must not paint
    // a background of their own.
    EXPECT_EQ(control(w(), name)->palette().color(QPalette::WindowText), darkGreen);
    EXPECT_TRUE(control(w(), name)->testAttribute(Qt::WA_TranslucentBackground));
  }
  EXPECT_EQ(box(Strand::Dna)->palette().color(QPalette::Text), darkGreen);
  EXPECT_EQ(box(Strand::Mrna)->palette().color(QPalette::Text), QColor(255, 128, 0));
  for (const char* name : {"Text1", "Text2", "Label1"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(control(w(), name)->font().family(), QStringLiteral("黑体"));
    EXPECT_DOUBLE_EQ(control(w(), name)->font().pointSizeF(), 24);
  }
  // Both boxes stop at 18 characters, the strand's length. This is what keeps a nineteenth letter
  // or a half-fitting paste out.
  EXPECT_EQ(box(Strand::Dna)->maxLength(), 18);
  EXPECT_EQ(box(Strand::Mrna)->maxLength(), 18);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    // The codon boxes are disabled and only filled by the form: three letters, centred.
    EXPECT_FALSE(codonBox(i)->isEnabled());
    EXPECT_EQ(codonBox(i)->maxLength(), 3);
    EXPECT_EQ(codonBox(i)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(codonBox(i)->font().pointSizeF(), 21.6);
    EXPECT_TRUE(list(i)->isEditable());
  }
  // The chart is compared pixel by pixel after converting to the shown image's format, so a format
  // difference alone cannot fail it.
  EXPECT_EQ(
      control<ui::Picture>(w(), "Image6")->picture().toImage(),
      QImage(QStringLiteral(":/art/protein/codon_chart.jpg"))
          .convertToFormat(control<ui::Picture>(w(), "Image6")->picture().toImage().format()));
  // The working store is data, not hidden widgets.
  EXPECT_EQ(control(w(), "answer"), nullptr);
  // The expected answer is held in the form's data, so no control by these names may exist.
  EXPECT_EQ(control(w(), "daan"), nullptr);
}

// The 18 letters of a strand are seen whole in the label and in each box.
TEST_F(ProteinLab, EighteenLettersFitTheirPlaces) {
  open();
  type(Strand::Dna, rightLetters(Strand::Dna));
  type(Strand::Mrna, rightLetters(Strand::Mrna));
  for (const char* name : {"Label1", "Text1", "Text2"}) {
    SCOPED_TRACE(name);
    QWidget* widget = control(w(), name);
    const QString letters =
        name == std::string("Label1") ? templateStrand() : control<QLineEdit>(w(), name)->text();
    // Eighteen G's must fit within the widget's width less 6 pixels, so a whole strand is never
    // clipped.
    EXPECT_LE(QFontMetrics(widget->font()).horizontalAdvance(QString(18, QLatin1Char('G'))),
              widget->width() - 6);
    EXPECT_EQ(letters.size(), 18);
  }
}

// --- Typing a strand -----------------------------------------------------------

struct LetterCase {
  const char* name;
  Strand strand;
  // Whether the typed letter is the expected one; otherwise X, which no box ever expects.
  bool right;
  // Types the letter in lower case to cover the write-back to upper case.
  bool lowerCase;
};

void PrintTo(const LetterCase& c, std::ostream* os) { *os << c.name; }

struct TypedLetter : ProteinLab, ::testing::WithParamInterface<LetterCase> {};

// After five right letters the sixth is typed.
TEST_P(TypedLetter, IsShownUpperCaseAndCheckedAgainstTheTemplate) {
  const LetterCase& c = GetParam();
  open();
  // Five right letters first, so the typed letter is judged at length 6 against template position
  // 6.
  const QString before = rightLetters(c.strand, 5);
  type(c.strand, before);
  ASSERT_EQ(text(c.strand), before);
  forget();
  const QString expected = expectedLetter(templateStrand(), 6, c.strand);
  // A letter that is never the expected one: X.
  const QString letter = c.right ? expected : QStringLiteral("X");
  // A lower-case letter is written back upper case, which itself triggers a check before the first
  // one ends.
  type(c.strand, c.lowerCase ? letter.toLower() : letter);
  if (c.right) {
    EXPECT_EQ(text(c.strand), before + letter);
    EXPECT_TRUE(messages().empty());
    // A lower-case letter is checked once as written back upper case, and again.
    EXPECT_EQ(clicks(), c.lowerCase ? 2 : 1);
  } else {
    EXPECT_EQ(text(c.strand), before);
    // The refusal names the upper-case form even when the key was lower case.
    ASSERT_EQ(messages(), std::vector<ShownMessage>({refusal(expected, letter)}));
    // The shorter text is checked again and is right; a lower-case letter's
    // first check then goes on with that text, and finds it right too.
    EXPECT_EQ(clicks(), c.lowerCase ? 2 : 1);
  }
  // After any refusal or write-back, the caret is back at the end of the text.
  EXPECT_EQ(box(c.strand)->cursorPosition(), text(c.strand).size());
  // The status line shows typing-right again even after a refusal, since the refused letter is
  // already gone.
  EXPECT_EQ(status(), kTypingRight);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, TypedLetter,
    ::testing::Values(LetterCase{"DnaRight", Strand::Dna, true, false},
                      LetterCase{"DnaRightLowerCase", Strand::Dna, true, true},
                      LetterCase{"DnaWrong", Strand::Dna, false, false},
                      LetterCase{"DnaWrongLowerCase", Strand::Dna, false, true},
                      LetterCase{"MrnaRight", Strand::Mrna, true, false},
                      LetterCase{"MrnaRightLowerCase", Strand::Mrna, true, true},
                      LetterCase{"MrnaWrong", Strand::Mrna, false, false},
                      LetterCase{"MrnaWrongLowerCase", Strand::Mrna, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct StrandCase : ProteinLab, ::testing::WithParamInterface<Strand> {};

// Uses PrintTo above, so instances are named Dna and Mrna.
std::string strandName(const ::testing::TestParamInfo<Strand>& info) {
  return ::testing::PrintToString(info.param);
}

TEST_P(StrandCase, TheWrongComplementIsRefusedWhereTheTemplateDiffers) {
  const Strand strand = GetParam();
  open();
  // T opposite A is right in the DNA box only; U only in the mRNA box.
  drawUntil([](const QString& t) { return t[3] == QLatin1Char('A'); });
  type(strand, rightLetters(strand, 3));
  forget();
  type(strand, QStringLiteral("T"));
  if (strand == Strand::Dna) {
    EXPECT_TRUE(messages().empty());
  } else {
    EXPECT_EQ(messages(), std::vector<ShownMessage>({refusal("U", "T")}));
  }
  // DNA keeps all four letters; in the mRNA box the refused T is removed and three are left.
  EXPECT_EQ(text(strand), rightLetters(strand, strand == Strand::Dna ? 4 : 3));
}

TEST_P(StrandCase, BackspaceChecksTheShorterTextDownToTheEmptyBox) {
  const Strand strand = GetParam();
  open();
  type(strand, rightLetters(strand, 3));
  forget();
  for (int k = 0; k < 3; ++k) {
    QTest::keyClick(box(strand), Qt::Key_Backspace);
    // Each Backspace leaves a shorter right text that is checked and found right. The empty box
    // also counts.
    EXPECT_EQ(clicks(), k + 1);
  }
  EXPECT_EQ(text(strand), QString());
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(status(), kTypingRight);
}

TEST_P(StrandCase, ANineteenthLetterIsNotTaken) {
  const Strand strand = GetParam();
  open();
  type(strand, rightLetters(strand));
  ASSERT_EQ(text(strand), rightLetters(strand));
  forget();
  // At 18 characters the box takes nothing more, at the end or at the start. There is no change,
  // so no check and no sound.
  type(strand, QStringLiteral("A"));
  QTest::keyClick(box(strand), Qt::Key_Home);
  QTest::keyClicks(box(strand), QStringLiteral("G"));
  EXPECT_EQ(text(strand), rightLetters(strand));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(clicks(), 0);
}

TEST_P(StrandCase, ALetterBeforeTheEndIsNotItselfChecked) {
  const Strand strand = GetParam();
  open();
  // With template letters 4 and 5 alike, the last letter after the insertion
  // is the one the new length expects.
  drawUntil([](const QString& t) { return t[3] == t[4]; });
  const QString four = rightLetters(strand, 4);
  type(strand, four);
  forget();
  QTest::keyClick(box(strand), Qt::Key_Home);
  QTest::keyClicks(box(strand), QStringLiteral("X"));
  EXPECT_EQ(text(strand), QStringLiteral("X") + four);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(clicks(), 1);

  // Otherwise the last letter meets the letter of the new length, and goes.
  drawUntil([](const QString& t) { return t[3] != t[4] && t[2] == t[3]; });
  // Selecting everything and deleting empties the box before the four right letters are retyped.
  box(strand)->selectAll();
  QTest::keyClick(box(strand), Qt::Key_Delete);
  type(strand, rightLetters(strand, 4));
  forget();
  QTest::keyClick(box(strand), Qt::Key_Home);
  QTest::keyClicks(box(strand), QStringLiteral("X"));
  const ShownMessage refused =
      refusal(expectedLetter(templateStrand(), 5, strand), rightLetters(strand, 4).right(1));
  EXPECT_EQ(messages(), std::vector<ShownMessage>({refused}));
  // Letter 3 is what length 4 expects: the check stops there.
  EXPECT_EQ(text(strand), QStringLiteral("X") + rightLetters(strand, 3));
}

TEST_P(StrandCase, OnlyLettersAndBackspaceReachTheBox) {
  const Strand strand = GetParam();
  open();
  type(strand, rightLetters(strand, 2));
  forget();
  // The clipboard holds letters, so a Ctrl+V that got through would change the text.
  QGuiApplication::clipboard()->setText(QStringLiteral("AAAA"));
  for (const Qt::Key key : {Qt::Key_1, Qt::Key_Space, Qt::Key_Return, Qt::Key_Period}) {
    QTest::keyClick(box(strand), key);
  }
  QTest::keyClick(box(strand), Qt::Key_V, Qt::ControlModifier);
  // A Chinese character sent as key text, with no key code, must be kept out like the other keys.
  QTest::sendKeyEvent(QTest::Click, box(strand), Qt::Key_unknown, QStringLiteral("中"),
                      Qt::NoModifier);
  EXPECT_EQ(text(strand), rightLetters(strand, 2));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(clicks(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothBoxes, StrandCase, ::testing::Values(Strand::Dna, Strand::Mrna),
                         strandName);

TEST_F(ProteinLab, TheMrnaBoxPutsTheCaretAtTheEndWhenItGetsTheFocus) {
  open();
  type(Strand::Mrna, rightLetters(Strand::Mrna, 4));
  QTest::keyClick(box(Strand::Mrna), Qt::Key_Home);
  // The window must be active for Tab to move focus between the boxes.
  w()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w()));
  box(Strand::Dna)->setFocus();
  QTest::keyClick(box(Strand::Dna), Qt::Key_Tab);
  ASSERT_TRUE(box(Strand::Mrna)->hasFocus());
  // Tab focus puts the caret after the last letter (4), not selecting the text as a line edit
  // otherwise would.
  EXPECT_EQ(box(Strand::Mrna)->cursorPosition(), 4);
  EXPECT_FALSE(box(Strand::Mrna)->hasSelectedText());
}

TEST_F(ProteinLab, ACodonBoxShowsWhatItIsGivenInUpperCase) {
  open();
  // setText goes through the same upper-casing as typed text, and the caret ends after the last
  // letter.
  codonBox(2)->setText(QStringLiteral("gug"));
  EXPECT_EQ(codonBox(2)->text(), QStringLiteral("GUG"));
  EXPECT_EQ(codonBox(2)->cursorPosition(), 3);
}

// --- Pasted and dropped text ------------------------------------------------------

struct Refused {
  QString typed;
  int length;  // of the text when it was refused
};

struct PasteCase {
  const char* name;
  Strand strand;
  int rightBefore;  // right letters typed first
  QString pasted;
  std::vector<Refused> refused;
  int clicks;  // 2 where the upper-case form was written back first
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

struct Pasted : ProteinLab, ::testing::WithParamInterface<PasteCase> {};

TEST_P(Pasted, IsJudgedByItsLastCharacterOnlyUntilTheRestIsRight) {
  const PasteCase& c = GetParam();
  open();
  type(c.strand, rightLetters(c.strand, c.rightBefore));
  forget();
  // The pasted text lands at the end. The check then refuses the last character, removes it and
  // checks again, until the text is the right letters typed before.
  paste(c.strand, c.pasted);
  std::vector<ShownMessage> expected;
  // Each refusal names what its length expects, so the list gives typed character and length in
  // refusal order.
  for (const Refused& r : c.refused) {
    expected.push_back(refusal(expectedLetter(templateStrand(), r.length, c.strand), r.typed));
  }
  EXPECT_EQ(messages(), expected);
  EXPECT_EQ(text(c.strand), rightLetters(c.strand, c.rightBefore));
  EXPECT_EQ(clicks(), c.clicks);
  EXPECT_EQ(status(), kTypingRight);
}

// Lone surrogate code units, each pasted as a string of length 1.
const QString kLow(QChar(0xDE00));
const QString kHigh(QChar(0xD83D));

INSTANTIATE_TEST_SUITE_P(
    BadInput, Pasted,
    ::testing::Values(PasteCase{"Digits", Strand::Dna, 0, "123", {{"3", 3}, {"2", 2}, {"1", 1}}, 1},
                      PasteCase{"Chinese", Strand::Mrna, 2, "中文", {{"文", 4}, {"中", 3}}, 1},
                      PasteCase{"LoneSurrogate", Strand::Dna, 4, kLow, {{kLow, 5}}, 1},
                      PasteCase{"LoneHighSurrogate", Strand::Mrna, 0, kHigh, {{kHigh, 1}}, 1},
                      // A character of two code units goes as one.
                      PasteCase{"Emoji", Strand::Mrna, 3, "😀", {{"😀", 5}}, 1},
                      // Upper case ß is SS: two letters, each refused.
                      PasteCase{"Eszett", Strand::Dna, 1, "ß", {{"S", 3}, {"S", 2}}, 2},
                      PasteCase{"DigitAtTheEighteenth", Strand::Mrna, 17, "9", {{"9", 18}}, 1},
                      // Half of it would fit: none of it goes in, and nothing changes.
                      PasteCase{"EmojiAtTheEighteenth", Strand::Dna, 17, "😀", {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Fifty letters fill the box to 18; each check sees only the last of them.
TEST_P(StrandCase, FiftyPastedLettersAreCutTo18AndCheckedFromTheEnd) {
  const Strand strand = GetParam();
  open();
  const QString letter = expectedLetter(templateStrand(), 1, strand);
  paste(strand, QString(50, letter[0].toLower()));
  // Letters come off the end while the template wants another one there.
  std::vector<ShownMessage> expected;
  int kept = 18;
  // Walks down from 18, adding one refusal for each length whose expected letter differs.
  for (; expectedLetter(templateStrand(), kept, strand) != letter; --kept) {
    expected.push_back(refusal(expectedLetter(templateStrand(), kept, strand), letter));
  }
  EXPECT_EQ(messages(), expected);
  EXPECT_EQ(text(strand), QString(kept, letter[0]));
  EXPECT_EQ(status(), kTypingRight);
}

TEST_P(StrandCase, ADropReachesNoBox) {
  const Strand strand = GetParam();
  open();
  QMimeData data;
  data.setText(QStringLiteral("AUGAUG"));
  const QPointF at = box(strand)->mapTo(w(), box(strand)->rect().center());
  // The drag enter and the drop go to the window at the box's centre, as a real drop would arrive.
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w()->windowHandle(), &enter);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w()->windowHandle(), &drop);
  EXPECT_EQ(text(strand), QString());
  EXPECT_TRUE(messages().empty());
}

// --- Codons and peptide -------------------------------------------------------------

TEST_F(ProteinLab, SeventeenMrnaLettersGiveNoCodons) {
  open();
  // The answer fills both boxes, codons and lists, so there are values to compare with after the
  // mRNA strand is shortened.
  click("Image4");
  const QStringList codonsBefore = codons();
  const Peptide expectedBefore = shownPeptide();
  const QStringList listsBefore = listTexts();
  QTest::keyClick(box(Strand::Mrna), Qt::Key_End);
  QTest::keyClick(box(Strand::Mrna), Qt::Key_Backspace);
  forget();
  click("Image2");
  // With 17 mRNA letters the codon button only reports that no transcription was done. Codons,
  // expected peptide and lists are all left as they were.
  EXPECT_EQ(messages(), std::vector<ShownMessage>({information(kNoTranscription)}));
  EXPECT_EQ(codons(), codonsBefore);
  EXPECT_TRUE(expects(expectedBefore));
  EXPECT_EQ(listTexts(), listsBefore);
}

struct StartCase {
  const char* start;
  const char* codon;
  const char* aminoAcid;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.start; }

struct Start : ProteinLab, ::testing::WithParamInterface<StartCase> {};

TEST_P(Start, GivesTheFirstCodonAndItsAminoAcidWithTheDnaBoxEmpty) {
  const StartCase& c = GetParam();
  open();
  // Redraws until the start wanted by the parameter comes up, since the start is random.
  drawUntil([&](const QString& t) { return t.startsWith(QLatin1String(c.start)); });
  type(Strand::Mrna, rightLetters(Strand::Mrna));
  // Codons come from the mRNA box alone; the DNA box may stay empty.
  ASSERT_EQ(text(Strand::Dna), QString());
  forget();
  click("Image2");
  EXPECT_TRUE(messages().empty());
  const QString mrna = rightLetters(Strand::Mrna);
  Peptide expected;
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(codonBox(i)->text(), mrna.mid(3 * i, 3));
    expected[i] = aminoAcidOf(mrna.mid(3 * i, 3));
  }
  // EndPeptide applies the form's stop rule to the six amino acids, so the expectation matches the
  // form's stored peptide.
  EndPeptide(expected);
  EXPECT_EQ(codonBox(0)->text(), QLatin1String(c.codon));
  EXPECT_EQ(expected[0], QString::fromUtf8(c.aminoAcid));
  EXPECT_TRUE(expects(expected));
  // Taking codons sets the expected peptide but leaves the student's lists empty.
  EXPECT_EQ(listTexts(), QStringList(6, QString())) << "the lists are the student's";
}

INSTANTIATE_TEST_SUITE_P(BothStarts, Start,
                         ::testing::Values(StartCase{"TAC", "AUG", "甲硫氨酸"},
                                           StartCase{"CAC", "GUG", "缬氨酸"}),
                         [](const auto& info) { return std::string(info.param.start); });

TEST_F(ProteinLab, MethionineIs甲硫氨酸Never蛋氨酸) {
  open();
  drawUntil([](const QString& t) {
    // TAC start and no A in template letters 4 to 6, so the second codon has no U.
    return t.startsWith(QLatin1String("TAC")) && !t.mid(3, 3).contains(QLatin1Char('A'));
  });
  // With a TAC start, the answer puts the first-codon name into list 0, as asserted next.
  click("Image4");
  ASSERT_EQ(list(0)->currentText(), QStringLiteral("甲硫氨酸"));
  pick(0, QStringLiteral("蛋氨酸"));
  forget();
  click("Image3");
  EXPECT_EQ(messages(), std::vector<ShownMessage>({information(kPeptideWrong)}));
  pick(0, QStringLiteral("甲硫氨酸"));
  forget();
  click("Image3");
  EXPECT_EQ(messages(), std::vector<ShownMessage>({information(kPeptideRight)}));
}

// A stop codon in position 3: two amino acids, 终止 and three empty texts.
TEST_F(ProteinLab, AStopInThirdPlacePassesOnlyWithTheLastListsEmpty) {
  open();
  // The template triplets ATT, ATC and ACT give the stop codons UAA, UAG and UGA.
  drawUntil([](const QString& t) {
    const QString third = t.mid(6, 3);
    const QString first = t.mid(3, 3);
    return (third == QLatin1String("ATT") || third == QLatin1String("ATC") ||
            third == QLatin1String("ACT")) &&
           first != QLatin1String("ATT") && first != QLatin1String("ATC") &&
           first != QLatin1String("ACT");
  });
  type(Strand::Mrna, rightLetters(Strand::Mrna));
  click("Image2");
  const QString mrna = rightLetters(Strand::Mrna);
  Peptide peptide;
  for (int i = 0; i < 6; ++i) peptide[i] = aminoAcidOf(mrna.mid(3 * i, 3));
  EndPeptide(peptide);
  // The expected peptide is read back through the check button and must match the local
  // computation.
  ASSERT_TRUE(expects(peptide));
  EXPECT_EQ(peptide[2], kStop);
  EXPECT_EQ(peptide[3], QString());
  EXPECT_EQ(peptide[4], QString());
  EXPECT_EQ(peptide[5], QString());
  EXPECT_FALSE(peptide[0].isEmpty());
  EXPECT_FALSE(peptide[1].isEmpty());

  // Only the first three lists are filled; lists 3 to 5 stay empty from opening.
  for (int i = 0; i < 3; ++i) pick(i, peptide[i]);
  forget();
  click("Image3");
  EXPECT_EQ(messages(), std::vector<ShownMessage>({information(kPeptideRight)}));

  // Any name after the stop makes the peptide wrong.
  pick(4, QStringLiteral("甘氨酸"));
  forget();
  click("Image3");
  EXPECT_EQ(messages(), std::vector<ShownMessage>({information(kPeptideWrong)}));

  pick(4, QString());
  forget();
  click("Image3");
  EXPECT_EQ(messages(), std::vector<ShownMessage>({information(kPeptideRight)}));

  // An added blank makes a difference.
  list(1)->setFocus();
  // End then Space appends a blank to list 1's edit text; Return commits it.
  QTest::keyClick(list(1), Qt::Key_End);
  QTest::keyClick(list(1), Qt::Key_Space);
  QTest::keyClick(list(1), Qt::Key_Return);
  EXPECT_EQ(list(1)->count(), 25) << "a typed text is not added to the list";
  EXPECT_EQ(list(1)->currentText(), peptide[1] + QLatin1Char(' '));
  forget();
  click("Image3");
  EXPECT_EQ(messages(), std::vector<ShownMessage>({information(kPeptideWrong)}));
}

TEST_F(ProteinLab, ATextThatIsNoCodonEndsThePeptideThere) {
  open();
  type(Strand::Mrna, rightLetters(Strand::Mrna));
  // Letters 4 to 6 replaced at once: the last letter is still right.
  QTest::keyClick(box(Strand::Mrna), Qt::Key_Home);
  // Three Right presses and three Shift+Right presses select letters 4 to 6.
  for (int k = 0; k < 3; ++k) QTest::keyClick(box(Strand::Mrna), Qt::Key_Right);
  for (int k = 0; k < 3; ++k) QTest::keyClick(box(Strand::Mrna), Qt::Key_Right, Qt::ShiftModifier);
  // Letters 4 to 6 are replaced, but the last letter, position 18, is unchanged, so the check
  // passes and nothing is removed.
  paste(Strand::Mrna, QStringLiteral("XY1"));
  ASSERT_EQ(text(Strand::Mrna).mid(3, 3), QStringLiteral("XY1"));
  click("Image2");
  // The codon box shows the raw triplet even though it is no codon.
  EXPECT_EQ(codonBox(1)->text(), QStringLiteral("XY1"));
  const QString first = rightLetters(Strand::Mrna, 3);
  // Only the first codon gives an amino acid; the rest of the expected peptide is empty from the
  // non-codon on.
  EXPECT_TRUE(expects(Peptide({aminoAcidOf(first), "", "", "", "", ""})));
}

TEST_F(ProteinLab, TheCheckRightAfterOpeningMeetsTheDesignTexts) {
  open();
  click("Image3");
  // Right after opening, the empty lists differ from the design texts, so the check reports wrong.
  EXPECT_EQ(messages(), std::vector<ShownMessage>({information(kPeptideWrong)}));
}

TEST_F(ProteinLab, TheAnswerFillsEverythingLetterByLetter) {
  open();
  click("Image4");
  EXPECT_EQ(text(Strand::Dna), rightLetters(Strand::Dna));
  EXPECT_EQ(text(Strand::Mrna), rightLetters(Strand::Mrna));
  EXPECT_TRUE(messages().empty());
  // 36 plays: each of the 18 letters in each box is typed and found right, one at a time.
  EXPECT_EQ(clicks(), 36);
  EXPECT_EQ(status(), kTypingRight);
  const QString mrna = rightLetters(Strand::Mrna);
  Peptide expected;
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(codonBox(i)->text(), mrna.mid(3 * i, 3));
    expected[i] = aminoAcidOf(mrna.mid(3 * i, 3));
  }
  EndPeptide(expected);
  EXPECT_TRUE(expects(expected));
  // Unlike taking codons, the answer also sets the lists to the expected peptide.
  EXPECT_EQ(listTexts(), QStringList(expected.begin(), expected.end()));
  click("Image3");
  EXPECT_EQ(messages(), std::vector<ShownMessage>({information(kPeptideRight)}));
}

TEST_F(ProteinLab, ANewQuestionEmptiesTheBoxesAndKeepsTheExpectedPeptide) {
  open();
  click("Image4");
  const Peptide previous = shownPeptide();
  const QString previousTemplate = templateStrand();
  forget();
  click("Image1");
  EXPECT_NE(templateStrand(), previousTemplate);
  EXPECT_EQ(text(Strand::Dna), QString());
  EXPECT_EQ(text(Strand::Mrna), QString());
  // Emptying each box is a change checked and found right: two plays.
  EXPECT_EQ(clicks(), 2) << "each emptied box counts as right";
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(status(), kPrompt);
  EXPECT_EQ(codons(), QStringList(6, QString()));
  EXPECT_EQ(listTexts(), QStringList(6, QString()));
  // Emptying the lists keeps all 25 entries; only the current text is cleared.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(list(i)->count(), 25);

  // The check still compares with the previous question's peptide.
  for (int i = 0; i < 6; ++i) pick(i, previous[i]);
  click("Image3");
  EXPECT_EQ(messages(), std::vector<ShownMessage>({information(kPeptideRight)}));
}

// --- Leaving and coming back ----------------------------------------------------------

TEST_F(ProteinLab, ReopeningStartsOnANewQuestionWithTheDesignValues) {
  open();
  click("Image4");
  const QString before = templateStrand();
  testing::closeBox(w());
  // Lets the close finish processing before the form is opened again from the menu.
  testing::settle();
  open();
  EXPECT_NE(templateStrand(), before);
  EXPECT_EQ(text(Strand::Dna), QString());
  EXPECT_EQ(codons(), QStringList(6, QString()));
  EXPECT_EQ(listTexts(), QStringList(6, QString()));
  EXPECT_EQ(list(0)->count(), 25);
  EXPECT_EQ(status(), kPrompt);
  // Reopening also resets the hidden expected peptide to the design texts.
  EXPECT_TRUE(expects(kDesignPeptide));
}

}  // namespace
}  // namespace tess::protein
