// The built "musir.dll" read back with the engine's own reader: every key's
// bookmark in key order over exactly its question, the pictures inside, the
// answers after the last question, and a paper and a preview made from it
// as the question bank makes them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <utility>
#include <vector>

#include "bank_compiler/bank_source.h"
#include "docx/docx.h"
#include "docx/render.h"
#include "office/word_session.h"
#include "office_fakes.h"
#include "platform/fonts.h"
#include "print_qt.h"

namespace tess::bank_compiler {
namespace {

using question_bank::PlainText;

using docx::Element;

const QRegularExpression kKeyText(QStringLiteral("(单选题|多选题|简答题|实验题)第[0-9]+题"));
const QString kObject(QChar(0xFFFC));

class BuiltBank : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    QFile f(QStringLiteral(TESS_BANK_FILE));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << TESS_BANK_FILE;
    auto read = docx::readDocx(f.readAll());
    ASSERT_TRUE(read);
    document = new docx::DocumentModel(std::move(*read));
    std::vector<SourceFile> files;
    for (const char* name : {"single.txt", "multiple.txt", "short.txt", "experiment.txt"}) {
      QFile s(QDir(QStringLiteral(TESS_BANK_SOURCE_DIR)).filePath(QString::fromLatin1(name)));
      ASSERT_TRUE(s.open(QIODevice::ReadOnly));
      files.push_back({QString::fromLatin1(name), QString::fromUtf8(s.readAll())});
    }
    ParseResult r = ParseBank(files);
    ASSERT_TRUE(r.ok());
    questions = new std::vector<Question>(std::move(r.questions));
  }
  static void TearDownTestSuite() {
    delete document;
    delete questions;
  }
  void SetUp() override {
    ASSERT_TRUE(document);
    ASSERT_TRUE(questions);
  }

  static const docx::Bookmark& range(const Question& q) {
    static const docx::Bookmark none;
    const docx::Bookmark* b = document->findBookmark(q.key);
    EXPECT_TRUE(b) << q.key.toStdString();
    return b ? *b : none;
  }
  static QString rangeText(const Question& q) {
    const docx::Bookmark& b = range(q);
    return document->text(b.start, b.end);
  }

  // The question as its source gives it, paragraph by paragraph.
  static QString expectedText(const Question& q) {
    QStringList paragraphs;
    for (const Block& b : q.stem)
      paragraphs << (b.type == Block::Type::Text ? PlainText(b.text) : kObject);
    for (int i = 0; i < q.options.size(); ++i)
      paragraphs << QChar(char16_t(u'A' + i)) + QStringLiteral("．") + PlainText(q.options[i]);
    return paragraphs.join(QLatin1Char('\r'));
  }

  static inline docx::DocumentModel* document = nullptr;
  static inline std::vector<Question>* questions = nullptr;
};

TEST_F(BuiltBank, HoldsOneBookmarkPerKeyInKeyOrder) {
  std::vector<docx::Bookmark> marks = document->bookmarks();
  std::sort(marks.begin(), marks.end(),
            [](const auto& a, const auto& b) { return a.start < b.start; });
  QStringList names, expected;
  for (const auto& b : marks) names << b.name;
  for (const KindInfo& k : Kinds())
    for (int n = 1; n <= k.bankSize; ++n) expected << QuestionKeyOf(k.kind, n);
  EXPECT_EQ(names, expected);
  ASSERT_EQ(expected.size(), 152);
  for (const KindInfo& k : Kinds())
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [&](const QString& n) { return n.startsWith(k.name); }),
              k.bankSize);
  for (size_t i = 1; i < marks.size(); ++i)
    EXPECT_LE(marks[i - 1].end, marks[i].start) << "ranges overlap";
}

TEST_F(BuiltBank, EachRangeIsItsWholeQuestionWithoutNumberOrKey) {
  for (const Question& q : *questions) {
    SCOPED_TRACE(q.key.toStdString());
    const docx::Bookmark& b = range(q);
    const QString text = rangeText(q);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(text, expectedText(q));
    EXPECT_FALSE(kKeyText.match(text).hasMatch());
    // It begins with the stem's first letter, which joins the number on a
    // paper, and ends before its last paragraph end, which the paper's own
    // paragraph end replaces.
    EXPECT_EQ(document->elements()[b.start].kind, Element::Kind::Char);
    EXPECT_NE(text.back(), QLatin1Char('\r'));
    EXPECT_EQ(document->elements()[b.end].kind, Element::Kind::ParagraphEnd);

    const QStringList lines = text.split(QLatin1Char('\r'));
    const auto optionLines = std::count_if(lines.begin(), lines.end(), [](const QString& l) {
      return l.size() > 1 && l[0] >= QLatin1Char('A') && l[0] <= QLatin1Char('E') &&
             l[1] == QChar(0xFF0E);
    });
    if (q.kind == QuestionKind::Single)
      EXPECT_EQ(optionLines, 4);
    else if (q.kind == QuestionKind::Multiple)
      EXPECT_TRUE(optionLines == 4 || optionLines == 5);
    else
      EXPECT_EQ(optionLines, 0);

    int raised = 0, lowered = 0;
    for (qsizetype i = b.start; i < b.end; ++i) {
      const docx::CharFormat& f = document->format(document->elements()[i]);
      ASSERT_EQ(f.fontName, QStringLiteral("宋体"));
      ASSERT_EQ(f.size, 10.5);
      raised += f.vertical == docx::VerticalAlign::Superscript;
      lowered += f.vertical == docx::VerticalAlign::Subscript;
    }
    int wantRaised = 0, wantLowered = 0;
    QStringList texts = q.options;
    for (const Block& s : q.stem)
      if (s.type == Block::Type::Text) texts << s.text;
    for (const QString& t : texts)
      for (const question_bank::Run& r :
           question_bank::SplitMarks(t).value_or(std::vector<question_bank::Run>{})) {
        wantRaised += r.vertical == docx::VerticalAlign::Superscript ? r.text.size() : 0;
        wantLowered += r.vertical == docx::VerticalAlign::Subscript ? r.text.size() : 0;
      }
    EXPECT_EQ(raised, wantRaised);
    EXPECT_EQ(lowered, wantLowered);
  }
}

TEST_F(BuiltBank, PicturesAreDrawnPngsInsideTheirQuestionsThatFitThePage) {
  int wanted = 0;
  for (const Question& q : *questions)
    wanted += std::count_if(q.stem.begin(), q.stem.end(),
                            [](const Block& b) { return b.type == Block::Type::Picture; });
  EXPECT_GE(wanted, 8);
  int inside = 0, outside = 0;
  const auto& marks = document->bookmarks();
  for (qsizetype i = 0; i < document->size(); ++i) {
    const Element& e = document->elements()[i];
    if (e.kind != Element::Kind::Picture) continue;
    const bool in = std::any_of(marks.begin(), marks.end(),
                                [&](const auto& b) { return i >= b.start && i < b.end; });
    (in ? inside : outside)++;
    const docx::Picture& p = document->picture(e);
    EXPECT_EQ(p.contentType, QStringLiteral("image/png"));
    EXPECT_FALSE(QImage::fromData(p.bytes()).isNull());
    EXPECT_LE(p.widthEmu, docx::kRenderWidthPixels * 9525);
    EXPECT_GT(p.heightEmu, 40 * 9525);
    // Centred on a line of its own.
    EXPECT_EQ(document->elements()[i - 1].kind, Element::Kind::ParagraphEnd);
    EXPECT_EQ(document->elements()[i + 1].alignment, docx::Alignment::Center);
  }
  EXPECT_EQ(inside, wanted);
  EXPECT_EQ(outside, 0);
}

TEST_F(BuiltBank, AnswersFollowTheLastQuestionOutsideEveryRange) {
  const QString all = document->text(0, document->size());
  qsizetype at = all.indexOf(QStringLiteral("\r参考答案\r"));
  ASSERT_GE(at, 0);
  for (const auto& b : document->bookmarks()) EXPECT_LT(b.end, at);
  for (const Question& q : *questions) {
    const QString line = QStringLiteral("【%1】答案：%2\r解析：%3\r")
                             .arg(q.key, PlainText(q.answer), PlainText(q.explanation));
    const qsizetype found = all.indexOf(line, at);
    ASSERT_GT(found, at) << q.key.toStdString();
    at = found;
  }
}

// Part of a paper as the question bank writes it: the number and "、", the
// question inserted from the file, its bookmark deleted, one step right and
// two new paragraphs; the font is set once, before the first number.
TEST_F(BuiltBank, APaperStandsEveryQuestionBehindItsNumber) {
  QTemporaryDir dir;
  testing::FakeServices fakes;
  testing::FakeOffice office(fakes, dir.path());
  {
    auto word = office.word.start();
    ASSERT_TRUE(word);
    word->setVisible(true);
    word->Documents().Add();
    auto sel = word->Selection();
    sel.Font().setSize(10.5f);
    sel.Font().setName(QStringLiteral("宋体"));
    sel.ParagraphFormat().setAlignment(docx::Alignment::Left);
    int q = 0;
    for (const Question& question : *questions) {
      sel.TypeText(QStringLiteral("%1、").arg(++q));
      ASSERT_TRUE(sel.InsertFile(QStringLiteral(TESS_BANK_FILE), question.key))
          << question.key.toStdString();
      ASSERT_TRUE(word->ActiveDocument().Bookmarks().Item(question.key).Delete());
      sel.MoveRight(office::word::Unit::Character, 1);
      sel.TypeParagraph();
      sel.TypeParagraph();
    }
  }
  QCoreApplication::processEvents();
  ASSERT_EQ(office.viewer.opened.size(), 1);
  QFile f(office.viewer.opened[0]);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const auto paper = docx::readDocx(f.readAll());
  ASSERT_TRUE(paper);
  EXPECT_TRUE(paper->bookmarks().empty());

  QString expected;
  int q = 0;
  for (const Question& question : *questions)
    expected += QStringLiteral("%1、").arg(++q) + rangeText(question) + "\r\r";
  EXPECT_EQ(paper->text(0, paper->size()), expected + "\r");

  // Every number in the plain look of the text, none raised by the question
  // before it.
  const auto paragraphs = paper->paragraphs();
  q = 0;
  for (const auto& p : paragraphs) {
    const QString line = paper->text(p.begin, p.end);
    if (!line.startsWith(QString::number(q + 1) + QStringLiteral("、"))) continue;
    ++q;
    const docx::CharFormat& f0 = paper->format(paper->elements()[p.begin]);
    EXPECT_EQ(f0, (docx::CharFormat{QStringLiteral("宋体"), 10.5})) << q;
  }
  EXPECT_EQ(q, 152);
}

TEST_F(BuiltBank, EveryQuestionPreviewsAsAPicture) {
  testing::FakeServices fakes;
  QTemporaryDir dir;
  testing::FakeOffice office(fakes, dir.path());
  auto word = office.word.start();
  ASSERT_TRUE(word->Documents().Open(QStringLiteral(TESS_BANK_FILE), false).valid());
  auto bank = word->Documents().Item(QStringLiteral("musir.dll"));
  for (const Question& q : *questions) {
    fakes.clipboard.clear();
    ASSERT_TRUE(bank.Bookmarks().Item(q.key).Range().Copy()) << q.key.toStdString();
    const QImage picture = fakes.clipboard.image();
    ASSERT_FALSE(picture.isNull()) << q.key.toStdString();
    EXPECT_EQ(picture.width(), docx::kRenderWidthPixels);
    // At least a line of 10.5 pt text for each of its paragraphs.
    EXPECT_GE(picture.height(), 14 * (rangeText(q).count(QLatin1Char('\r')) + 1))
        << q.key.toStdString();
  }
}

// The rows of ink of a picture, each run of rows as [top, bottom].
std::vector<std::pair<int, int>> inkRows(const QImage& picture) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  std::vector<std::pair<int, int>> rows;
  for (int y = 0; y < rgb.height(); ++y) {
    bool ink = false;
    for (int x = 0; x < rgb.width() && !ink; ++x) ink = qGray(rgb.pixel(x, y)) < 200;
    if (!ink) continue;
    if (!rows.empty() && rows.back().second == y - 1)
      rows.back().second = y;
    else
      rows.emplace_back(y, y);
  }
  return rows;
}

// Single-spaced 10.5-point lines stand about 19 pixels apart, as the word
// processor sets them: the two lines of the stem do not touch, and the
// choices, a line each below the figure, are at least 17 pixels apart.
TEST_F(BuiltBank, APreviewSetsItsLinesAsFarApartAsThePage) {
  // 宋体 drawn in its substitute, as in the program.
  platform::installFontSubstitutions();
  const docx::Bookmark* b = document->findBookmark(QStringLiteral("单选题第44题"));
  ASSERT_TRUE(b);
  const auto rows = inkRows(docx::renderContent(document->slice(b->start, b->end)));
  ASSERT_GE(rows.size(), 6u);
  for (int line : {0, 1}) EXPECT_LE(rows[line].second - rows[line].first, 16) << line;
  EXPECT_GT(rows[1].first, rows[0].second + 1) << "a blank row between the stem's lines";
  for (size_t i = rows.size() - 3; i < rows.size(); ++i)
    EXPECT_GE(rows[i].first - rows[i - 1].first, 17) << i;
}

}  // namespace
}  // namespace tess::bank_compiler
