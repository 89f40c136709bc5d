#include "question_bank/word_steps.h"

#include "office/word_session.h"

namespace tess::question_bank {

namespace {

using docx::Alignment;

void setFont(office::WordSession& word, float points, const QString& name) {
  word.Selection().Font().setSize(points);
  word.Selection().Font().setName(name);
}

const QString kHei = QStringLiteral("黑体");
const QString kSong = QStringLiteral("宋体");

}  // namespace

bool InsertQuestion(office::WordSession& word, office::WordFactory& global, const QString& bankPath,
                    const QString& key) {
  const bool inserted = word.Selection().InsertFile(bankPath, key, false, false, false);
  word.ActiveDocument().Bookmarks().Item(key).Delete();
  word.Selection().MoveRight(office::word::Unit::Character, 1);
  global.GlobalActiveDocument().UndoClear();
  return inserted;
}

int TypeExamPaper(office::WordSession& word, office::WordFactory& global, const ExamPaper& paper) {
  office::word::Selection sel = word.Selection();
  sel.ParagraphFormat().setAlignment(Alignment::Center);
  setFont(word, 20, kHei);
  sel.TypeText(paper.title);
  sel.TypeParagraph();
  sel.TypeParagraph();

  setFont(word, 10.5f, kSong);
  sel.TypeText(SummaryLine(paper.settings));
  sel.TypeParagraph();
  sel.TypeParagraph();
  sel.ParagraphFormat().setAlignment(Alignment::Left);

  int section = 0;
  int q = 0;
  int inserted = 0;
  for (int k = 0; k < kKindCount; ++k) {
    if (!paper.settings[k].checked) continue;
    setFont(word, 12, kHei);
    sel.TypeText(SectionHeading(++section, paper.names[k], static_cast<int>(paper.keys[k].size())));
    sel.TypeParagraph();
    setFont(word, 10.5f, kSong);
    sel.ParagraphFormat().setAlignment(Alignment::Left);
    sel.TypeParagraph();
    // The numbers after the first take the look the question before left.
    for (const QString& key : paper.keys[k]) {
      sel.TypeText(QuestionNumber(++q));
      inserted += InsertQuestion(word, global, paper.bankPath, key) ? 1 : 0;
      sel.TypeParagraph();
      sel.TypeParagraph();
    }
  }

  sel.ParagraphFormat().setAlignment(Alignment::Center);
  setFont(word, 12, kHei);
  sel.TypeText(kClosingNoteHead);
  setFont(word, 10.5f, kSong);
  sel.TypeText(kClosingNoteText + PaperDate(paper.date));
  sel.TypeParagraph();
  sel.HomeKey(office::word::Unit::Story);
  return inserted;
}

}  // namespace tess::question_bank
