#include "question_bank/papers.h"

#include <gtest/gtest.h>

#include <set>

#include "fakes.h"
#include "platform/random.h"

namespace tess::question_bank {
namespace {

TEST(CountValue, IsTheNumberTheTextBeginsWith) {
  const std::pair<const char*, double> cases[] = {
      {"4", 4},  {"12", 12},     {".5", 0.5}, {"-3", -3}, {"1.", 1},     {"", 0},
      {"-", 0},  {".", 0},       {"-.", 0},   {"5-", 5},  {"-.5", -0.5}, {"a1", 0},
      {"3a", 3}, {"1.5.2", 1.5}, {"--1", 0},  {"-0", 0},
  };
  for (const auto& [text, value] : cases)
    EXPECT_EQ(CountValue(QString::fromUtf8(text)), value) << '"' << text << '"';
}

TEST(RoundHalfEven, TakesAHalfToTheEvenNeighbour) {
  const std::pair<double, int> cases[] = {{0.5, 0},  {1.5, 2},   {2.5, 2}, {0.6, 1}, {0.4, 0},
                                          {-0.5, 0}, {-1.5, -2}, {-3, -3}, {20, 20}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

struct SettingsCase {
  const char* name;
  std::array<const char*, kKindCount> counts;
  std::array<bool, kKindCount> ticked;
  const QString* fault;  // nullptr: the settings pass
};

void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

struct PaperSettingsChecks : ::testing::TestWithParam<SettingsCase> {};

TEST_P(PaperSettingsChecks, ReportTheFirstFaultInOrder) {
  const SettingsCase& c = GetParam();
  PaperSettings settings;
  for (int k = 0; k < kKindCount; ++k) {
    settings[k] = {c.ticked[k], CountValue(QString::fromUtf8(c.counts[k])),
                   double(bankSize(kQuestionTypes[k]))};
  }
  const std::optional<QString> fault = PaperSettingsFault(settings);
  if (c.fault) {
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->toStdString(), c.fault->toStdString());
  } else {
    EXPECT_FALSE(fault) << fault.value_or(QString()).toStdString();
  }
}

constexpr std::array<bool, 4> kAll{true, true, true, true};
constexpr std::array<bool, 4> kNone{false, false, false, false};

const SettingsCase kSettingsCases[] = {
    {"DesignSettings", {"4", "2", "1", "1"}, kAll, nullptr},
    {"FiftyPasses", {"30", "20", "0", "0"}, kAll, nullptr},
    {"FiftyOneFails", {"30", "20", "1", "0"}, kAll, &kTooManyQuestions},
    {"UntickedCountsDoNotAddUp", {"30", "20", "24", "15"}, {true, true, false, false}, nullptr},
    {"NothingTicked", {"4", "2", "1", "1"}, kNone, &kNoKindTicked},
    {"AllCountsZero", {"0", "0", "", "-"}, kAll, &kNoCounts},
    {"OnlyAnUntickedCount", {"0", "0", "0", "3"}, {true, false, false, false}, nullptr},
    {"UntickedExperimentSixteen",
     {"4", "2", "1", "16"},
     {true, true, true, false},
     &kMoreThanTheBank},
    {"UntickedExperimentFifteen", {"4", "2", "1", "15"}, {true, true, true, false}, nullptr},
    {"AllTwentyMultipleChoice", {"0", "20", "0", "0"}, {false, true, false, false}, nullptr},
    {"UntickedSingleChoiceNinetyThree",
     {"93", "2", "0", "0"},
     {false, true, false, false},
     nullptr},
    {"UntickedSingleChoiceNinetyFour",
     {"94", "2", "0", "0"},
     {false, true, false, false},
     &kMoreThanTheBank},
    {"HalfAndMinusThreePass", {".5", "-3", "1", "1"}, kAll, nullptr},
    {"AHalfAloneIsACount", {".5", "0", "0", "0"}, kAll, nullptr},
    // A negative count writes no question and makes no room for others.
    {"MinusNineMakesNoRoom", {"-9", "20", "24", "15"}, kAll, &kTooManyQuestions},
    // Fractions are written as their rounding: 48 + 1 + 1 + 1.
    {"FractionsRoundUpPastFifty", {"48", ".6", ".6", ".6"}, kAll, &kTooManyQuestions},
    {"FractionsRoundingDownStayWithin", {"48", ".5", ".5", ".5"}, kAll, nullptr},
    {"TooManyIsTestedFirst", {"99", "0", "0", "0"}, kAll, &kTooManyQuestions},
    {"AboveTheBankIsTestedLast",
     {"99", "0", "0", "0"},
     {false, true, false, false},
     &kMoreThanTheBank},
};

INSTANTIATE_TEST_SUITE_P(, PaperSettingsChecks, ::testing::ValuesIn(kSettingsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PickQuestions, DrawsDistinctNumbersOfTheKindInDrawOrder) {
  testing::FixedClock clock;
  platform::Random random(clock);
  const QStringList all = PickQuestions(QuestionType::MultipleChoice, 20, 20, random);
  ASSERT_EQ(all.size(), 20);
  std::set<QString> distinct(all.begin(), all.end());
  EXPECT_EQ(distinct.size(), 20u);
  for (int n = 1; n <= 20; ++n)
    EXPECT_TRUE(distinct.count(QuestionKey(QuestionType::MultipleChoice, n))) << n;
  EXPECT_NE(all, questionList(QuestionType::MultipleChoice).keys) << "in random order";
  EXPECT_EQ(PickQuestions(QuestionType::SingleChoice, 93, 93, random).size(), 93);
  for (double count : {0.5, -3.0, 0.0}) {
    EXPECT_TRUE(PickQuestions(QuestionType::Experiment, count, 15, random).isEmpty()) << count;
  }
  EXPECT_EQ(PickQuestions(QuestionType::Experiment, 1.5, 15, random).size(), 2);
  EXPECT_EQ(PickQuestions(QuestionType::Experiment, 16, 15, random).size(), 15)
      << "never more than the kind has";
}

TEST(PickQuestions, TakeTheDrawsOfTheGeneratorAsItStandsAndNeverReseedIt) {
  testing::FixedClock clock;
  platform::Random first(clock);
  platform::Random second(clock);
  const QStringList a = PickQuestions(QuestionType::SingleChoice, 4, 93, first);
  EXPECT_EQ(PickQuestions(QuestionType::SingleChoice, 4, 93, second), a)
      << "a run that reseeded nothing repeats";
  EXPECT_NE(PickQuestions(QuestionType::SingleChoice, 4, 93, first), a)
      << "the next paper draws on";
  // Each pick is the next draw that is new: with nothing reseeded the draws
  // can be followed one by one.
  platform::Random mirror(clock);
  platform::Random picker(clock);
  QStringList expected;
  std::set<int> seen;
  while (expected.size() < 10) {
    const int r = mirror.oneToN(24);
    if (seen.insert(r).second) expected << QuestionKey(QuestionType::ShortAnswer, r);
  }
  EXPECT_EQ(PickQuestions(QuestionType::ShortAnswer, 10, 24, picker), expected);
  EXPECT_EQ(picker.next(), mirror.next());
}

TEST(PaperTexts, SummaryHeadingsAndDate) {
  const auto settings = [](std::array<bool, 4> ticked, std::array<double, 4> counts) {
    PaperSettings s;
    for (int k = 0; k < kKindCount; ++k) s[k] = {ticked[k], counts[k], 93};
    return s;
  };
  const QString tail = QStringLiteral("个小题   满分：100分  时量：60分钟   命题：Tessaline");
  EXPECT_EQ(SummaryLine(settings(kAll, {4, 2, 1, 1})), QStringLiteral("本卷共四个大题8") + tail);
  EXPECT_EQ(SummaryLine(settings({false, true, false, true}, {9, 3, 9, 2})),
            QStringLiteral("本卷共二个大题5") + tail);
  EXPECT_EQ(SummaryLine(settings({false, false, true, false}, {0, 0, 4.5, 0})),
            QStringLiteral("本卷共一个大题4.5") + tail);
  EXPECT_EQ(SummaryLine(settings(kAll, {4, 2, 1, 0.6})),
            QStringLiteral("本卷共四个大题7.6") + tail);
  EXPECT_EQ(SummaryLine(settings(kAll, {48, 0.6, 0.6, 0.6})),
            QStringLiteral("本卷共四个大题49.8") + tail);
  EXPECT_EQ(SummaryLine(settings({true, true, true, false}, {0.5, -3, 1, 5})),
            QStringLiteral("本卷共三个大题-1.5") + tail);
  EXPECT_EQ(NumberText(-0.0), QStringLiteral("0"));
  EXPECT_EQ(SectionHeading(1, QStringLiteral("单选题"), 4),
            QStringLiteral("一、单选题  本题共4个小题"));
  EXPECT_EQ(SectionHeading(4, QStringLiteral("实验题"), 0),
            QStringLiteral("四、实验题  本题共0个小题"));
  EXPECT_EQ(QuestionNumber(12), QStringLiteral("12、"));
  EXPECT_EQ(PaperDate(QDate(2018, 3, 13)), QStringLiteral("2018 - 03 - 13"));
}

}  // namespace
}  // namespace tess::question_bank
