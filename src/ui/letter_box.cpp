#include "ui/letter_box.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/colours.h"
#include "ui/controls.h"

namespace tess::ui {

std::int16_t LetterKeyFilter(std::int16_t code) {
  if (code == 8 || (code >= 65 && code <= 90) || (code >= 97 && code <= 122)) return code;
  return 0;
}

std::int16_t DigitKeyFilter(std::int16_t code) {
  if (code == 8 || (code >= 48 && code <= 57)) return code;
  return 0;
}

std::optional<int> TypedCharacter(const QKeyEvent& event) {
  const int key = event.key();
  if (event.modifiers() & Qt::ControlModifier) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
    if (key == Qt::Key_Backspace) return 127;
  }
  if (key == Qt::Key_Backspace) return 8;
  // Alt with a key types nothing into the box (it serves access keys).
  if ((event.modifiers() & Qt::AltModifier) && !event.text().isEmpty()) return 0;
  // Delete types no character, whatever text the platform attaches to it.
  if (key == Qt::Key_Delete) return std::nullopt;
  const QString text = event.text();
  if (text.isEmpty()) return std::nullopt;
  return static_cast<int>(text.at(0).unicode());
}

FilteredBox::FilteredBox(QWidget* parent, KeyRule rule) : TextBox(parent), rule_(rule) {
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setAcceptDrops(false);
}

void FilteredBox::keyPressEvent(QKeyEvent* event) {
  const std::optional<int> typed = TypedCharacter(*event);
  // Ctrl+V types a character the rule drops; Shift+Insert types none and pastes.
  if (typed && (event->text().size() > 1 || !takes(*typed))) {
    event->accept();  // discarded: nothing changes
    return;
  }
  if (typed == 8 && event->key() != Qt::Key_Backspace) {
    // Ctrl+H types a Backspace; the box treats it as one.
    if (!isReadOnly()) backspace();
    event->accept();
    return;
  }
  TextBox::keyPressEvent(event);
}

bool FilteredBox::takes(int code) const { return rule_(static_cast<std::int16_t>(code)) != 0; }

void FilteredBox::inputMethodEvent(QInputMethodEvent* event) { event->accept(); }

LetterBox::LetterBox(QWidget* parent) : FilteredBox(parent, LetterKeyFilter) {}

DigitBox::DigitBox(QWidget* parent, int maxTyped)
    : FilteredBox(parent, DigitKeyFilter), maxTyped_(maxTyped) {
  // Its menu would offer Paste.
  setContextMenuPolicy(Qt::NoContextMenu);
}

bool DigitBox::takes(int code) const {
  if (!FilteredBox::takes(code)) return false;
  // A typed digit replaces the selection: room is what stays outside it.
  return code == 8 || text().size() - selectedText().size() < maxTyped_;
}

void DigitBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    event->accept();
    return;
  }
  FilteredBox::keyPressEvent(event);
}

void DigitBox::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the selection on X11.
  if (event->button() == Qt::MiddleButton) {
    event->accept();
    return;
  }
  FilteredBox::mouseReleaseEvent(event);
}

QString FilteredLetters(const QString& text) {
  QString letters;
  for (const QChar c : text) {
    // A Backspace passes the key filter but is no letter to insert.
    if (c.unicode() != 8 && LetterKeyFilter(static_cast<std::int16_t>(c.unicode())) != 0) {
      letters += c;
    }
  }
  return letters;
}

GenotypeBox::GenotypeBox(QWidget* parent, platform::Clipboard* clipboard)
    : LetterBox(parent), clipboard_(clipboard) {
  setMaxLength(kMaxLength);
  setContextMenuPolicy(Qt::NoContextMenu);
  setAcceptDrops(true);
}

void GenotypeBox::setGenotypeLook(qreal pointSize) {
  setFont(designFont(QStringLiteral("黑体"), pointSize));
  setAlignment(Qt::AlignCenter);
  QPalette p = palette();
  p.setColor(QPalette::Base, kLightYellow);
  p.setColor(QPalette::Text, kBlue);
  setPalette(p);
}

void GenotypeBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    RightClickClipboardGuard();
    event->accept();
    return;
  }
  LetterBox::mousePressEvent(event);
}

void GenotypeBox::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

void GenotypeBox::RightClickClipboardGuard() {
  // Disabling moves the focus away; the student keeps the caret and the
  // selection where they were.
  const bool focused = hasFocus();
  const int start = selectionStart();
  const int selected = static_cast<int>(selectedText().size());
  const int cursor = cursorPosition();
  setEnabled(false);
  if (clipboard_) clipboard_->clear();
  setEnabled(true);
  if (focused) {
    setFocus(Qt::OtherFocusReason);
    if (selected > 0) {
      // Keep the caret at the same end of the selection.
      if (cursor == start)
        setSelection(start + selected, -selected);
      else
        setSelection(start, selected);
    } else {
      setCursorPosition(cursor);
    }
  }
}

}  // namespace tess::ui
