#include "ui/list_box.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace tess::ui {

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSortingEnabled(false);
  setUniformItemSizes(true);
  connect(this, &QListWidget::currentRowChanged, this, [this] {
    if (!silent_) Q_EMIT clicked();
  });
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // Decided here rather than by the view, which drops a double click whose
  // press it did not see on the same entry.
  const int row = indexAt(event->position().toPoint()).row();
  if (event->button() != Qt::LeftButton || row < 0)
    return QListWidget::mouseDoubleClickEvent(event);
  setListIndex(row);
  event->accept();
  Q_EMIT doubleClicked();
}

void ListBox::focusInEvent(QFocusEvent* event) {
  // A view makes its first entry current when it gains the focus without
  // one; a list box selects nothing until the student does.
  const bool none = currentRow() < 0;
  silent_ = true;
  QListWidget::focusInEvent(event);
  if (none) setCurrentRow(-1);
  silent_ = false;
}

void ListBox::addEntry(const QString& text) { addItem(text); }

void ListBox::clearEntries() {
  silent_ = true;
  clear();
  silent_ = false;
  // The view lays its entries out later and would keep the old offset for
  // the new ones: an emptied list starts again at its top.
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
}

QString ListBox::entry(int index) const {
  const QListWidgetItem* it = item(index);
  return it ? it->text() : QString();
}

void ListBox::setListIndex(int index) { setCurrentRow(index >= 0 && index < count() ? index : -1); }

}  // namespace tess::ui
