#include "ui/text_box.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleHints>
#include <algorithm>

namespace tess::ui {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

QString TextBox::clipboardText(QClipboard::Mode mode) const {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (mode == QClipboard::Selection && !clipboard->supportsSelection()) return {};
  return clipboard->text(mode);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    pasteFrom(QClipboard::Clipboard);
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TextBox::pasteFrom(QClipboard::Mode mode) { pasteText(clipboardText(mode)); }

QString TextBox::fitted(const QString& offered, qsizetype room) const {
  QString text = pastable(offered);
  // The line edit would cut between the two halves of a pair.
  if (text.size() > room) {
    qsizetype cut = std::max<qsizetype>(room, 0);
    if (cut > 0 && text.at(cut - 1).isHighSurrogate() && text.at(cut).isLowSurrogate()) --cut;
    text.truncate(cut);
  }
  return text;
}

void TextBox::pasteText(const QString& pasted) {
  if (isReadOnly()) return;
  // As when only discarded characters are typed: nothing changes.
  if (pastable(pasted).isEmpty()) return;
  const QString text = fitted(pasted, maxLength() - (this->text().size() - selectedText().size()));
  if (text.isEmpty() && !hasSelectedText()) return;  // a full box stays as it is
  insert(text);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    const QString selection = clipboardText(QClipboard::Selection);
    if (!selection.isEmpty()) deselect();
    pasteText(selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

// The line edit's own menu, but for its Paste: Qt's reads the clipboard to
// enable Paste and its Paste reads it again; this one pastes what it read.
void TextBox::contextMenuEvent(QContextMenuEvent* event) {
  const bool editable = !isReadOnly();
  const QString offered = editable ? clipboardText(QClipboard::Clipboard) : QString();
  const bool selected = hasSelectedText() && echoMode() == QLineEdit::Normal;
  auto* menu = new QMenu(this);
  const auto add = [&](const char* caption, QKeySequence::StandardKey key, bool enabled,
                       const auto& run) {
    QString text = QLineEdit::tr(caption);
    if (key != QKeySequence::UnknownKey &&
        QGuiApplication::styleHints()->showShortcutsInContextMenus())
      text += QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
    menu->addAction(text, this, run)->setEnabled(enabled);
  };
  if (editable) {
    add("&Undo", QKeySequence::Undo, isUndoAvailable(), [this] { undo(); });
    add("&Redo", QKeySequence::Redo, isRedoAvailable(), [this] { redo(); });
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, selected, [this] { cut(); });
  }
  add("&Copy", QKeySequence::Copy, selected, [this] { copy(); });
  if (editable) {
    add("&Paste", QKeySequence::Paste, !offered.isEmpty(), [this, offered] { pasteText(offered); });
    add("Delete", QKeySequence::UnknownKey, hasSelectedText(), [this] { del(); });
  }
  menu->addSeparator();
  add("Select All", QKeySequence::SelectAll,
      !text().isEmpty() && selectedText().size() < text().size(), [this] { selectAll(); });
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
  event->accept();
}

void TextBox::dropEvent(QDropEvent* event) {
  const QMimeData* offered = event->mimeData();
  const QString text = offered && !isReadOnly() ? offered->text() : QString();
  // A move inside the box takes the dragged text out again first.
  const bool moved = event->source() == this && event->dropAction() == Qt::MoveAction;
  const QString taken =
      fitted(text, maxLength() - this->text().size() + (moved ? selectedText().size() : 0));
  if (taken.isEmpty()) {
    event->ignore();
    return;
  }
  // The line edit's own drop, placing and selecting, with what fits alone.
  QMimeData plain;
  plain.setText(taken);
  QDropEvent filtered(event->position(), event->possibleActions(), &plain, event->buttons(),
                      event->modifiers(), event->type());
  filtered.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&filtered);
  event->setDropAction(filtered.dropAction());
  event->setAccepted(filtered.isAccepted());
}

}  // namespace tess::ui
