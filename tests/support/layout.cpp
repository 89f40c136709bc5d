/*
 * Checks one design-table entry against a form. It finds the control by name and compares its
 * geometry with the entry's twips rectangle, converted by ui::twipsRect. When the entry gives a
 * text, it compares that text with the one the control shows.
 */
#include "layout.h"

#include <QLineEdit>
#include <optional>

#include "form_driver.h"
#include "print_qt.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace tess::testing {
namespace {

// Returns a label's caption, a button's text or a line edit's text. For any other kind of control
// it returns nullopt, which expectPlaced reports as a failure when a text was expected.
std::optional<QString> shownText(QWidget* widget) {
  if (auto* label = qobject_cast<ui::Label*>(widget)) return label->caption();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* box = qobject_cast<QLineEdit*>(widget)) return box->text();
  return std::nullopt;
}

}  // namespace

QWidget* expectPlaced(QWidget* form, const Placed& placed) {
  QWidget* widget = control(form, placed.name);
  if (!widget) {
    ADD_FAILURE() << "no control " << placed.name;
    return nullptr;
  }
  const QRect& t = placed.twips;
  // These are non-fatal checks, so a wrong place still lets the text check run.
  EXPECT_EQ(widget->geometry(), ui::twipsRect(t.x(), t.y(), t.width(), t.height()));
  if (placed.text) {
    const std::optional<QString> text = shownText(widget);
    if (text) {
      EXPECT_EQ(*text, QString::fromUtf8(placed.text));
    } else {
      ADD_FAILURE() << "no text on this control";
    }
  }
  return widget;
}

}  // namespace tess::testing
