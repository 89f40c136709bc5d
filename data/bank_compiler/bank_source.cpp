/*
 * Parses the bank's plain-text sources into Question records and checks them. FileParser reads one
 * file line by line. A 【key】 line closes the open question and starts the next, and later lines
 * fill the stem, options, answer and explanation in that order. finish runs check on each question
 * before storing it, even one with errors. ParseBank then checks key coverage and order across all
 * files, and only on an error-free result checks runs of repeated 单选题 answers. Each problem is
 * recorded as a "file:line: message" string, and parsing never stops early.
 */
#include "bank_compiler/bank_source.h"

#include <QHash>
#include <QRegularExpression>
#include <map>

namespace tess::bank_compiler {

namespace {

const QString kOptionMark = QStringLiteral("．");
const QString kAnswerMark = QStringLiteral("答案：");
const QString kExplanationMark = QStringLiteral("解析：");
const QString kPictureMark = QStringLiteral("图：");

const QRegularExpression& keyPattern() {
  // Anchored, with no leading zero in the number. The four names must stay the same as in Kinds(),
  // because startQuestion dereferences kindNamed's result without checking it.
  static const QRegularExpression re(
      QStringLiteral("^(单选题|多选题|简答题|实验题)第([1-9][0-9]*)题$"));
  return re;
}

// Key text anywhere, which a question must not hold: the paper and the
// preview take the whole range.
const QRegularExpression& keyInsideText() {
  // Unanchored and allowing leading zeros, so a form like 第01题 inside a text is caught too.
  static const QRegularExpression re(QStringLiteral("(单选题|多选题|简答题|实验题)第[0-9]+题"));
  return re;
}

// Only these two kinds take options and letter answers.
bool isChoice(QuestionKind kind) {
  return kind == QuestionKind::Single || kind == QuestionKind::Multiple;
}

std::optional<QuestionKind> kindNamed(const QString& name) {
  for (const KindInfo& k : Kinds())
    if (k.name == name) return k.kind;
  return std::nullopt;
}

// "A．…" with a capital letter; the letter, or none.
std::optional<QChar> optionLetter(const QString& line) {
  // The second character must be the full-width mark: "B．白色" gives 'B', but "B.白色" gives none and
  // is taken as stem text.
  if (line.size() >= 2 && line[0] >= QLatin1Char('A') && line[0] <= QLatin1Char('Z') &&
      line.mid(1, 1) == kOptionMark)
    return line[0];
  return std::nullopt;
}

class FileParser {
 public:
  FileParser(const SourceFile& file, std::vector<Question>& out, QStringList& errors)
      : file_(file), out_(out), errors_(errors) {}

  void run() {
    // Only '\n' splits lines; a trailing '\r' is removed by trimmed() below.
    const QStringList lines = file_.text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
      // line_ is 1-based and is used both by error() and as a new question's line.
      line_ = i + 1;
      const QString text = lines[i].trimmed();
      // Blank and '#' lines are skipped anywhere, including inside a question.
      if (text.isEmpty() || text.startsWith(QLatin1Char('#'))) continue;
      take(text);
    }
    finish();
  }

 private:
  void error(const QString& message) {
    errors_ << QStringLiteral("%1:%2: %3").arg(file_.name).arg(line_).arg(message);
  }
  void questionError(const QString& message) {
    errors_ << QStringLiteral("%1:%2: %3: %4")
                   .arg(file_.name)
                   .arg(current_->line)
                   .arg(current_->key, message);
  }

  void take(const QString& text) {
    // finish comes first, so the previous question is checked and stored before current_ is
    // replaced.
    if (text.startsWith(QStringLiteral("【")) && text.endsWith(QStringLiteral("】"))) {
      finish();
      startQuestion(text.mid(1, text.size() - 2));
      return;
    }
    if (!current_) {
      // After a rejected key, skipping_ swallows its lines, so each bad key gives one error.
      if (!skipping_) error(QStringLiteral("text before the first question key"));
      return;
    }
    // The answer and explanation marks are tested before the answerSeen_ guard, so a repeat is
    // reported as a second answer rather than as text after the answer.
    if (text.startsWith(kAnswerMark)) {
      if (answerSeen_) return questionError(QStringLiteral("a second answer"));
      answerSeen_ = true;
      current_->answer = text.mid(kAnswerMark.size()).trimmed();
      return;
    }
    if (text.startsWith(kExplanationMark)) {
      if (explanationSeen_) return questionError(QStringLiteral("a second explanation"));
      if (!answerSeen_)
        return questionError(QStringLiteral("the explanation stands before the answer"));
      explanationSeen_ = true;
      current_->explanation = text.mid(kExplanationMark.size()).trimmed();
      return;
    }
    // Once the answer is seen, any further line is an error, option lines included.
    if (answerSeen_) return questionError(QStringLiteral("text after the answer: ") + text);
    // text.mid(2) drops the letter and its mark.
    if (const auto letter = optionLetter(text)) return takeOption(*letter, text.mid(2).trimmed());
    // This check comes before the picture branch, so pictures after the options are rejected too.
    if (!current_->options.isEmpty())
      return questionError(QStringLiteral("stem text after the options: ") + text);
    if (text.startsWith(kPictureMark)) {
      const QString name = text.mid(kPictureMark.size()).trimmed();
      static const QRegularExpression namePattern(QStringLiteral("^[a-z0-9_]+$"));
      if (!namePattern.match(name).hasMatch())
        return questionError(QStringLiteral("bad picture name \"%1\"").arg(name));
      // A picture may not come first, because the bookmark range must begin with stem letters.
      if (current_->stem.empty())
        return questionError(QStringLiteral("a picture before the first stem text"));
      current_->stem.push_back({Block::Type::Picture, name});
      return;
    }
    current_->stem.push_back({Block::Type::Text, text});
  }

  void takeOption(QChar letter, const QString& text) {
    if (!isChoice(current_->kind))
      return questionError(QStringLiteral("a %1 has no options").arg(InfoOf(current_->kind).name));
    // The expected letter is the next one in sequence: with two options stored it is 'C'. A wrong
    // letter is not stored, so after A and C, a following D is also reported, because B is still
    // expected.
    const QChar expected(char16_t(u'A' + current_->options.size()));
    if (letter != expected)
      return questionError(
          QStringLiteral("option %1 stands where option %2 belongs").arg(letter).arg(expected));
    if (text.isEmpty()) return questionError(QStringLiteral("option %1 is empty").arg(letter));
    current_->options << text;
  }

  void startQuestion(const QString& key) {
    const auto m = keyPattern().match(key);
    if (!m.hasMatch()) {
      error(QStringLiteral("【%1】 is no question key").arg(key));
      skipping_ = true;  // its lines belong to no question
      return;
    }
    skipping_ = false;
    current_.emplace();
    current_->key = key;
    // Cannot fail for a matched key, because keyPattern only accepts the four kind names.
    current_->kind = *kindNamed(m.captured(1));
    current_->number = m.captured(2).toInt();
    current_->file = file_.name;
    // The key line's number is the one every questionError for this question cites.
    current_->line = line_;
    // Reset for each question, so the answer and explanation rules apply per question.
    answerSeen_ = explanationSeen_ = false;
  }

  void finish() {
    // At the end of a file with no question open, nothing happens.
    if (!current_) return;
    check();
    // Questions with errors are still stored, so checkKeys counts them and does not also report
    // them as missing.
    out_.push_back(std::move(*current_));
    current_.reset();
  }

  void check() {
    Question& q = *current_;
    if (q.stem.empty()) questionError(QStringLiteral("no stem"));
    // A 单选题 needs exactly four options, and a 多选题 needs four or five.
    if (q.kind == QuestionKind::Single && q.options.size() != 4)
      questionError(
          QStringLiteral("a 单选题 needs options A to D, it has %1").arg(q.options.size()));
    if (q.kind == QuestionKind::Multiple && (q.options.size() < 4 || q.options.size() > 5))
      questionError(
          QStringLiteral("a 多选题 needs four or five options, it has %1").arg(q.options.size()));
    // The answer letters are checked only when an answer exists and the kind has options.
    if (q.answer.isEmpty())
      questionError(QStringLiteral("no answer"));
    else if (isChoice(q.kind))
      checkLetters(q);
    if (q.explanation.isEmpty()) questionError(QStringLiteral("no explanation"));

    // The answer and explanation go first, which the two removeFirst calls below rely on.
    QStringList texts{q.answer, q.explanation};
    for (const Block& b : q.stem)
      if (b.type == Block::Type::Text) texts << b.text;
    texts << q.options;
    for (const QString& t : texts)
      if (!question_bank::SplitMarks(t))
        questionError(QStringLiteral("malformed ^{…} or _{…} in \"%1\"").arg(t));
    // On a paper the next number is typed in the look the question ends with.
    const QString* last = !q.options.isEmpty() ? &q.options.back()
                          : !q.stem.empty() && q.stem.back().type == Block::Type::Text
                              ? &q.stem.back().text
                              : nullptr;
    if (last) {
      // A malformed last text was already reported above; here it gives no runs and is skipped.
      const auto runs = question_bank::SplitMarks(*last);
      if (runs && !runs->empty() && runs->back().vertical != docx::VerticalAlign::Baseline)
        questionError(QStringLiteral(
            "ends in raised or lowered letters, which the next number on a paper would take"));
    }
    texts.removeFirst();  // the answer section may name keys; the question may not
    texts.removeFirst();
    for (const QString& t : texts)
      if (keyInsideText().match(t).hasMatch())
        questionError(QStringLiteral("a question key inside the question: ") + t);
  }

  void checkLetters(const Question& q) {
    const QString& a = q.answer;
    for (qsizetype i = 0; i < a.size(); ++i) {
      // For example, "AC" with four options gives indexes 0 and 2 and passes. "CA" or "AA" fail
      // the rising rule, and a lowercase letter falls out of range. The first fault returns, so
      // the count checks below are skipped.
      const int index = a[i].unicode() - 'A';
      if (index < 0 || index >= q.options.size())
        return questionError(QStringLiteral("answer %1 names no option").arg(a));
      if (i > 0 && a[i] <= a[i - 1])
        return questionError(QStringLiteral("answer %1: the letters must rise, each once").arg(a));
    }
    if (q.kind == QuestionKind::Single && a.size() != 1)
      questionError(QStringLiteral("a 单选题 has one answer letter, not %1").arg(a));
    if (q.kind == QuestionKind::Multiple && a.size() < 2)
      questionError(QStringLiteral("a 多选题 has two or more answer letters, not %1").arg(a));
  }

  const SourceFile& file_;
  std::vector<Question>& out_;
  QStringList& errors_;
  // Empty before the first key and between finish and the next startQuestion.
  std::optional<Question> current_;
  int line_ = 0;
  bool answerSeen_ = false;
  bool explanationSeen_ = false;
  bool skipping_ = false;
};

// Every key once and in order, each kind full.
void checkKeys(const std::vector<Question>& questions, QStringList& errors) {
  // The stored pointers point into questions, which is not changed during the check.
  QHash<QString, const Question*> seen;
  std::map<QuestionKind, int> counts;
  for (const Question& q : questions) {
    const QString where = QStringLiteral("%1:%2: %3: ").arg(q.file).arg(q.line).arg(q.key);
    if (const Question* first = seen.value(q.key)) {
      errors
          << where +
                 QStringLiteral("a second time (first at %1:%2)").arg(first->file).arg(first->line);
      // A duplicate is not counted, so counts holds distinct keys only.
      continue;
    }
    seen.insert(q.key, &q);
    const int size = InfoOf(q.kind).bankSize;
    // An out-of-range number is still counted. For example, a 单选题第94题 beside all 93 valid ones
    // also gives a count error of 94.
    if (q.number > size)
      errors << where +
                    QStringLiteral("the bank has %1 %2 only").arg(size).arg(InfoOf(q.kind).name);
    ++counts[q.kind];
  }
  for (const KindInfo& k : Kinds()) {
    for (int n = 1; n <= k.bankSize; ++n)
      if (!seen.contains(QuestionKeyOf(k.kind, n)))
        errors << QuestionKeyOf(k.kind, n) + QStringLiteral(": missing");
    if (counts[k.kind] != k.bankSize)
      errors << QStringLiteral("%1: %2 questions, the bank needs %3")
                    .arg(k.name)
                    .arg(counts[k.kind])
                    .arg(k.bankSize);
  }
  // With no errors, every kind holds exactly its bankSize distinct keys, 152 in all, so
  // questions[i] below stays in range.
  if (!errors.isEmpty()) return;
  int i = 0;
  // Questions must come in Kinds() order and then by number, and only the first misplaced key is
  // reported.
  for (const KindInfo& k : Kinds()) {
    for (int n = 1; n <= k.bankSize; ++n, ++i) {
      const Question& q = questions[i];
      if (q.key != QuestionKeyOf(k.kind, n)) {
        errors << QStringLiteral("%1:%2: %3: stands where %4 belongs")
                      .arg(q.file)
                      .arg(q.line)
                      .arg(q.key, QuestionKeyOf(k.kind, n));
        return;
      }
    }
  }
}

// A student who meets the same letter again and again starts guessing it:
// no more than three 单选题 in key order share their answer letter.
void checkAnswerRuns(const std::vector<Question>& questions, QStringList& errors) {
  constexpr qsizetype kLongestRun = 3;
  std::vector<const Question*> singles;
  for (const Question& q : questions)
    if (q.kind == QuestionKind::Single) singles.push_back(&q);
  // For example, answers A, A, A, A, B form a run of four from the first question, giving one
  // error, and then first jumps to the B.
  for (size_t first = 0; first < singles.size();) {
    size_t end = first + 1;
    while (end < singles.size() && singles[end]->answer == singles[first]->answer) ++end;
    const qsizetype run = static_cast<qsizetype>(end - first);
    if (run > kLongestRun)
      errors << QStringLiteral(
                    "%1:%2: %3 to %4: answer %5 %6 times in a row, at most %7 may share a letter")
                    .arg(singles[first]->file)
                    .arg(singles[first]->line)
                    .arg(singles[first]->key, singles[end - 1]->key, singles[first]->answer)
                    .arg(run)
                    .arg(kLongestRun);
    first = end;
  }
}

}  // namespace

// The order must match the QuestionKind values, because InfoOf indexes by them. The sizes sum to
// 152.
const std::array<KindInfo, 4>& Kinds() {
  static const std::array<KindInfo, 4> kinds{{
      {QuestionKind::Single, QStringLiteral("单选题"), 93},
      {QuestionKind::Multiple, QStringLiteral("多选题"), 20},
      {QuestionKind::Short, QStringLiteral("简答题"), 24},
      {QuestionKind::Experiment, QStringLiteral("实验题"), 15},
  }};
  return kinds;
}

const KindInfo& InfoOf(QuestionKind kind) { return Kinds()[static_cast<int>(kind)]; }

// For example, QuestionKeyOf(QuestionKind::Multiple, 7) gives "多选题第7题", the form keyPattern
// accepts.
QString QuestionKeyOf(QuestionKind kind, int number) {
  return InfoOf(kind).name + QStringLiteral("第") + QString::number(number) + QStringLiteral("题");
}

ParseResult ParseBank(const std::vector<SourceFile>& files) {
  ParseResult result;
  // A new FileParser per file means no question spans two files, and the questions of all files
  // collect in file order.
  for (const SourceFile& f : files) FileParser(f, result.questions, result.errors).run();
  checkKeys(result.questions, result.errors);
  // Only a bank of complete questions in key order has an answer sequence.
  if (result.ok()) checkAnswerRuns(result.questions, result.errors);
  return result;
}

}  // namespace tess::bank_compiler
