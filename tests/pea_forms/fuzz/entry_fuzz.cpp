/*
 * Drives the genotype boxes of one pea form with edits decoded from fuzz input, and aborts with a
 * report as soon as an invariant breaks. fuzzGenotypeEntry reads one byte to choose the wiring,
 * whether the program may write any text, and whether the form is shown, then builds a Lab and
 * calls step until the input runs out. Each step takes an operation and a box from one byte,
 * predicts in an Expect what the edit may do, and performs it through real Qt events. check then
 * compares the result with the prediction and with the rule's invariants for every entry. remember
 * saves every box's State after each check as the baseline for the next edit.
 */
#include "entry_fuzz.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "../../support/fakes.h"
#include "../../support/selection_box.h"
#include "pea_forms/pea_form_controls.h"
#include "testcross/tester.h"
#include "ui/twips.h"

namespace tess::testing {
namespace {

using namespace genetics;

constexpr int kMax = ui::GenotypeBox::kMaxLength;

// Reads the input a byte at a time; past its end every byte is 0.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool done() const { return at_ >= size_; }
  int next() { return at_ < size_ ? data_[at_++] : 0; }
  // 0 to n - 1, for n of at most 256.
  int below(int n) { return next() % n; }
  // The high byte comes first, so bytes 0x12 and 0x34 give the unit 0x1234.
  char16_t unit() {
    const int high = next();
    return static_cast<char16_t>(high << 8 | next());
  }

  // The first byte picks the letter and the second byte's parity picks lower case, so bytes 2 and
  // 1 give 'c'.
  QString letter() {
    const char16_t upper = static_cast<char16_t>(u'A' + below(26));
    return QString(QChar(next() % 2 ? upper + 32 : upper));
  }
  // One byte sets the count from 0 to max, so letters(9) yields at most nine letters, and none
  // once the input is spent.
  QString letters(int max) {
    QString text;
    for (int n = below(max + 1); n > 0; --n) text += letter();
    return text;
  }

  // One character as a keyboard, a clipboard or a drop may bring it.
  QString character() {
    static const char16_t* const kLookalikes[] = {
        u"Ａ", u"ａ",     u"Ｍ",     u"ｍ",     u"\u212A", u"ſ",      u"İ",    u"ı",
        u"ß",  u"\u00A0", u"\u200B", u"\u0301", u"中",     u"\uFEFF", u"\r\n", u"\U0001D400"};
    // Eight equal shares: a quarter go to Latin letters and a quarter to ASCII, which includes
    // control characters.
    switch (below(8)) {
      case 0:
      case 1: return letter();
      case 2:
      case 3: return QString(QChar(static_cast<char16_t>(below(128))));
      case 4: return QString(QChar(unit()));  // lone surrogates too
      case 5: {
        // The shift by 16 on a value of 0 to 15, plus the unit, spans 0x10000 to 0x10FFFF, so
        // every supplementary plane can come out.
        const char32_t beyond = 0x10000 + (static_cast<char32_t>(below(16)) << 16 | unit());
        return QString::fromUcs4(&beyond, 1);
      }
      case 6: return QString::fromUtf16(kLookalikes[below(std::size(kLookalikes))]);
      default:  // Latin-1 and Latin Extended-A
        // The offset covers 0x80 through 0x17F.
        return QString(QChar(static_cast<char16_t>(0x80 + below(256))));
    }
  }
  // A character may be two UTF-16 units (a surrogate pair or the line break), so the result can be
  // longer than max units.
  QString text(int max) {
    QString text;
    for (int n = below(max + 1); n > 0; --n) text += character();
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Exactly one unit in A–Z or a–z. Fullwidth and other lookalike letters fail.
bool isAsciiLetter(const QString& s) {
  return s.size() == 1 && ((s[0] >= u'A' && s[0] <= u'Z') || (s[0] >= u'a' && s[0] <= u'z'));
}

// An empty string counts as ASCII, because all_of holds over no elements.
bool isAscii(const QString& s) {
  return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
}

using Box = SelectionBox;

// What an edit may make of the text of its box, before the rule judges it.
struct Expect {
  enum Kind {
    Nothing,    // text, caret and selection stay; the rule does not run
    TextKept,   // the text stays; the rule does not run
    Edited,     // the box is edited into `text`
    Insertion,  // `text` goes in at some place
    Any,        // only the rule's own invariants
  } kind = Any;
  QString text{};
};

// The text once `typed` replaces the selection or goes in at the caret, as
// much of it as there is room for.
QString replaced(const QLineEdit& box, const QString& typed) {
  // The selection is removed first and the typed text goes in at its start, cut to the room left.
  // For example, "MmKk" with units 1 and 2 selected and "H" typed gives "MHk".
  QString text = box.text();
  int at = box.cursorPosition();
  if (box.hasSelectedText()) {
    at = box.selectionStart();
    text.remove(at, box.selectionLength());
  }
  return text.insert(at, typed.left(kMax - text.size()));
}

// Backspace (or Delete) of the selection or of one character; only ASCII
// texts are modelled, as other characters may go in clusters.
Expect removed(const QLineEdit& box, bool backspace) {
  QString text = box.text();
  // Other texts get the default Expect, Any, so only the rule's invariants are checked.
  if (!isAscii(text)) return {};
  const int caret = box.cursorPosition();
  // A selection wins over the caret. Backspace at caret 0 or Delete at the end removes nothing,
  // yet the outcome is still Edited, with the text unchanged.
  if (box.hasSelectedText())
    text.remove(box.selectionStart(), box.selectionLength());
  else if (backspace ? caret > 0 : caret < text.size())
    text.remove(backspace ? caret - 1 : caret, 1);
  return {Expect::Edited, text};
}

// One box wired to the rule, and what its change handling saw in an edit.
struct Entry {
  const char* name = "";
  Box* box = nullptr;
  ui::Label* phenotype = nullptr;  // its phenotype words
  AlleleLetters* letters = nullptr;
  PairWords* words = nullptr;
  pea_forms::GenotypeChange change;
  int depth = 0;  // of the nested handling
  // The text the outermost handling of this edit started from.
  std::optional<QString> edited;

  // The rule may write the box, which fires textChanged and nests another handle. Only the
  // outermost call records the starting text, so nested calls cannot overwrite it.
  void handle() {
    if (depth == 0) edited = box->text();
    ++depth;
    pea_forms::HandleGenotypeChange(change);
    --depth;
  }
  void showPhenotype() {
    pea_forms::ShowPhenotype(*letters, static_cast<int>(box->text().size()), *words, *phenotype);
  }
};

// The whole visible state of a box. An edit expected to do Nothing must leave all four fields
// equal.
struct State {
  QString text;
  int caret, selectionStart, selectionLength;
  explicit State(const QLineEdit& box)
      : text(box.text()),
        caret(box.cursorPosition()),
        selectionStart(box.selectionStart()),
        selectionLength(box.selectionLength()) {}
  bool operator==(const State&) const = default;
};

enum class Wiring { Cross, SelfCross, TestCross };
// Indexed by the Wiring value, so the order must match the enum.
const char* const kWiringNames[] = {"cross", "self-cross", "test-cross"};

// The boxes of one pea form, wired as the form wires them.
class Lab {
 public:
  // `anyText`: the program may write any text, not only letters. `shown`: the
  // form is on the screen, so that a click gives the box the focus.
  Lab(Wiring wiring, bool anyText, bool shown) : wiring_(wiring), anyText_(anyText) {
    c_.Label1 = new ui::MessageArea(&form_);
    c_.qbbx = new ui::Label(&form_);
    if (wiring == Wiring::Cross) {
      label7_ = new ui::MessageArea(&form_);
      mbbx_ = new ui::Label(&form_);
      // The father is also the form's Text1, and the father and mother share one size and look.
      Box* father = addBox(1815, 22.2);
      c_.Text1 = father;
      mother_ = addBox(1815, 22.2);
      // As the cross form's handleGenotypeChange sets them up.
      const auto wire = [&](const char* name, Box* box, AlleleLetters* letters, PairWords* words,
                            ui::Label* label, const QString& status) {
        // The phenotype lambda captures the Entry by reference. This is sound only because
        // entries_ is a deque, whose emplace_back leaves earlier elements in place.
        Entry& e = addEntry(name, box, label, letters, words);
        e.change = {.box = box,
                    .letters = letters,
                    .statusText = status,
                    .statusAreas = {c_.Label1, label7_},
                    .refusedArea = c_.Label1,
                    .phenotype = [&e] { e.showPhenotype(); }};
      };
      // The father fills the form's shared slots and words, while the mother fills the Lab's own
      // mb_ and mbWords_.
      wire("father", father, &c_.pz, &c_.qbbxWords, c_.qbbx, kFatherTypingStatus);
      wire("mother", mother_, &mb_, &mbWords_, mbbx_, kMotherTypingStatus);
    } else {
      const bool test = wiring == Wiring::TestCross;
      Box* plant = addBox(test ? 2175 : 2535, 26.4);
      c_.Text1 = plant;
      c_.Image2 = new ui::Picture(&form_);
      // The picture starts as shown_, so after a refusal checkEntry can tell whether the rule put
      // neutral_ back.
      c_.Image2->setPicture(shown_);
      Entry& e = addEntry("plant", plant, c_.qbbx, &c_.pz, &c_.qbbxWords);
      std::function<void()> formStep;
      if (test) {
        // The tester is read-only and gets no Entry, so its text changes only through the plant's
        // form step. step reaches it with the pick one past the entries.
        tester_ = new Box(&form_, &clipboard_);
        tester_->setGeometry(ui::twipsRect(0, 700, 1215, 270));
        tester_->setAlignment(Qt::AlignCenter);
        tester_->setText(QStringLiteral("Text2"));
        tester_->setReadOnly(true);
        testerWords_ = new ui::Label(&form_);
        // The form step fails if the slots do not already hold the split text, then derives the
        // tester's genotype and words from the plant box.
        formStep = [this, &e] {
          if (*e.letters != SplitGenotype(e.box->text()))
            finding("the form's step ran before the slots were split");
          tester_->setText(testcross::testerGenotype(e.box->text()));
          testerWords_->setCaption(testcross::testerPhenotypeWords(tester_->text()));
        };
      }
      // As the one-box forms set it up.
      e.change =
          pea_forms::oneBoxChange(c_, {.neutralPicture = neutral_,
                                       .formStep = formStep,
                                       .mode = test ? EntryMode::CaseBlind : EntryMode::Strict,
                                       .phenotype = [&e] { e.showPhenotype(); }});
    }
    if (shown) {
      form_.resize(ui::twipsSize(2600, 1300));
      form_.show();
    }
    // Every box must have a State before the first check, since checkExpect and checkEntry look
    // states up with at().
    remember();
    // As the forms' loading does.
    for (Entry& e : entries_) {
      // box_ is still null here, so check skips the expectation and tests only the invariants
      // after each loading run.
      e.handle();
      check(nullptr, {});
    }
  }

  // One edit from the input, then the invariants.
  void step(Bytes& in) {
    // One byte chooses both operation and box. For example, code 30 with two entries and no tester
    // gives op 6 and pick 30 / 12 % 2 = 0, the first entry.
    const int code = in.next();
    op_ = code % kOps;
    const int boxes = static_cast<int>(entries_.size()) + (tester_ ? 1 : 0);
    const int pick = code / kOps % boxes;
    Entry* entry = pick < static_cast<int>(entries_.size()) ? &entries_[pick] : nullptr;
    box_ = entry ? entry->box : tester_;
    boxName_ = entry ? entry->name : "tester";
    // The text before the edit, used for TextKept and Insertion and in any report.
    before_ = box_->text();
    const Expect expect = edit(in, entry);
    check(entry, expect);
  }

 private:
  // Ops 0 to 10 have their own cases and op 11 falls to the default.
  static constexpr int kOps = 12;

  Box* addBox(int width, qreal points) {
    auto* box = new Box(&form_, &clipboard_);
    box->setGeometry(ui::twipsRect(0, 0, width, 585));
    box->setGenotypeLook(points);
    return box;
  }

  Entry& addEntry(const char* name, Box* box, ui::Label* phenotype, AlleleLetters* letters,
                  PairWords* words) {
    Entry& e = entries_.emplace_back();
    e.name = name;
    e.box = box;
    e.phenotype = phenotype;
    e.letters = letters;
    e.words = words;
    QObject::connect(box, &QLineEdit::textChanged, [&e] { e.handle(); });
    return e;
  }

  // x runs over the whole width, both ends included, and y stays at mid-height so the press lands
  // inside the box.
  QPoint at(Bytes& in) const { return QPoint(in.below(box_->width() + 1), box_->height() / 2); }

  void mouse(QEvent::Type type, QPoint where, Qt::MouseButton button, Qt::MouseButtons held,
             Qt::KeyboardModifiers modifiers = {}) {
    QMouseEvent event(type, where, box_->mapToGlobal(where), button, held, modifiers);
    QApplication::sendEvent(box_, &event);
  }

  Expect edit(Bytes& in, Entry* entry) {
    Box& box = *box_;
    const int length = static_cast<int>(box.text().size());
    Expect expect;
    switch (op_) {
      // Only the caret moves, so the text must stay and the rule must not run.
      case 0: box.setCursorPosition(in.below(length + 1)); return {Expect::TextKept};
      case 1: {
        const int start = in.below(length + 1);
        // The length runs from -length to length, and a negative length selects backwards. For
        // example, with 4 letters below(9) - 4 gives -4 to 4.
        box.setSelection(start, in.below(2 * length + 1) - length);
        return {Expect::TextKept};
      }
      case 2: {  // a character typed as it is
        static const Qt::KeyboardModifiers kModifiers[] = {Qt::NoModifier, Qt::ShiftModifier,
                                                           Qt::KeypadModifier,
                                                           Qt::ShiftModifier | Qt::KeypadModifier};
        const QString typed = in.character();
        const Qt::KeyboardModifiers modifiers = kModifiers[in.below(4)];
        const char16_t first = typed.at(0).unicode();
        // Printable ASCII gets its key code, which for letters is the upper-case code. Everything
        // else is sent as Key_unknown carrying only its text.
        const Qt::Key key = typed.size() == 1 && first >= 0x20 && first < 0x7f
                                ? static_cast<Qt::Key>(QChar(first).toUpper().unicode())
                                : Qt::Key_unknown;
        // Only a Latin letter may go in, a typed "\b" counts as a Backspace, and anything else
        // must leave the box exactly as it was.
        if (isAsciiLetter(typed))
          expect = {Expect::Edited, replaced(box, typed)};
        else if (typed == u"\b")
          expect = removed(box, true);
        else
          expect = {Expect::Nothing};
        QTest::sendKeyEvent(QTest::Click, &box, key, typed, modifiers);
        break;
      }
      case 3: {  // any key, with its own text or none
        static const std::pair<Qt::Key, const char16_t*> kKeys[] = {
            {Qt::Key_Backspace, u"\b"}, {Qt::Key_Delete, u"\x7f"}, {Qt::Key_Left, u""},
            {Qt::Key_Right, u""},       {Qt::Key_Home, u""},       {Qt::Key_End, u""},
            {Qt::Key_Up, u""},          {Qt::Key_Down, u""},       {Qt::Key_PageUp, u""},
            {Qt::Key_PageDown, u""},    {Qt::Key_Insert, u""},     {Qt::Key_Return, u"\r"},
            {Qt::Key_Enter, u"\r"},     {Qt::Key_Escape, u"\x1b"}, {Qt::Key_Tab, u"\t"},
            {Qt::Key_Backtab, u""},     {Qt::Key_Space, u" "},     {Qt::Key_Paste, u""},
            {Qt::Key_Cut, u""},         {Qt::Key_Copy, u""},       {Qt::Key_Undo, u""},
            {Qt::Key_Redo, u""},        {Qt::Key_Clear, u""},      {Qt::Key_Menu, u""}};
        // There are 24 table keys and 26 letter keys, 50 choices in all. A pick of 24 or more is a
        // letter.
        const int pick = in.below(static_cast<int>(std::size(kKeys)) + 26);
        const int bits = in.below(32);
        Qt::KeyboardModifiers modifiers;
        if (bits & 1) modifiers |= Qt::ShiftModifier;
        if (bits & 2) modifiers |= Qt::ControlModifier;
        if (bits & 4) modifiers |= Qt::AltModifier;
        if (bits & 8) modifiers |= Qt::MetaModifier;
        if (bits & 16) modifiers |= Qt::KeypadModifier;
        const bool ctrl = modifiers & Qt::ControlModifier;
        // Variant 0 sends the key's own text, 1 sends none, and 2 sends the plain letter even
        // under Ctrl. Keys from the table carry text only in variant 0.
        const int variant = in.below(3);
        Qt::Key key;
        QString text;
        const bool letterKey = pick >= static_cast<int>(std::size(kKeys));
        if (letterKey) {
          const int n = pick - static_cast<int>(std::size(kKeys));
          key = static_cast<Qt::Key>(Qt::Key_A + n);
          const QChar letter(
              static_cast<char16_t>((modifiers & Qt::ShiftModifier ? u'A' : u'a') + n));
          // Ctrl with a letter brings its control character or the letter.
          if (variant == 0) text = ctrl ? QString(QChar(static_cast<char16_t>(n + 1))) : letter;
          if (variant == 2) text = letter;
        } else {
          key = kKeys[pick].first;
          if (variant == 0) text = QString::fromUtf16(kKeys[pick].second);
        }
        // The order matters. Ctrl with H counts as a Backspace in every variant, since variant 0
        // then brings unit 8. Other Ctrl letters and Ctrl+Backspace change nothing. Keys without
        // text that fall through all the branches, such as Paste or Undo, keep Any.
        if (letterKey && ctrl)
          expect = key == Qt::Key_H ? removed(box, true) : Expect{Expect::Nothing};
        else if (key == Qt::Key_Backspace && ctrl)
          expect = {Expect::Nothing};
        else if (key == Qt::Key_Backspace)
          expect = modifiers == Qt::NoModifier ? removed(box, true) : Expect{};
        else if ((modifiers & Qt::AltModifier) && !text.isEmpty())
          expect = {Expect::Nothing};
        else if (key == Qt::Key_Delete)
          expect = modifiers == Qt::NoModifier ? removed(box, false) : Expect{};
        else if (!text.isEmpty())
          expect = isAsciiLetter(text) ? Expect{Expect::Edited, replaced(box, text)}
                                       : Expect{Expect::Nothing};
        QTest::sendKeyEvent(QTest::Click, &box, key, text, modifiers);
        break;
      }
      case 4: {  // a paste by key
        // This goes to the application clipboard, not to clipboard_.
        const QString pasted = in.text(12);
        QGuiApplication::clipboard()->setText(pasted);
        const QString letters = ui::FilteredLetters(pasted);
        // Only Shift+Insert is expected to paste the filtered letters. Ctrl+V and Ctrl+Shift+V
        // must do nothing, and the Paste key and Ctrl+Shift+Insert keep Any.
        switch (in.below(5)) {
          case 0:
            expect = letters.isEmpty() ? Expect{Expect::Nothing}
                                       : Expect{Expect::Edited, replaced(box, letters)};
            QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_Insert, QString(), Qt::ShiftModifier);
            break;
          case 1:
            expect = {Expect::Nothing};
            QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_V, QStringLiteral("\x16"),
                                Qt::ControlModifier);
            break;
          case 2:
            expect = {Expect::Nothing};
            QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_V, QStringLiteral("\x16"),
                                Qt::ControlModifier | Qt::ShiftModifier);
            break;
          case 3: QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_Paste, QString(), {}); break;
          default:
            QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_Insert, QString(),
                                Qt::ControlModifier | Qt::ShiftModifier);
        }
        break;
      }
      case 5: {  // the middle button pastes the selection where it is pressed
        // The middle click pastes this selection text at the press point, so Insertion accepts any
        // place in the old text.
        box.selection = in.text(12);
        const QPoint where = at(in);
        expect = {Expect::Insertion, ui::FilteredLetters(box.selection).left(kMax - length)};
        box.setFocus(Qt::MouseFocusReason);
        mouse(QEvent::MouseButtonPress, where, Qt::MiddleButton, Qt::MiddleButton);
        mouse(QEvent::MouseButtonRelease, where, Qt::MiddleButton, Qt::NoButton);
        break;
      }
      case 6: {  // a drop of text, of markup alone, or of both
        QMimeData data;
        const QString text = in.text(12);
        const int variant = in.below(3);
        // Variant 0 sets plain text only, 1 markup only, and 2 both. A markup-only drop has empty
        // text(), so it is expected to insert nothing.
        if (variant != 1) data.setText(text);
        if (variant != 0) data.setHtml(text);
        const QPoint where = at(in);
        const Qt::DropAction action = in.below(2) ? Qt::MoveAction : Qt::CopyAction;
        expect = {Expect::Insertion, ui::FilteredLetters(data.text()).left(kMax - length)};
        QDragEnterEvent enter(where, action, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&box, &enter);
        // A refused enter or move ends the drag without a drop.
        if (!enter.isAccepted()) break;
        QDragMoveEvent move(where, action, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&box, &move);
        if (!move.isAccepted()) break;
        QDropEvent drop(where, action, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&box, &drop);
        break;
      }
      case 7: {  // the program writes the box
        // The tester is never written by the program.
        if (!entry) return {Expect::Nothing};
        const QString text = anyText_ ? in.text(9) : in.letters(9);
        box.setText(text);
        // The text is cut to kMax, and the rule judges the letters from that.
        return {Expect::Edited, text.left(kMax)};
      }
      case 8:  // the program runs the change handling itself
        if (!entry) return {Expect::Nothing};
        entry->handle();
        // Run directly, the handling must start from the text as it stood before.
        return {Expect::Edited, before_};
      case 9: {  // a right click empties the clipboard and changes nothing else
        // clipboard_ counts its clears, and a right click must add exactly one.
        const int clears = clipboard_.clears;
        const QPoint where = at(in);
        box.setFocus(Qt::MouseFocusReason);
        mouse(QEvent::MouseButtonPress, where, Qt::RightButton, Qt::RightButton);
        mouse(QEvent::MouseButtonRelease, where, Qt::RightButton, Qt::NoButton);
        // Press, release and the menu request are all delivered, and together they must clear the
        // clipboard only once.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, where, box.mapToGlobal(where));
        QApplication::sendEvent(&box, &menu);
        if (clipboard_.clears != clears + 1) finding("a right click that left the clipboard");
        return {Expect::Nothing};
      }
      case 10: {  // the left button: a click, a drag across, a shift-click, a double click
        const QPoint from = at(in);
        const QPoint to = at(in);
        // Variant 0 is a click, 1 a drag from one point to another, 2 a shift-click, and 3 a click
        // followed by a double click.
        const int variant = in.below(4);
        const Qt::KeyboardModifiers modifiers =
            variant == 2 ? Qt::ShiftModifier : Qt::KeyboardModifiers();
        box.setFocus(Qt::MouseFocusReason);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
        if (variant == 1) mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, variant == 1 ? to : from, Qt::LeftButton, Qt::NoButton,
              modifiers);
        if (variant == 3) {
          mouse(QEvent::MouseButtonDblClick, from, Qt::LeftButton, Qt::LeftButton);
          mouse(QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
        }
        return {Expect::TextKept};
      }
      // The program changes the picture and the message area directly, so every box must stay
      // exactly as it was.
      default:  // an analysis shows its picture and its text
        if (c_.Image2) c_.Image2->setPicture(shown_);
        c_.Label1->setCaption(QStringLiteral("\r\n    分析"));
        return {Expect::Nothing};
    }
    // Nothing a student does changes a locked box.
    if (box.isReadOnly() && expect.kind != Expect::Nothing) expect = {Expect::TextKept};
    return expect;
  }

  // Both texts are percent-encoded, so unusual characters and quotes print as ASCII. The abort
  // stops the run at the first finding.
  [[noreturn]] void finding(const char* what) const {
    std::fprintf(stderr,
                 "finding: %s\n  %s form, %s box, edit %d, text before \"%s\", now \"%s\"\n", what,
                 kWiringNames[static_cast<int>(wiring_)], boxName_, op_,
                 before_.toUtf8().toPercentEncoding("", "\"").constData(),
                 box_ ? box_->text().toUtf8().toPercentEncoding("", "\"").constData() : "");
    std::abort();
  }

  void check(Entry* target, const Expect& expect) {
    if (box_) checkExpect(target, expect);
    for (Entry& e : entries_) {
      checkEntry(e);
      // Clearing the record lets the next edit show whether the rule ran for it.
      e.edited.reset();
    }
    if (tester_) {
      // Only Latin letters keep their length in lower case.
      const QString mother = c_.Text1->text();
      if (isAscii(mother) && tester_->text() != testcross::testerGenotype(mother))
        finding("a tester that is not the mother's");
      if (testerWords_->caption() != testcross::testerPhenotypeWords(tester_->text()))
        finding("tester words that are not the tester's");
    }
    remember();
  }

  // The state of every box, to judge the next edit by.
  void remember() {
    for (Entry& e : entries_) states_.insert_or_assign(e.box, State(*e.box));
    if (tester_) states_.insert_or_assign(tester_, State(*tester_));
  }

  void checkExpect(Entry* target, const Expect& expect) {
    const QString now = box_->text();
    // When the rule did not run, the text now in the box stands in for the edited one, so Edited
    // compares the final text.
    const QString edited = target && target->edited ? *target->edited : now;
    const bool ran = target && target->edited;
    switch (expect.kind) {
      case Expect::Nothing:
        if (ran || State(*box_) != states_.at(box_)) finding("an edit that should change nothing");
        break;
      case Expect::TextKept:
        if (ran || now != before_) finding("an edit that should keep the text");
        break;
      case Expect::Edited:
        if (edited != expect.text) finding("an edit that brought another text");
        break;
      case Expect::Insertion: {
        bool found = false;
        // Every place from 0 to the old length is tried, because the insertion point is not known.
        for (int i = 0; i <= before_.size() && !found; ++i)
          found = edited == before_.left(i) + expect.text + before_.mid(i);
        if (!found) finding("an insertion that brought another text");
        break;
      }
      case Expect::Any: break;
    }
  }

  void checkEntry(const Entry& e) {
    const QString text = e.box->text();
    const int length = static_cast<int>(text.size());
    const EntryMode mode = e.change.mode;
    if (length > kMax) finding("more letters than the box holds");
    if (!anyText_ &&
        !std::all_of(text.begin(), text.end(), [](QChar c) { return isAsciiLetter(QString(c)); }))
      finding("a character other than a Latin letter");
    if (*e.letters != SplitGenotype(text)) finding("slots that do not hold the text");
    if (!GenotypeEntryCheck(*e.letters, length, mode))
      finding("a text that fails the check for its length");
    if (*e.words != PhenotypeWords(*e.letters, length)) finding("words that are not the text's");
    if (e.phenotype->caption() != PhenotypeText(text))
      finding("a phenotype that is not the text's");
    // Without a run of the rule, the text must be what remember saved after the last check.
    if (!e.edited) {
      if (text != states_.at(e.box).text) finding("a change that did not run the rule");
      return;
    }
    const QString& edited = *e.edited;
    // The rule may only take letters off the end.
    if (!edited.startsWith(text)) finding("a text that is not a beginning of the edited one");
    // Every longer beginning must fail the check, so the rule kept the longest one that passes.
    // For example, 4 edited letters cut to 2 need the beginnings of 3 and 4 letters to fail.
    for (int n = length + 1; n <= edited.size(); ++n) {
      if (GenotypeEntryCheck(SplitGenotype(edited.left(n)), n, mode))
        finding("letters taken away that passed the check");
    }
    // After a refusal, the refused area shows the refused message and every other area shows the
    // status text, each after kBreak.
    const bool refused = text != edited;
    for (const ui::Label* area : e.change.statusAreas) {
      const QString& shown =
          refused && area == e.change.refusedArea ? e.change.refusedMessage : e.change.statusText;
      if (area->caption() != kBreak + shown) finding("a message area with another message");
    }
    if (e.change.picture && e.change.picture->picture().cacheKey() != neutral_.cacheKey())
      finding("a picture that is not the neutral one");
    // A refusal leaves the caret at the end with nothing selected.
    if (refused && (e.box->cursorPosition() != length || e.box->hasSelectedText()))
      finding("a refusal that left the caret before the end");
  }

  const Wiring wiring_;
  const bool anyText_;
  MemoryClipboard clipboard_;  // the services' clipboard
  QWidget form_;
  // The controls that oneBoxChange wires, which are shared with the father in the cross form.
  pea_forms::OneBoxFormControls c_;
  // The cross form's mother and its second message area.
  Box* mother_ = nullptr;
  ui::Label* mbbx_ = nullptr;
  AlleleLetters mb_;
  PairWords mbWords_;
  ui::MessageArea* label7_ = nullptr;
  // The test-cross form's tester.
  Box* tester_ = nullptr;
  ui::Label* testerWords_ = nullptr;
  // Told apart by cacheKey. shown_ is put up at the start and by an analysis, and neutral_ is what
  // the rule must leave.
  const QPixmap neutral_{QPixmap(2, 2)};
  const QPixmap shown_{QPixmap(3, 3)};
  // A deque keeps the addresses of the entries that lambdas and connections hold.
  std::deque<Entry> entries_;
  std::map<const QLineEdit*, State> states_;
  // The edit under way, for the report of a finding.
  int op_ = -1;
  Box* box_ = nullptr;
  const char* boxName_ = "";
  QString before_;
};

}  // namespace

// The static installs the silent handler only once across runs.
void fuzzGenotypeEntry(const std::uint8_t* data, std::size_t size) {
  // Qt's warnings about fonts for strange characters would drown the report.
  static const QtMessageHandler quiet =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  (void)quiet;
  Bytes in(data, size);
  // first % 3 is the wiring, first / 3 % 2 allows any text, and first / 6 % 2 shows the form. For
  // example, 10 gives a self-cross form with any text, shown.
  const int first = in.next();
  // An empty clipboard at the start keeps a paste left from an earlier run from affecting this
  // one.
  QGuiApplication::clipboard()->clear();
  Lab lab(static_cast<Wiring>(first % 3), first / 3 % 2 == 1, first / 6 % 2 == 1);
  while (!in.done()) lab.step(in);
}

}  // namespace tess::testing
