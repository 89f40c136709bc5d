#pragma once

#include "ui/letter_box.h"

namespace tess::testing {

// A genotype box whose platform has a selection to paste with the middle
// button, as X11 has.
class SelectionBox final : public ui::GenotypeBox {
 public:
  using GenotypeBox::GenotypeBox;
  QString selection;

 protected:
  QString clipboardText(QClipboard::Mode mode) const override {
    return mode == QClipboard::Selection ? selection : GenotypeBox::clipboardText(mode);
  }
};

}  // namespace tess::testing
