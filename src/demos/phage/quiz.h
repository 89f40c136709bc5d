#pragma once
// The three questions on the phage experiment beside the animation.

#include <QString>
#include <QStringList>
#include <array>

namespace tess::phage {

struct QuizQuestion {
  const char* label;   // the caption's control name
  const char* button;  // its 批改答案 button
  QString caption;     // question line, choices A and B, choices C and D; CR between lines
  QString key;
};

// Questions 1 to 3, top to bottom.
const std::array<QuizQuestion, 3>& quizQuestions();

// The entries of every answer list, in order.
const QStringList& answerChoices();

struct QuizMark {
  bool right;
  QString title;
  QString text;
};

// Marks the answer list's text against the key, exactly; nothing chosen is wrong.
QuizMark CheckQuizAnswer(const QString& chosen, const QString& key);

}  // namespace tess::phage
