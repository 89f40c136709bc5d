#pragma once
// The list control of the forms: entries addressed by index from 0, at most
// one selected. `clicked` comes whenever the selection moves to another entry,
// by a mouse click, an arrow key or the program; `doubleClicked` follows the
// click of a double click on an entry.

#include <QListWidget>

namespace tess::ui {

class ListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent);

  void addEntry(const QString& text);
  // Empties the list; the selection and the scrolled offset go with the
  // entries, so that a refilled list shows its first entry at the top; no
  // click comes.
  void clearEntries();
  // The text of entry `index`, empty outside the list.
  QString entry(int index) const;

  // The selected entry, -1 when none is.
  int listIndex() const { return currentRow(); }
  // Selects entry `index` (-1: none); a move to another entry clicks.
  void setListIndex(int index);
  // The text of the selected entry, empty when none is.
  QString text() const { return entry(listIndex()); }

 Q_SIGNALS:
  void clicked();
  void doubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool silent_ = false;  // moves that are no click
};

}  // namespace tess::ui
