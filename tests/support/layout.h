#pragma once
// A form's controls checked against its design table: where each stands and
// the text it shows.

#include <gtest/gtest.h>

#include <QRect>
#include <QWidget>
#include <span>

namespace tess::testing {

struct Placed {
  const char* name;
  QRect twips;
  const char* text = nullptr;  // caption, button text or box text; nullptr: not checked
};

// The control of that name, after checking its place and text; nullptr, with
// a failure, when the form has no such control.
QWidget* expectPlaced(QWidget* form, const Placed& placed);

// Every entry of `table` (a Placed, or a struct that starts with one) through
// expectPlaced; `more(widget, entry)` checks the rest of each entry.
template <class Table, class More>
void expectLayout(QWidget* form, const Table& table, More more) {
  for (const auto& entry : table) {
    const Placed& placed = entry;
    SCOPED_TRACE(placed.name);
    if (QWidget* widget = expectPlaced(form, placed)) more(widget, entry);
  }
}

inline void expectLayout(QWidget* form, std::span<const Placed> table) {
  expectLayout(form, table, [](QWidget*, const Placed&) {});
}

}  // namespace tess::testing
