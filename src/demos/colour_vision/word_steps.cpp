/*
 * Sets the selection's paragraphs to justified, inserts the notes after the selection, then moves
 * to the start of the story.
 */
#include "demos/colour_vision/word_steps.h"

#include "office/word_session.h"

namespace tess::colour_vision {

void TypeNotes(office::WordSession& word, const QString& notes) {
  word.Selection().ParagraphFormat().setAlignment(docx::Alignment::Justify);
  word.Selection().InsertAfter(notes);
  word.Selection().HomeKey(office::word::Unit::Story);
}

}  // namespace tess::colour_vision
