#pragma once
// The change handling of a genotype box, shared by the pea forms. Each form
// keeps one GenotypeChange per box with its own controls and calls
// HandleGenotypeChange from the box's change handler (QLineEdit::textChanged,
// which runs at once, nested, also when the handling itself sets the text).

#include <QLineEdit>
#include <QPixmap>
#include <QString>
#include <functional>
#include <vector>

#include "genetics/checks.h"
#include "genetics/genotype.h"
#include "ui/controls.h"

namespace tess::pea_forms {

// Set up with designated initialisers; a member left out keeps its default.
struct GenotypeChange {
  QLineEdit* box = nullptr;
  genetics::AlleleLetters* letters = nullptr;  // the box's slots
  ui::Picture* picture = nullptr;              // optional: shows the neutral picture
  QPixmap neutralPicture{};
  QString statusText{};                   // e.g. kFatherTypingStatus
  std::vector<ui::Label*> statusAreas{};  // receive the status, in this order
  std::function<void()> formStep{};       // optional, after the slots are split
  genetics::EntryMode mode = genetics::EntryMode::Strict;
  QString refusedMessage = genetics::kRefusedLetterMessage;
  ui::Label* refusedArea = nullptr;
  std::function<void()> phenotype{};  // the form's phenotype routine
};

// Picture, status, slots, the form's step, the live check of the newest
// letter (a refusal sets the text one letter shorter, which runs the handling
// again, nested; then the caret goes to the end and the refusal message is
// written), and last the phenotype routine.
void HandleGenotypeChange(const GenotypeChange& change);

// Writes a failed check's message into `area` after a line break; true when
// it did, so that the caller stops.
bool ReportCheckFailure(const QString& message, ui::Label& area);

// The body of a phenotype routine: the pair words of the box's genotype into
// `words` and their join into `label`.
void ShowPhenotype(const genetics::AlleleLetters& letters, int length, genetics::PairWords& words,
                   ui::Label& label);

}  // namespace tess::pea_forms
