/*
 * Holds the three questions with their control names and keys, the four answer choices, and the
 * mark for a chosen answer.
 */
#include "demos/phage/quiz.h"

namespace tess::phage {
namespace {

QString caption(const char* question, const char* choicesAB, const char* choicesCD) {
  // Lines are joined with a carriage return alone, as QuizQuestion.caption expects; no line feed
  // is added.
  const QChar cr(u'\r');
  return QString::fromUtf8(question) + cr + QString::fromUtf8(choicesAB) + cr +
         QString::fromUtf8(choicesCD);
}

}  // namespace

const std::array<QuizQuestion, 3>& quizQuestions() {
  // Keys B, C and D must appear in answerChoices, since the lists offer only those entries.
  static const std::array<QuizQuestion, 3> questions = {{
      {"Label2", "Image8",
       caption("1.用一个32P标记的噬菌体侵染细菌。若该细菌解体后释放出32个大小、形状一样的噬菌"
               "体，则其中含有32P的噬菌体有：",
               "A.0个            B.2个    ", "C.30个           D.32个 "),
       QStringLiteral("B")},
      {"Label3", "Image9",
       caption("2.科学家通过T2噬菌体侵染细菌的实验证明DNA是遗传物质，实验包括4个步骤：①培养噬菌"
               "体，②35S和32P标记噬菌体，③放射性检测，④离心分离。实验步骤的先后顺序为：",
               "A.①②④③       B.④②①③   ", "C.②①④③       D.②①③④  "),
       QStringLiteral("C")},
      {"Label4", "Image10",
       caption("3.在噬菌体侵染细菌实验中，如果细菌体内的DNA和蛋白质分别含有31P和32S，噬菌体中的"
               "DNA和蛋白质分别含有32p和35s，噬菌体在细菌体内复制了三次，那么从细菌体内释放出子"
               "代噬菌体中含有32p的噬菌体和含有32S的噬菌体分别占子代噬菌体总数的：",
               "A.3／4和0        B.1／4和O    ", "C.3／4和1        D.1／4和1 "),
       QStringLiteral("D")},
  }};
  return questions;
}

const QStringList& answerChoices() {
  static const QStringList choices = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                      QStringLiteral("D")};
  return choices;
}

QuizMark CheckQuizAnswer(const QString& chosen, const QString& key) {
  // The comparison is exact and case-sensitive: "b" or an empty choice gets the wrong mark.
  if (chosen == key) {
    return {true, QStringLiteral("答案正确"), QStringLiteral("系统提示：恭喜您！答对了！")};
  }
  return {false, QStringLiteral("答案错误"), QStringLiteral("系统提示：请再试一试！加油哦！")};
}

}  // namespace tess::phage
