#pragma once
// The question bank's tables: the four question kinds, the keys that name
// the questions (and their bookmarks in the bank document), the lists of the
// kind filters and the preview's scroll rule.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace tess::question_bank {

// In the order used everywhere: the full list, the draws, the paper's sections.
enum class QuestionType { SingleChoice, MultipleChoice, ShortAnswer, Experiment };

inline constexpr int kKindCount = 4;
inline constexpr std::array<QuestionType, kKindCount> kQuestionTypes = {
    QuestionType::SingleChoice, QuestionType::MultipleChoice, QuestionType::ShortAnswer,
    QuestionType::Experiment};

// 单选题, 多选题, 简答题, 实验题.
QString kindName(QuestionType type);
// The number of questions of the kind in the bank: 93, 20, 24, 15.
int bankSize(QuestionType type);
inline constexpr int kBankTotal = 152;

// The bank document beside the program, a .docx despite its name.
inline const QString kBankFileName = QStringLiteral("musir.dll");

// The kind, "第", the number in decimal and "题": 单选题第5题.
QString QuestionKey(QuestionType type, int number);

// What the list shows for a kind filter (none: all kinds), with the captions
// of the list's heading and of its count line.
struct QuestionList {
  QStringList keys;
  QString heading;  // Label1
  QString count;    // Label3
};
QuestionList questionList(std::optional<QuestionType> type);

// The top of the preview picture in its box for the scroll bar's value
// (0 to 100), in twips: value 0 puts the picture's top at the box's top,
// value 100 its bottom at the box's bottom.
float previewTop(double boxHeight, double pictureHeight, int value);

}  // namespace tess::question_bank
