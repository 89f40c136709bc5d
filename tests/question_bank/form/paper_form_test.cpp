// Exam papers set on the form and written into new documents, read back.
#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

#include "platform/random.h"
#include "question_bank/papers.h"
#include "question_bank_fixture.h"

namespace tess::question_bank {
namespace {

using docx::Alignment;
using docx::CharFormat;

const CharFormat kHei20{QStringLiteral("黑体"), 20};
const CharFormat kHei12{QStringLiteral("黑体"), 12};
const CharFormat kSong{QStringLiteral("宋体"), 10.5};
const QString kDate = QStringLiteral("2026 - 05 - 04");  // the fixed clock's day
const QString kDesignTitle = QStringLiteral("Kelm高中生物遗传规律测试题");

// One attempt at a paper. `counts` is the raw text typed into each count box, in kind order.
// `summary` and `headings` are what a written paper must show, and are left empty when `fault`
// names the message expected instead.
struct PaperCase {
  const char* name;
  std::array<const char*, kKindCount> counts;
  std::array<bool, kKindCount> ticked;
  const char* title;     // nullptr: the design title
  const QString* fault;  // nullptr: a paper is written
  const char* summary;
  std::vector<const char*> headings;
};

// Lets googletest print a case by its name rather than as raw bytes.
void PrintTo(const PaperCase& c, std::ostream* os) { *os << c.name; }

struct Paragraph {
  QString text;
  Alignment alignment;
  CharFormat format;  // of its first character, or of its end when empty
};

// Alignment is read from the element at the span's end, the paragraph mark. Format is read from
// the element at its begin, which is the end itself for an empty paragraph.
std::vector<Paragraph> paragraphsOf(const docx::DocumentModel& d) {
  std::vector<Paragraph> out;
  for (const docx::ParagraphSpan& p : d.paragraphs()) {
    const auto& els = d.elements();
    out.push_back({d.text(p.begin, p.end), els[p.end].alignment, d.format(els[p.begin])});
  }
  return out;
}

struct Papers : QuestionBank {
  // A bank holding every key, so any question the generator picks can be found.
  Papers() { writeBank(testing::everyKey()); }

  void tick(const char* name, bool ticked) {
    auto* check = control<QCheckBox>(w(), name);
    // The box is clicked only when its state differs, so one click lands it on the wanted state
    // and the form's own click handling runs.
    if (check->isChecked() != ticked) clickOn(check);
  }
  void retype(const char* name, const QString& text) {
    auto* box = control<QLineEdit>(w(), name);
    box->setFocus();
    box->selectAll();
    // Select-all then Backspace empties the box. The keys are then typed one by one, so the box's
    // key handling sees each of them as a student's typing would.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
  }
  // The student sets the counts, the ticks and the title as the case says.
  void setUp(const PaperCase& c) {
    const char* checks[] = {"Check1", "Check2", "Check3", "Check4"};
    // Entries with the same index belong to one kind, in kind order: Check1 with Text1, Check2
    // with Text3, Check3 with Text5, Check4 with Text4.
    const char* boxes[] = {"Text1", "Text3", "Text5", "Text4"};
    for (int k = 0; k < kKindCount; ++k) {
      tick(checks[k], c.ticked[k]);
      retype(boxes[k], QString::fromUtf8(c.counts[k]));
    }
    // Without a title the box keeps the design title, which expectedText falls back to.
    if (c.title) retype("Text6", QString::fromUtf8(c.title));
  }
  void setPaper() {
    clickOn(control(w(), "Image1"));
    // Clicks the compose button and lets queued events run, so any paper is written and handed to
    // the viewer before the checks.
    QCoreApplication::processEvents();
  }

  // The picks a generator in the fixed start state of every run gives the
  // next paper: every kind in order, ticked or not.
  std::array<QStringList, kKindCount> nextPicks(const PaperCase& c) {
    std::array<QStringList, kKindCount> picks;
    for (int k = 0; k < kKindCount; ++k) {
      const QuestionType t = kQuestionTypes[k];
      // Every kind draws, ticked or not, so this generator advances through the same draws as the
      // form's. The typed count goes through CountValue, so ".5" and "-3" draw nothing while ".6"
      // draws one.
      picks[k] =
          PickQuestions(t, CountValue(QString::fromUtf8(c.counts[k])), bankSize(t), freshRun);
    }
    return picks;
  }

  static QString expectedText(const PaperCase& c,
                              const std::array<QStringList, kKindCount>& picks) {
    const QString title = c.title ? QString::fromUtf8(c.title) : kDesignTitle;
    // Each "\r" ends a paragraph, so "\r\r" is a paragraph followed by an empty one.
    QString text =
        title + QStringLiteral("\r\r") + QString::fromUtf8(c.summary) + QStringLiteral("\r\r");
    int section = 0;
    int q = 0;
    for (int k = 0; k < kKindCount; ++k) {
      if (!c.ticked[k]) continue;
      // `section` counts only ticked kinds, so the case's headings are matched by their position
      // among the ticked kinds. at() throws if a case lists too few.
      text += QString::fromUtf8(c.headings.at(section++)) + QStringLiteral("\r\r");
      for (const QString& key : picks[k]) {
        // Question numbers run on through `q` across sections. For DesignSettings they go 1 to 8
        // over four headings.
        text += QuestionNumber(++q) + testing::questionText(key) + QStringLiteral("\r\r");
      }
    }
    return text + kClosingNoteHead + kClosingNoteText + kDate + QStringLiteral("\r\r");
  }

  // The look of title, summary, headings and closing note.
  static void checkLook(const docx::DocumentModel& paper, const PaperCase& c) {
    const std::vector<Paragraph> p = paragraphsOf(paper);
    // Title, its blank line, summary, its blank line, the note and the final empty paragraph make
    // six at the least.
    ASSERT_GE(p.size(), 6u);
    EXPECT_EQ(p[0].alignment, Alignment::Center);
    EXPECT_EQ(p[0].format, kHei20);
    EXPECT_EQ(p[1].format, kHei20);
    EXPECT_EQ(p[2].text, QString::fromUtf8(c.summary));
    for (int i : {1, 2, 3}) EXPECT_EQ(p[i].alignment, Alignment::Center) << i;
    EXPECT_EQ(p[2].format, kSong);
    EXPECT_EQ(p[3].format, kSong);
    // The search for each heading starts just past the previous heading, so headings must come in
    // the case's order.
    std::size_t from = 4;
    for (const char* heading : c.headings) {
      SCOPED_TRACE(heading);
      const auto it = std::find_if(p.begin() + from, p.end(), [&](const Paragraph& para) {
        return para.text == QString::fromUtf8(heading);
      });
      ASSERT_NE(it, p.end());
      const std::size_t at = it - p.begin();
      if (from == 4) {
        EXPECT_EQ(at, 4u) << "the first section follows the summary";
      }
      EXPECT_EQ(p[at].alignment, Alignment::Left);
      EXPECT_EQ(p[at].format, kHei12);
      EXPECT_EQ(p[at + 1].text, QString());
      EXPECT_EQ(p[at + 1].format, kSong);
      EXPECT_EQ(p[at + 1].alignment, Alignment::Left);
      // The section's first number, if it has questions, in 宋体 10.5.
      if (p[at + 2].text.contains(QStringLiteral("题第"))) {
        EXPECT_EQ(p[at + 2].format, kSong);
      }
      // The next search starts at this heading's blank line, one past the heading.
      from = at + 1;
    }
    // The note is the next-to-last paragraph. The last one is the empty centred paragraph checked
    // below.
    const Paragraph& note = p[p.size() - 2];
    EXPECT_EQ(note.text, kClosingNoteHead + kClosingNoteText + kDate);
    EXPECT_EQ(note.alignment, Alignment::Center);
    EXPECT_EQ(note.format, kHei12);
    // The position found in the whole text is used directly as an element index. The note's first
    // character is 黑体 12 as its head, while its text after the head must be 宋体.
    const qsizetype noteText = paper.text(0, paper.size()).lastIndexOf(kClosingNoteText);
    EXPECT_EQ(paper.format(paper.elements()[noteText]), kSong);
    EXPECT_EQ(p.back().text, QString());
    EXPECT_EQ(p.back().alignment, Alignment::Center);
    // Question numbers run on across the sections.
    int expected = 0;
    // Only paragraphs opening with digits and "、" count as numbered. They must read 1, 2, 3 and so
    // on through the whole paper.
    const QRegularExpression number(QStringLiteral("^(\\d+)、"));
    for (const Paragraph& para : p) {
      const auto m = number.match(para.text);
      if (m.hasMatch()) {
        EXPECT_EQ(m.captured(1).toInt(), ++expected) << para.text.toStdString();
      }
    }
  }

  platform::Random freshRun{fakes.clock};
};

struct PaperCases : Papers, ::testing::WithParamInterface<PaperCase> {};

TEST_P(PaperCases, AreWrittenAsTheSettingsSayOrRefusedWithTheFirstFault) {
  const PaperCase& c = GetParam();
  open();
  setUp(c);
  setPaper();
  if (c.fault) {
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    // A refused paper shows exactly one Information message, carrying the case's fault text and
    // the program's title.
    EXPECT_EQ(fakes.messages.shown[0],
              (testing::ShownMessage{*c.fault, platform::MessageIcon::Information,
                                     QStringLiteral("Vellorin")}));
    EXPECT_TRUE(office.viewer.opened.isEmpty()) << "no paper";
    return;
  }
  EXPECT_TRUE(fakes.messages.shown.empty());
  ASSERT_EQ(office.viewer.opened.size(), 1);
  const docx::DocumentModel paper = shown(0);
  // The comparison is done as std::string, so a failure prints the two texts readably.
  EXPECT_EQ(textOf(paper).toStdString(), expectedText(c, nextPicks(c)).toStdString());
  EXPECT_TRUE(paper.bookmarks().empty()) << "no question key is left as a bookmark";
  checkLook(paper, c);
}

constexpr std::array<bool, 4> kAll{true, true, true, true};
constexpr std::array<bool, 4> kNone{false, false, false, false};

// The cases pin down the limits. 50 questions pass and 51 fail. An unticked kind still counts
// against its bank, so 16 experiments fail while 15 pass. The summary adds up the counts as typed:
// .5 - 3 + 1 + 1 shows -0.5, and 4 + 2 + 1 + .6 shows 7.6. The headings show the rounded counts. A
// ticked kind with count 0 still gets its heading.
const PaperCase kPaperCases[] = {
    {"DesignSettings",
     {"4", "2", "1", "1"},
     kAll,
     nullptr,
     nullptr,
     "本卷共四个大题8个小题   满分：100分  时量：60分钟   命题：Tessaline",
     {"一、单选题  本题共4个小题", "二、多选题  本题共2个小题", "三、简答题  本题共1个小题",
      "四、实验题  本题共1个小题"}},
    {"FiftyPasses",
     {"30", "20", "0", "0"},
     kAll,
     nullptr,
     nullptr,
     "本卷共四个大题50个小题   满分：100分  时量：60分钟   命题：Tessaline",
     {"一、单选题  本题共30个小题", "二、多选题  本题共20个小题", "三、简答题  本题共0个小题",
      "四、实验题  本题共0个小题"}},
    {"FiftyOneFails", {"30", "20", "1", "0"}, kAll, nullptr, &kTooManyQuestions, "", {}},
    {"NothingTicked", {"4", "2", "1", "1"}, kNone, nullptr, &kNoKindTicked, "", {}},
    {"AllCountsZero",
     {"0", "0", "0", "0"},
     {false, true, false, false},
     nullptr,
     &kNoCounts,
     "",
     {}},
    {"UntickedExperimentSixteen",
     {"4", "2", "1", "16"},
     {true, true, true, false},
     nullptr,
     &kMoreThanTheBank,
     "",
     {}},
    {"UntickedExperimentFifteen",
     {"4", "2", "1", "15"},
     {true, true, true, false},
     nullptr,
     nullptr,
     "本卷共三个大题7个小题   满分：100分  时量：60分钟   命题：Tessaline",
     {"一、单选题  本题共4个小题", "二、多选题  本题共2个小题", "三、简答题  本题共1个小题"}},
    {"AllTwentyMultipleChoice",
     {"4", "20", "1", "1"},
     {false, true, false, false},
     nullptr,
     nullptr,
     "本卷共一个大题20个小题   满分：100分  时量：60分钟   命题：Tessaline",
     {"一、多选题  本题共20个小题"}},
    {"UntickedSingleChoiceDrawsAllNinetyThree",
     {"93", "2", "1", "1"},
     {false, true, false, false},
     nullptr,
     nullptr,
     "本卷共一个大题2个小题   满分：100分  时量：60分钟   命题：Tessaline",
     {"一、多选题  本题共2个小题"}},
    {"HalfAndMinusThreeDrawNothing",
     {".5", "-3", "1", "1"},
     kAll,
     nullptr,
     nullptr,
     "本卷共四个大题-0.5个小题   满分：100分  时量：60分钟   命题：Tessaline",
     {"一、单选题  本题共0个小题", "二、多选题  本题共0个小题", "三、简答题  本题共1个小题",
      "四、实验题  本题共1个小题"}},
    {"MultipleChoiceAndExperiment",
     {"4", "3", "1", "2"},
     {false, true, false, true},
     nullptr,
     nullptr,
     "本卷共二个大题5个小题   满分：100分  时量：60分钟   命题：Tessaline",
     {"一、多选题  本题共3个小题", "二、实验题  本题共2个小题"}},
    {"OnlyShortAnswer",
     {"4", "2", "1", "1"},
     {false, false, true, false},
     nullptr,
     nullptr,
     "本卷共一个大题1个小题   满分：100分  时量：60分钟   命题：Tessaline",
     {"一、简答题  本题共1个小题"}},
    {"NoSingleChoiceButItsHeading",
     {"0", "3", "1", "1"},
     {true, true, false, false},
     nullptr,
     nullptr,
     "本卷共二个大题3个小题   满分：100分  时量：60分钟   命题：Tessaline",
     {"一、单选题  本题共0个小题", "二、多选题  本题共3个小题"}},
    // The summary states the sum of the counts; the paper holds the rounded picks.
    {"FractionalCountInTheSummary",
     {"4", "2", "1", ".6"},
     kAll,
     nullptr,
     nullptr,
     "本卷共四个大题7.6个小题   满分：100分  时量：60分钟   命题：Tessaline",
     {"一、单选题  本题共4个小题", "二、多选题  本题共2个小题", "三、简答题  本题共1个小题",
      "四、实验题  本题共1个小题"}},
    {"EmptyTitle",
     {"4", "2", "1", "1"},
     kAll,
     "",
     nullptr,
     "本卷共四个大题8个小题   满分：100分  时量：60分钟   命题：Tessaline",
     {"一、单选题  本题共4个小题", "二、多选题  本题共2个小题", "三、简答题  本题共1个小题",
      "四、实验题  本题共1个小题"}},
    // Longer than the limit the message states, were negative and fractional
    // counts allowed to lower the total: 59 and 51 questions.
    {"MinusNineMakesNoRoom", {"-9", "20", "24", "15"}, kAll, nullptr, &kTooManyQuestions, "", {}},
    {"FractionsRoundUpPastFifty",
     {"48", ".6", ".6", ".6"},
     kAll,
     nullptr,
     &kTooManyQuestions,
     "",
     {}},
};

// Each instance is named after its case, so failures say which setting broke.
INSTANTIATE_TEST_SUITE_P(, PaperCases, ::testing::ValuesIn(kPaperCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Papers, EachClickWritesOneMorePaperFromTheDrawsThatFollowOnAndAFailedOneDrawsNothing) {
  const PaperCase design = kPaperCases[0];
  open();
  // The design settings write the first paper.
  setPaper();
  PaperCase tooMany = design;
  tooMany.counts = {"30", "20", "1", "0"};
  setUp(tooMany);
  // This attempt asks for 51 and must be refused with its one message.
  setPaper();
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  setUp(design);
  setPaper();
  ASSERT_EQ(office.viewer.opened.size(), 2);
  EXPECT_NE(office.viewer.opened[0], office.viewer.opened[1]);
  // Every run that reseeded nothing writes these two papers.
  const QString first = expectedText(design, nextPicks(design));
  const QString second = expectedText(design, nextPicks(design));
  // The second paper must match the second draw exactly, which shows the refused attempt consumed
  // no draw.
  EXPECT_NE(first, second);
  EXPECT_EQ(textOf(shown(0)).toStdString(), first.toStdString());
  EXPECT_EQ(textOf(shown(1)).toStdString(), second.toStdString());
}

TEST_F(Papers, WithoutABankNoPaperIsWrittenAndTheStudentIsTold) {
  ASSERT_TRUE(QFile::remove(bankPath()));
  open();
  setPaper();
  EXPECT_TRUE(office.viewer.opened.isEmpty()) << "no paper of bare numbers";
  const testing::ShownMessage unreadable{QStringLiteral("数据库已损坏，请重新安装本系统进行修复！"),
                                         platform::MessageIcon::None,
                                         platform::kDefaultMessageTitle};
  // The unreadable-bank message has no icon and the default title.
  EXPECT_EQ(fakes.messages.shown, (std::vector{unreadable, unreadable}))
      << "once as the form opens, once for the paper";
  // The program folder is empty afterwards, so no file was left in it, not even a bank.
  EXPECT_TRUE(QDir(programFolder).isEmpty());
}

}  // namespace
}  // namespace tess::question_bank
