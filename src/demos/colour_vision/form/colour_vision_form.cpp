#include "demos/colour_vision/form/colour_vision_form.h"

#include <QDragLeaveEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <algorithm>
#include <memory>

#include "demos/colour_vision/notes.h"
#include "demos/colour_vision/word_steps.h"
#include "office/office_probe.h"
#include "office/word_session.h"
#include "ui/colours.h"

namespace tess::colour_vision {
namespace {

const QString kBreak = QStringLiteral("\r\n");

ui::JCButton* addButton(QWidget* w, const char* name, const QString& caption, int x) {
  return ui::addButton(w, name, caption, x, 8160, 1260, 495, ui::kBrightGreen, Qt::white);
}

// Line ends as the box takes them: CR LF, CR, LF, U+2029 and Qt's frame marks.
bool isBreak(QChar ch) {
  return ch == u'\r' || ch == u'\n' || ch == QChar::ParagraphSeparator || ch == QChar(0xFDD0) ||
         ch == QChar(0xFDD1);
}

// The notes box takes what is pasted, dropped or typed only while it stays
// within the bounds of the notes: past them, one paste could freeze the
// form for a minute or take gigabytes. A key that joins two lines counts
// too. A paste or a drop reads the offered text once and inserts it here:
// Qt's own insertion asks the offering program again, and crashes when that
// one has gone or does not answer in time.
class NotesBox final : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override { return source->hasText(); }

  void insertFromMimeData(const QMimeData* source) override {
    const QString text = source->text();
    const QTextCursor cursor = textCursor();
    if (text.isEmpty() || !fits(cursor.selectionStart(), cursor.selectionEnd(), text)) return;
    insertPlainText(text);
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (!isReadOnly() && !keyKeepsBounds(*event)) {
      event->accept();
      return;
    }
    QPlainTextEdit::keyPressEvent(event);
  }

  void inputMethodEvent(QInputMethodEvent* event) override {
    const QTextCursor cursor = textCursor();
    const QString commit = event->commitString();
    if (!commit.isEmpty() && !fits(cursor.selectionStart(), cursor.selectionEnd(), commit)) {
      QInputMethodEvent composing(event->preeditString(), event->attributes());
      QPlainTextEdit::inputMethodEvent(&composing);
      return;
    }
    QPlainTextEdit::inputMethodEvent(event);
  }

  void dropEvent(QDropEvent* event) override {
    const QString text = event->mimeData()->text();
    QTextCursor at = cursorForPosition(event->position().toPoint());
    const QTextCursor cursor = textCursor();
    const bool moved = event->source() == this && event->dropAction() == Qt::MoveAction;
    const bool taken =
        !isReadOnly() && !text.isEmpty() &&
        (moved ? moveFits(cursor.selectionStart(), cursor.selectionEnd(), at.position())
               : fits(at.position(), at.position(), text));
    // Takes Qt's drop caret away.
    QDragLeaveEvent leave;
    QPlainTextEdit::dragLeaveEvent(&leave);
    if (!taken) {
      event->ignore();
      return;
    }
    at.beginEditBlock();
    if (moved) textCursor().removeSelectedText();
    at.insertText(text);
    at.endEditBlock();
    setTextCursor(at);
    event->acceptProposedAction();
  }

 private:
  // Whether the box stays within the bounds with `text` in place of the
  // characters from `start` to `end`.
  bool fits(int start, int end, const QString& text) const {
    const QTextBlock first = document()->findBlock(start);
    const QTextBlock last = document()->findBlock(end);
    return spanFits(first, last,
                    first.text().left(start - first.position()) + text +
                        last.text().mid(end - last.position()));
  }

  // Whether it does once the characters from `start` to `end` are moved to `to`.
  bool moveFits(int start, int end, int to) const {
    if (to >= start && to <= end) return true;
    const QTextBlock first = document()->findBlock(std::min(start, to));
    const QTextBlock last = document()->findBlock(std::max(end, to));
    QTextCursor span(document());
    span.setPosition(first.position());
    span.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    const QString text = span.selectedText();
    const int base = first.position();
    const QString moved = text.mid(start - base, end - start);
    return spanFits(first, last,
                    to < start ? text.left(to - base) + moved + text.mid(to - base, start - to) +
                                     text.mid(end - base)
                               : text.left(start - base) + text.mid(end - base, to - end) + moved +
                                     text.mid(to - base));
  }

  // Whether it does with the lines from `first` to `last` replaced by `lines`.
  bool spanFits(const QTextBlock& first, const QTextBlock& last, const QString& lines) const {
    qsizetype length = 0;
    qsizetype breaks = 0;
    qsizetype line = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
      ++length;
      if (!isBreak(lines[i])) {
        if (++line > kMaxNotesLineLength) return false;
        continue;
      }
      if (lines[i] == u'\r' && i + 1 < lines.size() && lines[i + 1] == u'\n') ++i;
      line = 0;
      ++breaks;
    }
    const QTextDocument& notes = *document();
    const qsizetype replaced = last.position() + last.length() - 1 - first.position();
    if (notes.characterCount() - 1 - replaced + length > kMaxNotesLength) return false;
    // The empty line after the last line break is no line of the notes.
    const bool endsEmpty = last == notes.lastBlock() ? line == 0 : notes.lastBlock().length() == 1;
    const qsizetype count = notes.blockCount() - (last.blockNumber() - first.blockNumber() + 1) +
                            breaks + 1 - (endsEmpty ? 1 : 0);
    return count <= kMaxNotesLines;
  }

  // Whether the edit of a key press keeps the bounds: the text it types in
  // place of the selection, or what a deleting key takes out, which may
  // join two lines. Pastes are checked as they are read.
  bool keyKeepsBounds(const QKeyEvent& event) const {
    QTextCursor cursor = textCursor();
    const auto removes = [&](QTextCursor::MoveOperation move) {
      if (!cursor.hasSelection()) cursor.movePosition(move, QTextCursor::KeepAnchor);
      return fits(cursor.selectionStart(), cursor.selectionEnd(), QString());
    };
    if (event.matches(QKeySequence::Cut)) return removes(QTextCursor::NoMove);
    if (event.matches(QKeySequence::Delete)) return removes(QTextCursor::NextCharacter);
    if (event.matches(QKeySequence::DeleteEndOfWord)) return removes(QTextCursor::NextWord);
    if (event.matches(QKeySequence::DeleteStartOfWord)) return removes(QTextCursor::PreviousWord);
    if (event.key() == Qt::Key_Backspace) return removes(QTextCursor::PreviousCharacter);
    QString typed = event.text();
    if (event.matches(QKeySequence::InsertParagraphSeparator)) {
      typed = QStringLiteral("\n");
    } else if (event.matches(QKeySequence::InsertLineSeparator)) {
      typed = QChar(QChar::LineSeparator);
    } else if (typed.isEmpty() || (!typed[0].isPrint() && typed[0] != u'\t')) {
      return true;
    }
    return fits(cursor.selectionStart(), cursor.selectionEnd(), typed);
  }
};

// A text box of several lines: white, without a border, its vertical scroll
// bar always there, its lines wrapped at the box's width.
QPlainTextEdit* addNotesBox(QWidget* w) {
  auto* box = new NotesBox(w);
  ui::place(box, "Text1", 880, 3240, 5895, 4695);
  box->setFrameShape(QFrame::NoFrame);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, Qt::white);
  box->setPalette(palette);
  return box;
}

}  // namespace

ColourVisionForm::ColourVisionForm(ui::FormHost& host, const platform::Services& services,
                                   const office::OfficeServices& office,
                                   shell::Navigator& navigator)
    : FormWith(host, services, QStringLiteral("色觉实验室"), QStringLiteral("色觉实验室"),
               QSize(12108, 8832)),
      office_(office),
      navigator_(navigator) {}

void ColourVisionForm::layOutControls(QWidget* w) {
  c->Image45 = ui::addBackground(w, "Image45", QStringLiteral(":/art/colour_vision/background.jpg"),
                                 12108, 8832);
  c->Text1 = addNotesBox(w);

  c->Image1 = new ui::Picture(w);
  ui::place(c->Image1, "Image1", 7250, 3120, 3920, 3610);
  c->Image1->setPicture(c->ImageList1.picture(1));

  c->Label2 = ui::addLabel(w, "Label2", QStringLiteral("图14-1"), 10215, 6270, 930, 270);
  c->Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  c->Label1 = ui::addLabel(w, "Label1", QStringLiteral("Label1"), 7440, 6840, 3615, 855);

  c->Image2 = addButton(w, "Image2", QStringLiteral("更换新图"), 7320);
  c->Image4 = addButton(w, "Image4", QStringLiteral("导出资料"), 8880);
  c->Image3 = addButton(w, "Image3", QStringLiteral("返回主选"), 10440);

  QObject::connect(c->Image2, &ui::JCButton::clicked, c->Image2, [this] { onImage2Click(); });
  QObject::connect(c->Image4, &ui::JCButton::clicked, c->Image4, [this] { onImage4Click(); });
  QObject::connect(c->Image3, &ui::JCButton::clicked, c->Image3, [this] { onImage3Click(); });
}

void ColourVisionForm::onUnload() { navigator_.ReturnToMainMenu(*this, /*stopMusic=*/false); }

void ColourVisionForm::onImage3Click() { navigator_.ReturnToMainMenu(*this, /*stopMusic=*/false); }

QString ColourVisionForm::notesText() const {
  if (!c) return {};
  return c->Text1->toPlainText().replace(QLatin1Char('\n'), kBreak);
}

void ColourVisionForm::LoadPlatesAndNotes() {
  for (const QString& description : PlateDescriptions()) c->List1 << description;
  plateNumber = 1;
  c->Label1->setCaption(c->List1[0]);

  const NotesReading notes =
      ReadNotes(services().programFolder + QLatin1Char('/') + kNotesFileName);
  // The box keeps each line break as one new line.
  c->Text1->setPlainText(QString(notes.text).replace(kBreak, QStringLiteral("\n")));
  if (!notes.complete) services().messages->show(kUnreadableNotes);
}

void ColourVisionForm::NextPlate() {
  plateNumber = plateNumber < kPlateCount ? plateNumber + 1 : 1;
  c->Image1->setPicture(c->ImageList1.picture(plateNumber));
  c->Label1->setCaption(c->List1[plateNumber - 1]);
  c->Label2->setCaption(QStringLiteral("图14-") + QString::number(plateNumber));
}

void ColourVisionForm::ExportNotes() {
  if (office::GetInstalledOfficeVersion(office_) == office::kOfficeMissing) {
    office::OfficeMissingBox(services());
    return;
  }
  // A session that cannot start writes nothing; the notes stay in the box.
  std::unique_ptr<office::WordSession> word = office_.word->start();
  if (!word) return;
  word->setVisible(true);
  word->Documents().Add();
  TypeNotes(*word, notesText());
  // Dropped without quitting: the document stays open for the student.
}

}  // namespace tess::colour_vision
