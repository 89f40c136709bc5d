#include "question_bank/papers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/random.h"

namespace tess::question_bank {

std::int16_t CountKeyFilter(std::int16_t code) {
  if (code == 8 || code == 45 || code == 46 || (code >= 48 && code <= 57)) return code;
  return 0;
}

double CountValue(const QString& text) {
  qsizetype i = 0;
  QString number;
  if (i < text.size() && text[i] == QLatin1Char('-')) number += text[i++];
  QString whole, fraction;
  while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) whole += text[i++];
  if (i < text.size() && text[i] == QLatin1Char('.')) {
    ++i;
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) fraction += text[i++];
  }
  if (whole.isEmpty() && fraction.isEmpty()) return 0;
  number += (whole.isEmpty() ? QStringLiteral("0") : whole) + QLatin1Char('.') +
            (fraction.isEmpty() ? QStringLiteral("0") : fraction);
  return number.toDouble();
}

int RoundHalfEven(double value) {
  double whole = std::floor(value);
  const double rest = value - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  return static_cast<int>(whole);
}

int QuestionsToWrite(const PaperSettings& settings) {
  int n = 0;
  for (const KindSetting& k : settings)
    if (k.checked) n += std::max(0, RoundHalfEven(k.count));
  return n;
}

double WeightedTotal(const PaperSettings& settings) {
  double total = 0;
  for (const KindSetting& k : settings)
    if (k.checked) total += k.count;
  return total;
}

int TickedKinds(const PaperSettings& settings) {
  return static_cast<int>(std::count_if(settings.begin(), settings.end(),
                                        [](const KindSetting& k) { return k.checked; }));
}

std::optional<QString> PaperSettingsFault(const PaperSettings& settings) {
  // The questions that will be written, not the sum of the counts: a
  // negative or fractional count must not make room for more than 50.
  if (QuestionsToWrite(settings) > kMaxPaperQuestions) return kTooManyQuestions;
  if (TickedKinds(settings) == 0) return kNoKindTicked;
  if (std::all_of(settings.begin(), settings.end(),
                  [](const KindSetting& k) { return k.count == 0; }))
    return kNoCounts;
  if (std::any_of(settings.begin(), settings.end(),
                  [](const KindSetting& k) { return k.count > k.size; }))
    return kMoreThanTheBank;
  return std::nullopt;
}

QStringList PickQuestions(QuestionType type, double count, double size, platform::Random& random) {
  const int n = static_cast<int>(size);
  // The checks keep the count within the kind's size; the bound keeps the
  // drawing finite whatever the caller passes.
  const int m = std::min(RoundHalfEven(count), n);
  QStringList keys;
  if (m <= 0) return keys;
  std::vector<bool> drawn(n + 1, false);
  for (int j = 0; j < m; ++j) {
    int r = random.oneToN(n);
    while (drawn[r]) r = random.oneToN(n);
    drawn[r] = true;
    keys << QuestionKey(type, r);
  }
  return keys;
}

QString ChineseNumeral(int n) {
  static const QString numerals = QStringLiteral("一二三四");
  return n >= 1 && n <= numerals.size() ? numerals.mid(n - 1, 1) : QString::number(n);
}

QString NumberText(double value) {
  if (value == 0) return QStringLiteral("0");  // -0 too
  return QString::number(value, 'g', 15);
}

QString SummaryLine(const PaperSettings& settings) {
  return QStringLiteral("本卷共") + ChineseNumeral(TickedKinds(settings)) +
         QStringLiteral("个大题") + NumberText(WeightedTotal(settings)) +
         QStringLiteral("个小题   满分：100分  时量：60分钟   命题：Tessaline");
}

QString SectionHeading(int section, const QString& kind, int questions) {
  return ChineseNumeral(section) + QStringLiteral("、") + kind + QStringLiteral("  本题共") +
         QString::number(questions) + QStringLiteral("个小题");
}

QString QuestionNumber(int q) { return QString::number(q) + QStringLiteral("、"); }

QString PaperDate(const QDate& date) { return date.toString(QStringLiteral("yyyy - MM - dd")); }

}  // namespace tess::question_bank
