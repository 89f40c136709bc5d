#include "genetics/genotype_change.h"

namespace tess::genetics {

namespace {
const QString kBreak = QStringLiteral("\r\n");
}

void HandleGenotypeChange(const GenotypeChange& change) {
  if (change.picture) change.picture->setPicture(change.neutralPicture);
  for (ui::Label* area : change.statusAreas) area->setCaption(kBreak + change.statusText);

  const QString text = change.box->text();
  const int length = static_cast<int>(text.size());
  const AlleleLetters letters = SplitGenotype(text);
  if (change.letters) *change.letters = letters;

  if (change.formStep) change.formStep();

  if (!GenotypeEntryCheck(letters, length, change.mode)) {
    // Runs this handling again, nested, before it returns.
    change.box->setText(text.left(length - 1));
    change.box->setCursorPosition(static_cast<int>(change.box->text().size()));
    if (change.refusedArea) change.refusedArea->setCaption(kBreak + change.refusedMessage);
  }

  if (change.phenotype) change.phenotype();
}

bool ReportCheckFailure(const QString& message, ui::Label& area) {
  if (message.isEmpty()) return false;
  area.setCaption(kBreak + message);
  return true;
}

void ShowPhenotype(const AlleleLetters& letters, int length, PairWords& words, ui::Label& label) {
  words = PhenotypeWords(letters, length);
  label.setCaption(JoinWords(words));
}

}  // namespace tess::genetics
