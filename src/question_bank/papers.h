#pragma once
// Exam papers: the count boxes' key rule, the checks of the paper settings,
// the random picks of the questions and the texts the paper is typed from.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "question_bank/bank.h"

namespace tess::platform {
class Random;
}

namespace tess::question_bank {

// The key rule of the count boxes: digits, "-", "." and Backspace (8) pass,
// every other code becomes 0.
std::int16_t CountKeyFilter(std::int16_t code);

// The number a text begins with (an optional minus sign, digits, one
// decimal point and more digits); 0 when it begins with none.
double CountValue(const QString& text);

// To the nearest integer, a half to the even neighbour.
int RoundHalfEven(double value);

// What the form's settings say of one kind.
struct KindSetting {
  bool checked = false;
  double count = 0;  // the count box's value
  double size = 0;   // the size label's value
};
using PaperSettings = std::array<KindSetting, kKindCount>;

inline const QString kTooManyQuestions =
    QStringLiteral("抱歉！您设置的试题总数超过50题，请认真检查！");
inline const QString kNoKindTicked = QStringLiteral("抱歉！您未设置试题的题型类别，请认真检查！");
inline const QString kNoCounts = QStringLiteral("抱歉！您未设置试题各题型的试题数，请认真检查！");
inline const QString kMoreThanTheBank =
    QStringLiteral("抱歉！您设置的试题量大于题库试题数，请认真检查！");
inline constexpr int kMaxPaperQuestions = 50;

// The number of questions a paper of these settings holds: each ticked count
// as the picks round it, a negative one as none.
int QuestionsToWrite(const PaperSettings& settings);
// The sum of the ticked counts, as the summary line states it.
double WeightedTotal(const PaperSettings& settings);
int TickedKinds(const PaperSettings& settings);

// The message of the first check the settings fail, in this order: more than
// 50 questions, no kind ticked, every count 0 (ticked or not), a count above
// its kind's size (ticked or not). None when they pass.
std::optional<QString> PaperSettingsFault(const PaperSettings& settings);

// The keys of `count` (rounded) distinct questions of the kind, numbers 1 to
// `size` drawn from `random` without reseeding it, in draw order.
QStringList PickQuestions(QuestionType type, double count, double size, platform::Random& random);

// "一" to "四".
QString ChineseNumeral(int n);
// A number as the platform writes it by default: 8, 4.5, 7.6.
QString NumberText(double value);
// "本卷共四个大题8个小题   满分：100分  时量：60分钟   命题：Tessaline".
QString SummaryLine(const PaperSettings& settings);
// "二、多选题  本题共3个小题".
QString SectionHeading(int section, const QString& kind, int questions);
// "3、".
QString QuestionNumber(int q);
inline const QString kClosingNoteHead = QStringLiteral("【特别说明】  ");
inline const QString kClosingNoteText = QStringLiteral("本试卷由《Tessaline》自动生成   ");
// "2018 - 03 - 13".
QString PaperDate(const QDate& date);

}  // namespace tess::question_bank
