#pragma once
// Finding the controls of a form by their design names and using them as a
// student would: clicks, keys and the close box.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>

namespace tess::testing {

template <class T = QWidget>
T* control(QWidget* form, const char* name) {
  return form ? form->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

inline void clickOn(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// The window's close box: the window system asks the window to close.
inline void closeBox(QWidget* window) {
  window->close();
  QApplication::processEvents();
}

// The colours an option button or a check box paints on screen where neither
// its indicator nor its caption stands: its own background.
inline QSet<QRgb> backgroundColours(QAbstractButton* button) {
  const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const QStyle* style = button->style();
  const QRect indicator = style->subElementRect(
      check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, button);
  QRect caption = style->subElementRect(
      check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
  caption.setWidth(button->fontMetrics().horizontalAdvance(button->text()) + 4);
  const QImage shown = button->grab().toImage();
  QSet<QRgb> colours;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QPoint at(x, y);
      if (!indicator.contains(at) && !caption.contains(at)) colours << shown.pixel(at);
    }
  }
  return colours;
}

// Lets deferred deletions of unloaded windows happen.
inline void settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

}  // namespace tess::testing
