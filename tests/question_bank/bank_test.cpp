/*
 * Checks three small helpers of the question bank. One is how question keys are spelled and
 * ordered in the full list. One is how far the preview picture moves for a scroll value. One is
 * which key codes the count boxes let through.
 */
#include <gtest/gtest.h>

#include "question_bank/bank.h"
#include "question_bank/papers.h"

namespace tess::question_bank {
namespace {

TEST(QuestionKeys, NameKindAndNumberWithoutLeadingZeros) {
  EXPECT_EQ(QuestionKey(QuestionType::SingleChoice, 5), QStringLiteral("单选题第5题"));
  EXPECT_EQ(QuestionKey(QuestionType::Experiment, 15), QStringLiteral("实验题第15题"));
  QStringList all = questionList(std::nullopt).keys;
  ASSERT_EQ(all.size(), kBankTotal);
  // Numbers sort as numbers rather than as text, so the tenth key sits right after the ninth
  // instead of after the first.
  EXPECT_EQ(all.indexOf(QStringLiteral("单选题第10题")),
            all.indexOf(QStringLiteral("单选题第9题")) + 1);
  EXPECT_EQ(all.removeDuplicates(), 0);
}

struct ScrollCase {
  double pictureHeight;
  int value;
  float top;
};

TEST(PreviewScroll, MovesThePictureByHundredthsOfWhatItOverhangs) {
  // previewTop(4065, h, v) matches -(h - 4065) * v / 100. A 10000-high picture overhangs by 5935,
  // so value 50 gives -2967.5. A 2065-high one is 2000 short, so value 100 gives +2000. An exact
  // fit never moves.
  const ScrollCase cases[] = {
      {10000, 0, 0},     {10000, 1, -59.35f}, {10000, 50, -2967.5f}, {10000, 100, -5935},
      {2065, 100, 2000}, {2065, 0, 0},        {4065, 100, 0},
  };
  for (const ScrollCase& c : cases) {
    EXPECT_EQ(previewTop(4065, c.pictureHeight, c.value), c.top)
        << c.pictureHeight << " at " << c.value;
  }
}

TEST(CountKeyFilter, PassesDigitsMinusPointAndBackspaceOnly) {
  for (char16_t passes : u"0123456789-.\b") {
    // A string literal's array ends with its zero terminator, which the range loop would also
    // visit.
    if (passes == 0) continue;
    EXPECT_EQ(CountKeyFilter(std::int16_t(passes)), std::int16_t(passes)) << int(passes);
  }
  for (char16_t dropped : u"a+ ,/:\r\x16\x7f\xff0c\x4e00") {
    if (dropped == 0) continue;
    // A refused key comes back as 0. The list covers letters, plus, space, punctuation, control
    // codes and code points beyond ASCII.
    EXPECT_EQ(CountKeyFilter(std::int16_t(dropped)), 0) << int(dropped);
  }
}

}  // namespace
}  // namespace tess::question_bank
