#include "question_bank/marks.h"

namespace tess::question_bank {

std::optional<std::vector<Run>> SplitMarks(const QString& marked) {
  std::vector<Run> runs;
  QString plain;
  const auto flush = [&] {
    if (!plain.isEmpty()) runs.push_back({plain, docx::VerticalAlign::Baseline});
    plain.clear();
  };
  for (qsizetype i = 0; i < marked.size(); ++i) {
    const QChar c = marked[i];
    if (c == QLatin1Char('{') || c == QLatin1Char('}')) return std::nullopt;
    const bool opens = i + 1 < marked.size() && marked[i + 1] == QLatin1Char('{');
    // A lone "_" is the blank of a genotype such as A_B_; before a digit it
    // is a lowering without its braces (F_1).
    const bool blank =
        c == QLatin1Char('_') && !opens && !(i + 1 < marked.size() && marked[i + 1].isDigit());
    if ((c != QLatin1Char('^') && c != QLatin1Char('_')) || blank) {
      plain.append(c);
      continue;
    }
    if (!opens) return std::nullopt;
    const qsizetype close = marked.indexOf(QLatin1Char('}'), i + 2);
    if (close < 0 || close == i + 2) return std::nullopt;
    const QString inner = marked.mid(i + 2, close - i - 2);
    for (QChar m : {QLatin1Char('{'), QLatin1Char('^')})
      if (inner.contains(m)) return std::nullopt;
    flush();
    runs.push_back({inner, c == QLatin1Char('^') ? docx::VerticalAlign::Superscript
                                                 : docx::VerticalAlign::Subscript});
    i = close;
  }
  flush();
  return runs;
}

QString PlainText(const QString& marked) {
  QString out;
  for (const Run& r : SplitMarks(marked).value_or(std::vector<Run>{{marked}})) out += r.text;
  return out;
}

}  // namespace tess::question_bank
