// The bank's source format: a whole well-formed bank passes, every kind of
// fault is refused with a message naming its question, and the composed
// document puts each question's range where a paper can stand a number in
// front of it.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "bank_compiler/bank_document.h"
#include "bank_compiler/bank_source.h"
#include "print_qt.h"

namespace tess::bank_compiler {
namespace {

// A complete bank of plain questions, one file per kind.
std::vector<SourceFile> wellFormedBank() {
  // Builds one file per kind, each a "# name" line followed by keys 1 to bankSize in order. Every
  // key therefore appears exactly once, where the parser expects it.
  std::vector<SourceFile> files;
  for (const KindInfo& k : Kinds()) {
    QString text = QStringLiteral("# ") + k.name + QLatin1Char('\n');
    for (int n = 1; n <= k.bankSize; ++n) {
      text += QStringLiteral("\n【%1】\n题干%2（　　）\n").arg(QuestionKeyOf(k.kind, n)).arg(n);
      // Since n % 4 == 2 picks A at 2, 6, 10, …, the Cs run 3–5, 7–9 and so on. Changing one A to
      // C joins two runs into seven, which the run-length fault cases rely on.
      if (k.kind == QuestionKind::Single)
        // C, with an A every fourth question so that no more than three run.
        text += QStringLiteral("A．甲\nB．乙\nC．丙\nD．丁\n答案：%1\n")
                    .arg(n % 4 == 2 ? QStringLiteral("A") : QStringLiteral("C"));
      else if (k.kind == QuestionKind::Multiple)
        text += QStringLiteral("A．甲\nB．乙\nC．丙\nD．丁\nE．戊\n答案：BD\n");
      else
        text += QStringLiteral("答案：作答%1\n").arg(n);
      // Every kind ends its block with this explanation line, which the NoExplanation case deletes
      // whole.
      text += QStringLiteral("解析：因为%1。\n").arg(n);
    }
    // Files are named after their kind and stay in `Kinds()` order: single, multiple, short,
    // experiment. The faults index f[1] and f[2] and expect "简答题.txt" by this order.
    files.push_back({k.name + QStringLiteral(".txt"), text});
  }
  return files;
}

// The file of a kind and the span of one question's block in it.
struct BlockAt {
  // Points into the `SourceFile`'s own text, so edits through it change the bank in place; it is
  // null when no file holds the key.
  QString* text;
  qsizetype start;
  // One past the newline before the next line-starting 【, so the block takes its trailing blank
  // line. For a file's last block this is one past the text's end.
  qsizetype end;
};

// Finds the first file holding the bracketed key. The block runs from that 【 up to the next key's
// 【, so removing it leaves the next key directly behind the previous block.
BlockAt blockOf(std::vector<SourceFile>& files, const QString& key) {
  for (SourceFile& f : files) {
    const qsizetype start = f.text.indexOf(QStringLiteral("【") + key + QStringLiteral("】"));
    if (start < 0) continue;
    qsizetype end = f.text.indexOf(QStringLiteral("\n【"), start);
    if (end < 0) end = f.text.size();
    return {&f.text, start, end + 1};
  }
  ADD_FAILURE() << "no block " << key.toStdString();
  return {nullptr, 0, 0};
}

// Replaces the first `from` inside the question's block.
void editQuestion(std::vector<SourceFile>& files, const QString& key, const QString& from,
                  const QString& to) {
  const BlockAt b = blockOf(files, key);
  // The search starts at the block. The assert then confirms the hit also ends up before the
  // block's end, so an edit for question 7 never lands in question 8.
  const qsizetype at = b.text->indexOf(from, b.start);
  ASSERT_TRUE(at >= 0 && at < b.end) << key.toStdString() << " lacks " << from.toStdString();
  b.text->replace(at, from.size(), to);
}

// Removes the key line, body and following blank line together, leaving the rest of the file well
// formed.
void removeQuestion(std::vector<SourceFile>& files, const QString& key) {
  const BlockAt b = blockOf(files, key);
  b.text->remove(b.start, b.end - b.start);
}

struct FaultCase {
  const char* name;
  std::function<void(std::vector<SourceFile>&)> edit;
  // The expected messages are matched by containment and in any order; errors beyond them are
  // allowed.
  std::vector<const char*> messages;  // each the start of one error, key first
};

// Lets gtest print a case by its name instead of dumping the `std::function`'s bytes.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class FaultySource : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultySource, IsRefusedWithMessagesNamingTheQuestion) {
  // Each case starts from a fresh, valid bank, so exactly one edit differs from a source that
  // parses cleanly.
  auto files = wellFormedBank();
  GetParam().edit(files);
  const ParseResult r = ParseBank(files);
  ASSERT_FALSE(r.ok());
  for (const char* m : GetParam().messages) {
    const QString want = QString::fromUtf8(m);
    EXPECT_TRUE(std::any_of(r.errors.begin(), r.errors.end(),
                            [&](const QString& e) { return e.contains(want); }))
        << "no error with \"" << m << "\" in:\n"
        << r.errors.join(QLatin1Char('\n')).toStdString();
  }
}

// The three pointers are captured by value; they point at string literals, so they outlive the
// lambda. They are decoded from UTF-8 only when the edit runs.
const auto edit = [](const char* key, const char* from, const char* to) {
  return [=](std::vector<SourceFile>& f) {
    editQuestion(f, QString::fromUtf8(key), QString::fromUtf8(from), QString::fromUtf8(to));
  };
};

// The last lambda names each instance by its `FaultCase::name`, so names must be unique
// identifiers. In the run cases, question 6's A becomes C, joining Cs 3–5 and 7–9 into seven from
// 3 to 9. Question 90 (90 % 4 == 2) does the same over 87 to 93, the bank's last single-choice
// key.
INSTANTIATE_TEST_SUITE_P(
    Bank, FaultySource,
    ::testing::Values(
        FaultCase{"MissingOptionC",
                  edit("单选题第5题", "C．丙\n", ""),
                  {"单选题第5题: option D stands where option C belongs"}},
        FaultCase{"MissingLastOption",
                  edit("单选题第5题", "D．丁\n", ""),
                  {"单选题第5题: a 单选题 needs options A to D, it has 3"}},
        FaultCase{"FifthOptionOnASingleChoice",
                  edit("单选题第8题", "D．丁\n", "D．丁\nE．戊\n"),
                  {"单选题第8题: a 单选题 needs options A to D, it has 5"}},
        FaultCase{
            "EmptyOption", edit("单选题第9题", "B．乙", "B．"), {"单选题第9题: option B is empty"}},
        FaultCase{"SixOptions",
                  edit("多选题第3题", "E．戊\n", "E．戊\nF．己\n"),
                  {"多选题第3题: a 多选题 needs four or five options, it has 6"}},
        FaultCase{"OptionsOnAShortAnswer",
                  edit("简答题第4题", "答案：", "A．甲\n答案："),
                  {"简答题第4题: a 简答题 has no options"}},
        FaultCase{"SingleAnswerNamesNoOption",
                  edit("单选题第7题", "答案：C", "答案：E"),
                  {"单选题第7题: answer E names no option"}},
        FaultCase{"SingleAnswerInLowerCase",
                  edit("单选题第7题", "答案：C", "答案：c"),
                  {"单选题第7题: answer c names no option"}},
        FaultCase{"SingleAnswerWithTwoLetters",
                  edit("单选题第7题", "答案：C", "答案：AC"),
                  {"单选题第7题: a 单选题 has one answer letter, not AC"}},
        FaultCase{"MultipleAnswerWithOneLetter",
                  edit("多选题第2题", "答案：BD", "答案：B"),
                  {"多选题第2题: a 多选题 has two or more answer letters, not B"}},
        FaultCase{"MultipleAnswerBeyondItsOptions",
                  edit("多选题第2题", "E．戊\n答案：BD", "答案：BE"),
                  {"多选题第2题: answer BE names no option"}},
        FaultCase{"MultipleAnswerLettersRepeated",
                  edit("多选题第2题", "答案：BD", "答案：BB"),
                  {"多选题第2题: answer BB: the letters must rise"}},
        FaultCase{"MultipleAnswerLettersFalling",
                  edit("多选题第2题", "答案：BD", "答案：DB"),
                  {"多选题第2题: answer DB: the letters must rise"}},
        FaultCase{"LongRunOfOneSingleAnswer",
                  edit("单选题第6题", "答案：A", "答案：C"),
                  {"单选题第3题 to 单选题第9题: answer C 7 times in a row"}},
        FaultCase{"LongRunOfOneSingleAnswerAtTheEnd",
                  edit("单选题第90题", "答案：A", "答案：C"),
                  {"单选题第87题 to 单选题第93题: answer C 7 times in a row"}},
        FaultCase{"NoAnswer", edit("实验题第3题", "答案：作答3\n", ""), {"实验题第3题: no answer"}},
        FaultCase{"NoExplanation",
                  edit("简答题第24题", "解析：因为24。\n", ""),
                  {"简答题第24题: no explanation"}},
        FaultCase{"NoStem", edit("单选题第2题", "题干2（　　）\n", ""), {"单选题第2题: no stem"}},
        FaultCase{"StemTextAfterTheOptions",
                  edit("单选题第2题", "答案：", "还有一句\n答案："),
                  {"单选题第2题: stem text after the options"}},
        FaultCase{"TextAfterTheAnswer",
                  edit("简答题第2题", "解析：", "再说一句\n解析："),
                  {"简答题第2题: text after the answer"}},
        FaultCase{"SecondAnswer",
                  edit("简答题第2题", "解析：", "答案：又一个\n解析："),
                  {"简答题第2题: a second answer"}},
        FaultCase{"PictureBeforeTheStem",
                  edit("实验题第1题", "题干1", "图：cells\n题干1"),
                  {"实验题第1题: a picture before the first stem text"}},
        FaultCase{"BadPictureName",
                  edit("实验题第1题", "答案：", "图：Cell Picture\n答案："),
                  {"实验题第1题: bad picture name"}},
        FaultCase{
            "UnclosedMark", edit("单选题第3题", "A．甲", "A．X^{B"), {"单选题第3题: malformed"}},
        FaultCase{"MarkInTheExplanation",
                  edit("单选题第3题", "解析：因为", "解析：F_1因为"),
                  {"单选题第3题: malformed"}},
        FaultCase{"KeyTextInsideTheQuestion",
                  edit("单选题第4题", "题干4", "见单选题第3题"),
                  {"单选题第4题: a question key inside the question"}},
        FaultCase{"EndsRaised",
                  edit("单选题第6题", "D．丁", "D．1/2^{n}"),
                  {"单选题第6题: ends in raised or lowered letters"}},
        FaultCase{"DuplicateKey",
                  edit("单选题第6题", "【单选题第6题】", "【单选题第5题】"),
                  {"单选题第5题: a second time", "单选题第6题: missing",
                   "单选题: 92 questions, the bank needs 93"}},
        FaultCase{"MissingKey",
                  [](auto& f) { removeQuestion(f, QStringLiteral("实验题第15题")); },
                  {"实验题第15题: missing", "实验题: 14 questions, the bank needs 15"}},
        FaultCase{
            "QuestionBeyondTheKind",
            [](auto& f) {
              // f[1] is the 多选题 file. A 21st key appended past its bankSize of 20 must draw both a
              // per-key and a per-kind count error.
              f[1].text += QStringLiteral(
                  "\n【多选题第21题】\n题干\nA．甲\nB．乙\nC．丙\nD．丁\n答案：AB\n解析：因为。\n");
            },
            {"多选题第21题: the bank has 20 多选题 only",
             "多选题: 21 questions, the bank needs 20"}},
        FaultCase{"KeysOutOfOrder",
                  [](auto& f) {
                    const BlockAt b = blockOf(f, QStringLiteral("简答题第2题"));
                    const QString block = b.text->mid(b.start, b.end - b.start);
                    b.text->remove(b.start, b.end - b.start);
                    // Looked up only after the removal, because taking out question 2's block
                    // shifts the offset of every later block. Inserting at c.end gives the order
                    // 1, 3, 2, 4.
                    const BlockAt c = blockOf(f, QStringLiteral("简答题第3题"));
                    c.text->insert(c.end, block);
                  },
                  {"简答题第3题: stands where 简答题第2题 belongs"}},
        FaultCase{"NoKey",
                  edit("单选题第5题", "【单选题第5题】", "【单选题第05题】"),
                  {"【单选题第05题】 is no question key", "单选题第5题: missing"}},
        FaultCase{"TextBeforeTheFirstKey",
                  [](auto& f) { f[2].text.prepend(QStringLiteral("题库\n")); },
                  {"简答题.txt:1: text before the first question key"}}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST(WellFormedSource, GivesEveryQuestionInKeyOrderWithItsParts) {
  auto files = wellFormedBank();
  // Turns short answer 1's stem into three paragraphs: plain text, a picture line and text
  // carrying a lowering mark.
  editQuestion(files, QStringLiteral("简答题第1题"), QStringLiteral("题干1（　　）\n"),
               QStringLiteral("看图作答\n图：pea_cross\n（1）F_{1}的基因型\n"));
  const ParseResult r = ParseBank(files);
  ASSERT_TRUE(r.ok()) << r.errors.join(QLatin1Char('\n')).toStdString();
  // 152 = 93 single + 20 multiple + 24 short + 15 experiment, the sizes the indices below also
  // imply.
  ASSERT_EQ(r.questions.size(), 152u);
  EXPECT_EQ(r.questions[0].key, QStringLiteral("单选题第1题"));
  // The first 多选题 sits at 93 after 93 singles. 实验题 starts at 137 = 93 + 20 + 24.
  EXPECT_EQ(r.questions[93].key, QStringLiteral("多选题第1题"));
  EXPECT_EQ(r.questions[137].key, QStringLiteral("实验题第1题"));
  // Index 4 is 单选题第5题; 5 % 4 is 1, not 2, so its answer is C.
  const Question& single = r.questions[4];
  EXPECT_EQ(single.options, (QStringList{QStringLiteral("甲"), QStringLiteral("乙"),
                                         QStringLiteral("丙"), QStringLiteral("丁")}));
  EXPECT_EQ(single.answer, QStringLiteral("C"));
  EXPECT_EQ(single.explanation, QStringLiteral("因为5。"));
  // Index 113 is 简答题第1题, the question edited above.
  const Question& shortAnswer = r.questions[113];
  ASSERT_EQ(shortAnswer.stem.size(), 3u);
  EXPECT_EQ(shortAnswer.stem[1].type, Block::Type::Picture);
  EXPECT_EQ(shortAnswer.stem[1].text, QStringLiteral("pea_cross"));
  // The stem keeps the mark in its source form "F_{1}"; flattening it to plain text is left to
  // later steps.
  EXPECT_EQ(shortAnswer.stem[2].text, QStringLiteral("（1）F_{1}的基因型"));
  EXPECT_TRUE(shortAnswer.options.isEmpty());
}

QByteArray png(int width, int height, int dotsPerMetre) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  // With zero, the image keeps `QImage`'s default resolution, as the `Composed` fixture's picture
  // does.
  if (dotsPerMetre > 0) {
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

TEST(Pictures, TakeThePageSizeTheirResolutionGives) {
  // 192 / 0.0254 gives 192 dpi in dots per metre, twice the page's 96 dpi. So 400 × 200 pixels
  // should take 200 × 100 page pixels, at 9525 EMU each.
  const auto twice = PictureFromPng(png(400, 200, qRound(192 / 0.0254)));
  ASSERT_TRUE(twice);
  EXPECT_NEAR(twice->widthEmu, 200 * 9525, 2000);  // 200 pixels of the page at 96 dpi
  // The 2000-EMU tolerance absorbs rounding of the resolution to whole dots per metre.
  EXPECT_NEAR(twice->heightEmu, 100 * 9525, 2000);
  EXPECT_EQ(twice->contentType, QStringLiteral("image/png"));
  EXPECT_FALSE(PictureFromPng(QByteArray("not a picture")));
}

// Parses one small file with a single-choice and a short-answer question that both name the
// picture "cells". It composes them with a lookup that hands out one shared picture.
class Composed : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString source = QStringLiteral(
        "【单选题第1题】\n色盲女性X^{b}X^{b}"
        "的儿子（　　）\n图：cells\nA．正常\nB．患病\nC．携带\nD．不定\n答案：B\n"
        "解析：儿子的X^{b}来自母亲。\n"
        "【简答题第1题】\n看图回答：\n图：cells\n（1）第一问\n（2）第二问\n答案：（1）甲；（2）乙\n"
        "解析：因为。\n");
    // Only the kinds these two questions need; the key checks are not the
    // composer's business.
    std::vector<Question> questions;
    // `r.ok()` is left unchecked; a two-question source lacks most keys, and only the returned
    // questions are used.
    ParseResult r = ParseBank({{QStringLiteral("t.txt"), source}});
    for (Question& q : r.questions) questions.push_back(std::move(q));
    ASSERT_EQ(questions.size(), 2u);
    picture = PictureFromPng(png(60, 30, 0));
    // Every other picture name maps to null, which the composer must treat as missing.
    result = ComposeBank(questions, [&](const QString& name) {
      return name == QStringLiteral("cells") ? picture : nullptr;
    });
  }

  QString rangeText(const char* key) const {
    const docx::Bookmark* b = result.document.findBookmark(QString::fromUtf8(key));
    return b ? result.document.text(b->start, b->end) : QStringLiteral("<none>");
  }

  std::shared_ptr<const docx::Picture> picture;
  ComposeResult result;
};

TEST_F(Composed, RangeIsTheQuestionFromItsFirstLetterToItsLastWithoutTheNumber) {
  ASSERT_TRUE(result.ok()) << result.errors.join(QLatin1Char('\n')).toStdString();
  const QString obj(QChar(0xFFFC));
  // Marks are flattened, so X^{b}X^{b} reads XbXb. Paragraphs are joined by \r and the picture is
  // one U+FFFC character. The range stops before the last option's paragraph end and leaves out
  // answer and explanation.
  EXPECT_EQ(rangeText("单选题第1题"), QStringLiteral("色盲女性XbXb的儿子（　　）\r") + obj +
                                          QStringLiteral("\rA．正常\rB．患病\rC．携带\rD．不定"));
  EXPECT_EQ(rangeText("简答题第1题"),
            QStringLiteral("看图回答：\r") + obj + QStringLiteral("\r（1）第一问\r（2）第二问"));
  const docx::DocumentModel& d = result.document;
  const docx::Bookmark* b = d.findBookmark(QStringLiteral("单选题第1题"));
  // The paper's paragraph end closes the last line; the one before the range
  // is the key's own line.
  EXPECT_EQ(d.elements()[b->end].kind, docx::Element::Kind::ParagraphEnd);
  // The paragraph end just before the range closes the key's own line. The next check shows that
  // line holds the bare key without brackets.
  EXPECT_EQ(d.elements()[b->start - 1].kind, docx::Element::Kind::ParagraphEnd);
  EXPECT_TRUE(d.text(0, d.size()).contains(QStringLiteral("单选题第1题\r色盲")));
}

TEST_F(Composed, TextIsSongti105WithRaisedGenotypeLettersAndCentredPictures) {
  const docx::DocumentModel& d = result.document;
  const docx::Bookmark* b = d.findBookmark(QStringLiteral("单选题第1题"));
  int raised = 0;
  for (qsizetype i = b->start; i < b->end; ++i) {
    const docx::Element& e = d.elements()[i];
    EXPECT_EQ(d.format(e).fontName, QStringLiteral("宋体"));
    EXPECT_EQ(d.format(e).size, 10.5);
    // Only the two b letters of the stem's X^{b}X^{b} are raised; the explanation's X^{b} lies
    // outside the range and is not counted.
    if (d.format(e).vertical == docx::VerticalAlign::Superscript) {
      ++raised;
      EXPECT_EQ(e.ch, u'b');
    }
    if (e.kind == docx::Element::Kind::Picture) {
      // The composed document holds the very object the lookup returned, compared by address.
      EXPECT_EQ(&d.picture(e), picture.get());
      // The element after a picture carries centre alignment, so the picture stands centred on its
      // own line.
      EXPECT_EQ(d.elements()[i + 1].alignment, docx::Alignment::Center);
    }
  }
  EXPECT_EQ(raised, 2);
}

TEST_F(Composed, AnswersFollowTheLastQuestionOutsideEveryBookmark) {
  const docx::DocumentModel& d = result.document;
  const QString all = d.text(0, d.size());
  const qsizetype answers = all.indexOf(QStringLiteral("参考答案"));
  ASSERT_GE(answers, 0);
  for (const docx::Bookmark& b : d.bookmarks()) EXPECT_LT(b.end, answers);
  // The answer section repeats each key in brackets with its answer and explanation, marks
  // flattened here too.
  EXPECT_GT(
      all.indexOf(QStringLiteral("【单选题第1题】答案：B\r解析：儿子的Xb来自母亲。"), answers),
      answers);
  EXPECT_GT(all.indexOf(QStringLiteral("【简答题第1题】答案：（1）甲；（2）乙"), answers), answers);
}

TEST_F(Composed, AMissingPictureIsAnErrorNamingItsQuestion) {
  ParseResult r =
      ParseBank({{QStringLiteral("t.txt"),
                  QStringLiteral("【实验题第2题】\n看图\n图：absent\n答案：甲\n解析：乙\n")}});
  // A lookup returning null for every name must give exactly one error. It is prefixed with the
  // file and the key's line, 1 here, then the key.
  const ComposeResult c = ComposeBank(r.questions, [](const QString&) { return nullptr; });
  ASSERT_EQ(c.errors.size(), 1);
  EXPECT_EQ(c.errors[0], QStringLiteral("t.txt:1: 实验题第2题: no picture \"absent\""));
}

// The build step itself: a faulty source stops it with the question named
// and writes nothing.
TEST(Builder, RefusesAFaultySourceWithANonZeroExitAndNoDocument) {
  QTemporaryDir dir;
  auto files = wellFormedBank();
  // 12 % 4 is 0, so question 12's answer is C; F names none of its four options.
  editQuestion(files, QStringLiteral("单选题第12题"), QStringLiteral("答案：C"),
               QStringLiteral("答案：F"));
  // The tool takes the output path, then the directory, then the source files. These are written
  // in `Kinds()` order, so args[2] is the single-choice file.
  QStringList args{dir.filePath(QStringLiteral("musir.dll")), dir.path()};
  for (const SourceFile& f : files) {
    QFile out(dir.filePath(f.name));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(f.text.toUtf8());
    args << out.fileName();
  }
  QProcess p;
  p.start(QStringLiteral(TESS_MAKE_BANK), args);
  // The tool gets up to 60 seconds; a timeout fails the test instead of hanging it.
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_NE(p.exitCode(), 0);
  EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError())
                  .contains(QStringLiteral("单选题第12题: answer F names no option")));
  // A refused build must leave no partial bank behind.
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("musir.dll"))));

  // Mended, it writes the bank.
  editQuestion(files, QStringLiteral("单选题第12题"), QStringLiteral("答案：F"),
               QStringLiteral("答案：C"));
  // Only the single-choice file was edited, so rewriting args[2] mends the whole source.
  QFile fixed(args[2]);
  ASSERT_TRUE(fixed.open(QIODevice::WriteOnly | QIODevice::Truncate));
  fixed.write(files[0].text.toUtf8());
  fixed.close();
  p.start(QStringLiteral(TESS_MAKE_BANK), args);
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("musir.dll"))));
}

}  // namespace
}  // namespace tess::bank_compiler
