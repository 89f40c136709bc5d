#pragma once
// A line box that reads outside text once and inserts it itself.

#include <QClipboard>
#include <QLineEdit>

namespace tess::ui {

// A line box whose ways in for outside text (Ctrl+V, Shift+Insert, the middle
// button, the menu's Paste, a drop) read what is offered once, as plain
// text, and insert its pastable() part themselves, cut at the maximum length
// between whole characters: a surrogate pair that does not fit stays out
// whole. Each read asks the owner of the clipboard, which may be gone or
// stopped by then; Qt's own paths would ask it again.
class TextBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent);

 protected:
  // What the box takes of a pasted `text`; nothing changes when it is empty.
  virtual QString pastable(const QString& text) const { return text; }
  // The text a paste from `mode` brings; empty where the platform has no
  // such clipboard (the selection outside X11).
  virtual QString clipboardText(QClipboard::Mode mode) const;

  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;

  void pasteFrom(QClipboard::Mode mode);

 private:
  // The pastable() part of `offered`, cut to `room` characters.
  QString fitted(const QString& offered, qsizetype room) const;
  void pasteText(const QString& pasted);
};

}  // namespace tess::ui
