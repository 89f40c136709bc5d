/*
 * Drives the genotype entry handler through real key, mouse and setText edits on boxes wired to it
 * by textChanged, then checks the box text, caret, message areas, allele slots and phenotype
 * words. The CrossBoxes fixture has the cross form's father and mother boxes in strict mode; the
 * PlantBox fixture has one case-blind box with a form step and a picture. Because a refusal
 * shortens the text, the handler runs again from inside itself, so the fixture logs every
 * phenotype run to pin the order of those nested runs. Parameter tables list the letters accepted
 * after each prefix and the outcome of edits made inside the text.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "fakes.h"
#include "pea_forms/genotype_change.h"
#include "ui/letter_box.h"

namespace tess::pea_forms {
namespace {

using namespace genetics;

// Every caption the handler writes to a message area starts with this break; status() adds it to a
// status text.
const QString kBreak = QStringLiteral("\r\n");

// The two boxes of the cross form with the controls their handling writes.
struct CrossBoxes : ::testing::Test {
  // Declared before the boxes so that its clipboard exists when their initialisers use it; members
  // are built in declaration order.
  testing::FakeServices fakes;
  QWidget form;
  // Parented to the form, which owns and deletes every control of the fixture.
  ui::GenotypeBox* text1 = new ui::GenotypeBox(&form, fakes.services.clipboard);
  ui::GenotypeBox* text2 = new ui::GenotypeBox(&form, fakes.services.clipboard);
  ui::MessageArea* label1 = new ui::MessageArea(&form);
  ui::MessageArea* label7 = new ui::MessageArea(&form);
  ui::Label* qbbx = new ui::Label(&form);
  ui::Label* mbbx = new ui::Label(&form);
  // The father's and mother's slots, one letter per slot, filled by the handler from the box text.
  AlleleLetters pz;
  AlleleLetters mb;
  PairWords qbbxWords;
  PairWords mbbxWords;
  // Assigned in the constructor because their lambdas capture this.
  GenotypeChange father;
  GenotypeChange mother;
  // Every run of a phenotype routine: the box text, the caret and both areas.
  std::vector<std::string> log;

  CrossBoxes() {
    // Fields in order: box, slots, no picture, no neutral pixmap, typing status, the two areas
    // that show it, no form step, strict mode, refusal message, the area for refusals, and the
    // phenotype routine.
    father = {text1,
              &pz,
              nullptr,
              {},
              kFatherTypingStatus,
              {label1, label7},
              {},
              EntryMode::Strict,
              kRefusedLetterMessage,
              label1,
              [this] {
                // Recorded before the words are shown, so each log entry is the state at the
                // moment the routine starts.
                record(text1);
                ShowPhenotype(pz, static_cast<int>(text1->text().size()), qbbxWords, *qbbx);
              }};
    mother = {text2,
              &mb,
              nullptr,
              {},
              kMotherTypingStatus,
              {label1, label7},
              {},
              EntryMode::Strict,
              kRefusedLetterMessage,
              label1,
              [this] {
                record(text2);
                // The mother's words go to her own label and word triple, never to the father's.
                ShowPhenotype(mb, static_cast<int>(text2->text().size()), mbbxWords, *mbbx);
              }};
    // This connection runs the handler on every change, whether typed, cleared or set from code; a
    // refusal that shortens the text comes back through it as a nested run.
    QObject::connect(text1, &QLineEdit::textChanged, [this] { HandleGenotypeChange(father); });
    QObject::connect(text2, &QLineEdit::textChanged, [this] { HandleGenotypeChange(mother); });
    // The boxes get a real size and the form is shown so that key and mouse events, such as the
    // click at the box's centre, land on visible widgets.
    text1->setGeometry(0, 0, 120, 40);
    text2->setGeometry(0, 50, 120, 40);
    form.show();
  }

  // One entry reads text|caret|left area|right area.
  void record(QLineEdit* box) {
    log.push_back(box->text().toStdString() + "|" + std::to_string(box->cursorPosition()) + "|" +
                  label1->caption().toStdString() + "|" + label7->caption().toStdString());
  }

  // Types at the end of the box, one key per letter, as the student does.
  void type(QLineEdit* box, const char* letters) {
    // End first, so the letters always append even when an earlier step left the caret inside the
    // text.
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, QString::fromLatin1(letters));
  }
  void setTyped(QLineEdit* box, const char* letters) {
    // Clearing and retyping run the handler too; the log is emptied afterwards so a test sees only
    // the runs of its own edit.
    box->clear();
    type(box, letters);
    log.clear();
  }
};

QString status(const QString& text) { return kBreak + text; }

TEST_F(CrossBoxes, TypingMmShowsTheStatusSlotsAndWords) {
  // One letter shows the status in both areas, but no words until the pair is complete.
  type(text1, "M");
  EXPECT_EQ(label1->caption(), status(kFatherTypingStatus));
  EXPECT_EQ(label7->caption(), status(kFatherTypingStatus));
  EXPECT_EQ(qbbx->caption(), QString());
  type(text1, "m");
  EXPECT_EQ(text1->text(), QStringLiteral("Mm"));
  EXPECT_EQ(label1->caption(), QStringLiteral("\r\n    正在输入父本基因型！"));
  EXPECT_EQ(label7->caption(), QStringLiteral("\r\n    正在输入父本基因型！"));
  // Each letter fills its own slot; the other four stay empty.
  EXPECT_EQ(pz, (AlleleLetters{"M", "m", "", "", "", ""}));
  EXPECT_EQ(qbbx->caption(), QStringLiteral("高茎"));
  EXPECT_EQ(qbbxWords, (PairWords{"高茎", "", ""}));
}

// After a lowercase first letter only the same lowercase letter is accepted, so the uppercase one
// is taken out again.
TEST_F(CrossBoxes, ARefusedLetterIsRemovedWithTheMessageLast) {
  type(text1, "m");
  log.clear();
  type(text1, "M");
  EXPECT_EQ(text1->text(), QStringLiteral("m"));
  EXPECT_EQ(text1->cursorPosition(), 1);
  // Only the refusal area takes the message; the other area keeps the status.
  EXPECT_EQ(label1->caption(), QStringLiteral("\r\n    抱歉！您输入的等位基因可能有误，请检查！"));
  EXPECT_EQ(label7->caption(), status(kFatherTypingStatus));
  EXPECT_EQ(pz, (AlleleLetters{"m", "", "", "", "", ""}));
  EXPECT_EQ(qbbx->caption(), QString());
  // The nested run on "m" first, with the status; then the outer run's
  // words, after the caret and the message.
  const std::string statusText = status(kFatherTypingStatus).toStdString();
  const std::string refused = (kBreak + kRefusedLetterMessage).toStdString();
  // Two runs: the nested one on the shortened "m", while the left area still shows the status,
  // then the outer run after it has set the caret and the message.
  EXPECT_EQ(log, (std::vector<std::string>{"m|1|" + statusText + "|" + statusText,
                                           "m|1|" + refused + "|" + statusText}));
}

// A prefix and the complete set of letters the strict rule accepts right after it.
struct TypingCase {
  const char* before;
  const char* accepted;  // letters accepted after `before`; every other is refused
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << "after \"" << c.before << '"'; }

class TypingAtTheEnd : public CrossBoxes, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingAtTheEnd, AcceptsExactlyTheLettersThatFit) {
  const TypingCase& c = GetParam();
  const QString accepted = QString::fromLatin1(c.accepted);
  // Codes between 'Z' and 'a' are skipped; each letter starts again from a freshly typed prefix.
  for (char ch = 'A'; ch <= 'z'; ++ch) {
    if (!QChar(ch).isLetter()) continue;
    setTyped(text1, c.before);
    ASSERT_EQ(text1->text(), QString::fromLatin1(c.before));
    const char letter[] = {ch, 0};
    type(text1, letter);
    const bool takes = accepted.contains(QChar(ch));
    const QString after = QString::fromLatin1(c.before) + (takes ? QString(QChar(ch)) : QString());
    EXPECT_EQ(text1->text(), after) << c.before << " + " << ch;
    EXPECT_EQ(label1->caption(),
              takes ? status(kFatherTypingStatus) : kBreak + kRefusedLetterMessage)
        << c.before << " + " << ch;
    EXPECT_EQ(label7->caption(), status(kFatherTypingStatus));
    // SplitGenotype and PhenotypeText give the expected slots and words for whatever text remains.
    EXPECT_EQ(pz, SplitGenotype(after));
    EXPECT_EQ(qbbx->caption(), PhenotypeText(after));
  }
}

// The rule in examples: after "M" either case of M fits, after "m" only m; after a complete pair
// any letter of a gene not yet used fits, so after "MmKk" every letter but M, m, K and k.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypingAtTheEnd,
    ::testing::Values(TypingCase{"M", "Mm"}, TypingCase{"m", "m"},
                      TypingCase{"Mm", "ABCDEFGHIJKLNOPQRSTUVWXYZabcdefghijklnopqrstuvwxyz"},
                      TypingCase{"MmK", "Kk"}, TypingCase{"Mmk", "k"},
                      TypingCase{"MmKk", "ABCDEFGHIJLNOPQRSTUVWXYZabcdefghijlnopqrstuvwxyz"},
                      TypingCase{"MmKkH", "Hh"}, TypingCase{"MmKkh", "h"}));

// The mother's box writes her own status to both areas; a new gene letter before her second pair
// is complete is refused into the left area, and the father's slots stay empty.
TEST_F(CrossBoxes, TheMotherBoxHasItsOwnStatusAndSlotsAndTheLeftAreaForRefusals) {
  type(text2, "mmK");
  EXPECT_EQ(label1->caption(), QStringLiteral("\r\n    正在输入母本基因型！"));
  EXPECT_EQ(label7->caption(), QStringLiteral("\r\n    正在输入母本基因型！"));
  EXPECT_EQ(mb, (AlleleLetters{"m", "m", "K", "", "", ""}));
  type(text2, "h");
  EXPECT_EQ(text2->text(), QStringLiteral("mmK"));
  EXPECT_EQ(label1->caption(), kBreak + kRefusedLetterMessage);
  EXPECT_EQ(label7->caption(), status(kMotherTypingStatus));
  EXPECT_EQ(pz, AlleleLetters{});
}

// Backspace leaves five letters, so the mother's words go empty while the father's words and slots
// stay as they were.
TEST_F(CrossBoxes, OneBoxNeverChangesTheOthersWords) {
  type(text1, "MmKkhh");
  type(text2, "mmKkHh");
  EXPECT_EQ(qbbx->caption(), QStringLiteral("高茎腋生白花"));
  EXPECT_EQ(mbbx->caption(), QStringLiteral("矮茎腋生红花"));
  QTest::keyClick(text2, Qt::Key_Backspace);
  EXPECT_EQ(qbbx->caption(), QStringLiteral("高茎腋生白花"));
  EXPECT_EQ(mbbx->caption(), QString());
  EXPECT_EQ(pz, SplitGenotype(QStringLiteral("MmKkhh")));
}

// One edit made inside the text and the text and refusal it must end with.
struct EditCase {
  const char* before;
  int cursor;   // caret placed here (Home, then Right)
  int select;   // then this many letters selected with Shift+Right
  char letter;  // then this letter typed, or
  Qt::Key key;  // this key when there is no letter
  const char* after;
  bool refused;
};

void PrintTo(const EditCase& c, std::ostream* os) {
  *os << '"' << c.before << "\" at " << c.cursor << " to \"" << c.after << '"';
}

class EditingInside : public CrossBoxes, public ::testing::WithParamInterface<EditCase> {};

// Only the letter that ends up last is judged, and while it does not fit it is dropped and the new
// last letter is judged in turn; after a refusal the caret goes to the end.
TEST_P(EditingInside, OnlyTheNewLastLetterIsJudged) {
  const EditCase& c = GetParam();
  setTyped(text1, c.before);
  QTest::keyClick(text1, Qt::Key_Home);
  for (int i = 0; i < c.cursor; ++i) QTest::keyClick(text1, Qt::Key_Right);
  for (int i = 0; i < c.select; ++i) QTest::keyClick(text1, Qt::Key_Right, Qt::ShiftModifier);
  if (c.letter)
    QTest::keyClick(text1, c.letter);
  else
    QTest::keyClick(text1, c.key);
  EXPECT_EQ(text1->text(), QString::fromLatin1(c.after));
  EXPECT_EQ(label1->caption(),
            c.refused ? kBreak + kRefusedLetterMessage : status(kFatherTypingStatus));
  EXPECT_EQ(label7->caption(), status(kFatherTypingStatus));
  EXPECT_EQ(pz, SplitGenotype(text1->text()));
  EXPECT_EQ(qbbx->caption(), PhenotypeText(text1->text()));
  if (c.refused) {
    EXPECT_EQ(text1->cursorPosition(), text1->text().size());
  }
}

// Example: "Mm" with x typed at position 1 becomes "Mxm"; m cannot start a second pair once M is
// used, and x then cannot follow M, so two letters go and "M" remains.
INSTANTIATE_TEST_SUITE_P(
    Edits, EditingInside,
    ::testing::Values(EditCase{"Mm", 0, 0, 'x', {}, "xMm", false},
                      EditCase{"Mm", 1, 0, 'x', {}, "M", true},
                      EditCase{"MmKk", 1, 2, 0, Qt::Key_Delete, "M", true},
                      EditCase{"MmKk", 1, 1, 0, Qt::Key_Delete, "MKk", false},
                      EditCase{"MmKk", 2, 0, 0, Qt::Key_Backspace, "MKk", false},
                      EditCase{"MmKkhh", 4, 2, 0, Qt::Key_Delete, "MmKk", false},
                      EditCase{"MmKkhh", 2, 2, 0, Qt::Key_Backspace, "Mmhh", false},
                      EditCase{"MmKkhh", 0, 6, 0, Qt::Key_Delete, "", false},
                      EditCase{"MmKkhh", 6, 0, 0, Qt::Key_Backspace, "MmKkh", false},
                      EditCase{"MmKkhh", 0, 2, 'k', {}, "kKkhh", false},
                      EditCase{"MmKkhh", 4, 2, 'K', {}, "MmKk", true},
                      EditCase{"MmKkh", 0, 1, 'h', {}, "hmKk", true}));

// "MMmk": k cannot complete a pair begun with m, m cannot start a pair once M is used, and the
// second M does fit, so "MM" remains.
TEST_F(CrossBoxes, InsertingAtTheStartCanRemoveSeveralLettersFromTheEnd) {
  setTyped(text1, "Mmk");
  QTest::keyClick(text1, Qt::Key_Home);
  QTest::keyClick(text1, 'M');
  EXPECT_EQ(text1->text(), QStringLiteral("MM"));
  EXPECT_EQ(text1->cursorPosition(), 2);
  EXPECT_EQ(label1->caption(), kBreak + kRefusedLetterMessage);
  EXPECT_EQ(qbbx->caption(), QStringLiteral("高茎"));
  // Innermost run first (on "MM"), then each outer level after its own
  // caret and message.
  const std::string s = status(kFatherTypingStatus).toStdString();
  const std::string r = (kBreak + kRefusedLetterMessage).toStdString();
  // Innermost run first with the status, then the two outer levels, each after writing its caret
  // and message.
  EXPECT_EQ(log, (std::vector<std::string>{"MM|2|" + s + "|" + s, "MM|2|" + r + "|" + s,
                                           "MM|2|" + r + "|" + s}));
}

// Text set from code goes through the same rule: the mother's status, written last, ends up in the
// left area, and a refused last letter is still dropped.
TEST_F(CrossBoxes, AnAssignmentFromCodeIsHandledByTheTestOfItsLength) {
  text1->setText(QStringLiteral("MmKkhh"));
  text2->setText(QStringLiteral("mmKkHh"));
  EXPECT_EQ(text1->text(), QStringLiteral("MmKkhh"));
  EXPECT_EQ(text2->text(), QStringLiteral("mmKkHh"));
  EXPECT_EQ(label1->caption(), status(kMotherTypingStatus));
  EXPECT_EQ(qbbx->caption(), QStringLiteral("高茎腋生白花"));
  EXPECT_EQ(mbbx->caption(), QStringLiteral("矮茎腋生红花"));
  text1->setText(QStringLiteral("MmKkhH"));
  EXPECT_EQ(text1->text(), QStringLiteral("MmKkh"));
  EXPECT_EQ(label1->caption(), kBreak + kRefusedLetterMessage);
  text1->setText(QStringLiteral("MmKkhhX"));
  // The box takes at most six letters, so the seventh never reaches the handler.
  EXPECT_EQ(text1->text(), QStringLiteral("MmKkhh")) << "the box holds six letters";
}

// Calling the handler on a text that already fits rewrites only the status in both areas and
// leaves text, slots and words as they were.
TEST_F(CrossBoxes, ADirectCallOnAnAcceptedTextChangesOnlyTheStatus) {
  text1->setText(QStringLiteral("MmKkhh"));
  label1->setCaption(QStringLiteral("result"));
  label7->setCaption(QStringLiteral("result"));
  HandleGenotypeChange(father);
  EXPECT_EQ(text1->text(), QStringLiteral("MmKkhh"));
  EXPECT_EQ(pz, SplitGenotype(QStringLiteral("MmKkhh")));
  EXPECT_EQ(qbbx->caption(), QStringLiteral("高茎腋生白花"));
  EXPECT_EQ(label1->caption(), status(kFatherTypingStatus));
  EXPECT_EQ(label7->caption(), status(kFatherTypingStatus));
}

// A digit, space, period, Return, a paste of a clipboard image and a right click all leave the
// text and both areas alone; the image is cleared once and the box stays enabled.
TEST_F(CrossBoxes, DiscardedKeysAndARightPressShowNothing) {
  type(text1, "Mm");
  label1->setCaption(QStringLiteral("kept"));
  label7->setCaption(QStringLiteral("kept"));
  fakes.clipboard.setImage(QImage(2, 2, QImage::Format_RGB32));
  QTest::keyClick(text1, Qt::Key_5);
  QTest::keyClick(text1, Qt::Key_Space);
  QTest::keyClick(text1, Qt::Key_Period);
  QTest::keyClick(text1, Qt::Key_Return);
  QTest::keyClick(text1, Qt::Key_V, Qt::ControlModifier);
  QTest::mouseClick(text1, Qt::RightButton, {}, text1->rect().center());
  EXPECT_EQ(text1->text(), QStringLiteral("Mm"));
  EXPECT_EQ(label1->caption(), QStringLiteral("kept"));
  EXPECT_EQ(label7->caption(), QStringLiteral("kept"));
  EXPECT_TRUE(fakes.clipboard.image().isNull());
  EXPECT_EQ(fakes.clipboard.clears, 1);
  EXPECT_TRUE(text1->isEnabled());
}

TEST_F(CrossBoxes, AFailedCheckReplacesTheLeftAreaOnly) {
  label1->setCaption(QStringLiteral("before"));
  // An empty check result reports nothing, returns false and leaves the area's caption alone.
  EXPECT_FALSE(ReportCheckFailure(QString(), *label1));
  EXPECT_EQ(label1->caption(), QStringLiteral("before"));
  // Two empty genotypes fail the cross check, and its message replaces the left area's caption.
  EXPECT_TRUE(ReportCheckFailure(
      CrossGenotypeCheck(Genotype::fromText(QString()), Genotype::fromText(QString())), *label1));
  EXPECT_EQ(label1->caption(),
            QStringLiteral("\r\n    您还未正确输入进行杂交的父本基因型与母本基因型，请检查！"));
}

// One box and one message area, with a step of the form's own and the
// case-blind pair check, as the test-cross form has them.
struct PlantBox : ::testing::Test {
  testing::FakeServices fakes;
  QWidget form;
  ui::GenotypeBox* text1 = new ui::GenotypeBox(&form, fakes.services.clipboard);
  ui::MessageArea* label1 = new ui::MessageArea(&form);
  ui::Picture* image2 = new ui::Picture(&form);
  ui::Label* qbbx = new ui::Label(&form);
  AlleleLetters pz;
  PairWords words;
  // Built from the second slot of each pair, in lowercase and doubled.
  QString tester;  // what the form's own step derives, from the slots
  QPixmap neutral{4, 4};
  GenotypeChange change;

  PlantBox() {
    neutral.fill(Qt::gray);
    // Fields in order: box, slots, the picture that is reset to the neutral pixmap, the plant
    // status shown in one area only, the form step, case-blind mode, and the same area for
    // refusals.
    change = {text1,
              &pz,
              image2,
              neutral,
              kPlantTypingStatus,
              {label1},
              [this] {
                tester.clear();
                // Slots 1, 3 and 5 hold each pair's second letter; for "DdT" only slot 1 is
                // filled, so tester is "dd".
                for (int k = 1; k <= 3; ++k)
                  if (!pz[2 * k - 1].isEmpty()) tester += pz[2 * k - 1].toLower().repeated(2);
              },
              EntryMode::CaseBlind,
              kRefusedLetterMessage,
              label1,
              [this] { ShowPhenotype(pz, static_cast<int>(text1->text().size()), words, *qbbx); }};
    QObject::connect(text1, &QLineEdit::textChanged, [this] { HandleGenotypeChange(change); });
    form.show();
  }
};

// Case-blind accepts "dD" and resets the picture to the neutral one; the third pair is strict, so
// R after r is refused and tester stays "ddtt".
TEST_F(PlantBox, TheCaseBlindPairsWhileTypingAndTheFormStep) {
  QPixmap other(4, 4);
  other.fill(Qt::red);
  image2->setPicture(other);
  QTest::keyClicks(text1, QStringLiteral("dD"));
  EXPECT_EQ(text1->text(), QStringLiteral("dD"));
  EXPECT_EQ(image2->picture().cacheKey(), neutral.cacheKey());
  EXPECT_EQ(label1->caption(), QStringLiteral("\r\n    正在输入植株基因型！"));
  EXPECT_EQ(tester, QStringLiteral("dd"));
  EXPECT_EQ(qbbx->caption(), QStringLiteral("高茎"));
  QTest::keyClicks(text1, QStringLiteral("tTrR"));
  EXPECT_EQ(text1->text(), QStringLiteral("dDtTr")) << "the third pair is strict";
  EXPECT_EQ(label1->caption(), kBreak + kRefusedLetterMessage);
  EXPECT_EQ(tester, QStringLiteral("ddtt"));
}

// Deleting the d leaves "DT"; T cannot follow D in a pair, so it goes as well, and with slot 1
// empty tester and the words go empty.
TEST_F(PlantBox, TheFormStepFollowsTheShortenedText) {
  QTest::keyClicks(text1, QStringLiteral("DdT"));
  EXPECT_EQ(tester, QStringLiteral("dd"));
  QTest::keyClick(text1, Qt::Key_Home);
  QTest::keyClick(text1, Qt::Key_Right);
  QTest::keyClick(text1, Qt::Key_Delete);
  EXPECT_EQ(text1->text(), QStringLiteral("D"));
  EXPECT_EQ(tester, QString());
  EXPECT_EQ(label1->caption(), kBreak + kRefusedLetterMessage);
  EXPECT_EQ(qbbx->caption(), QString());
}

}  // namespace
}  // namespace tess::pea_forms
