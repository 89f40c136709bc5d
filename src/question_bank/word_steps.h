#pragma once
// The question bank's Word steps: a question inserted from the bank file, as
// the export and the exam paper do it, and the exam paper itself.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

#include "question_bank/papers.h"

namespace tess::office {
class WordSession;
class WordFactory;
}  // namespace tess::office

namespace tess::question_bank {

// Inserts the question `key` from the bank file at the insertion point,
// removes the bookmark it brought along, moves one character to the right and
// clears the undo history of Word's active document; each step is skipped
// when it fails. Whether the question was inserted.
bool InsertQuestion(office::WordSession& word, office::WordFactory& global, const QString& bankPath,
                    const QString& key);

// What a paper is written from, as the form holds it when the paper is set.
struct ExamPaper {
  QString title;
  PaperSettings settings;
  std::array<QString, kKindCount> names;     // the kinds' names, from their check boxes
  std::array<QStringList, kKindCount> keys;  // the picks of each kind, in draw order
  QString bankPath;
  QDate date;
};

// Types the paper at the selection of a session with a new document: title,
// summary line, a numbered section per ticked kind with its questions
// numbered on across the sections, the dated closing note; then goes to the
// top. Each step is skipped when it fails. The number of questions inserted.
int TypeExamPaper(office::WordSession& word, office::WordFactory& global, const ExamPaper& paper);

}  // namespace tess::question_bank
