#pragma once
// Finding the controls of a form by their design names and using them as a
// student would: clicks, keys and the close box.

#include <QApplication>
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

// Lets deferred deletions of unloaded windows happen.
inline void settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

}  // namespace tess::testing
