#pragma once
// The colour-vision laboratory's Word steps: the notes exported into a new
// document.

#include <QString>

namespace tess::office {
class WordSession;
}

namespace tess::colour_vision {

// Types the notes, justified, at the selection of a session with a new
// document, then goes to the top. Each step is skipped when it fails.
void TypeNotes(office::WordSession& word, const QString& notes);

}  // namespace tess::colour_vision
