/*
 * Checks that CheckQuizAnswer marks right only an exact match with the key, and gives its title
 * and text for each outcome.
 */
#include "demos/phage/quiz.h"

#include <gtest/gtest.h>

namespace tess::phage {
namespace {

TEST(CheckQuizAnswer, OnlyTheKeyItselfIsRight) {
  const QuizMark right{true, QStringLiteral("答案正确"),
                       QStringLiteral("系统提示：恭喜您！答对了！")};
  const QuizMark wrong{false, QStringLiteral("答案错误"),
                       QStringLiteral("系统提示：请再试一试！加油哦！")};
  const auto same = [](const QuizMark& a, const QuizMark& b) {
    return a.right == b.right && a.title == b.title && a.text == b.text;
  };
  EXPECT_TRUE(same(CheckQuizAnswer(QStringLiteral("B"), QStringLiteral("B")), right));
  // An empty choice, other letters, a lower-case letter and a trailing space all count as wrong,
  // so the comparison is exact.
  for (const char* chosen : {"", "A", "C", "D", "b", "B "}) {
    EXPECT_TRUE(same(CheckQuizAnswer(QString::fromLatin1(chosen), QStringLiteral("B")), wrong))
        << '"' << chosen << '"';
  }
}

}  // namespace
}  // namespace tess::phage
