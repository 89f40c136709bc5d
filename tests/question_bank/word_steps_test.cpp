// The question bank's Word steps on a session of the document engine: a
// question inserted from the bank file, and a whole exam paper.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "bank_fixture.h"
#include "docx/docx.h"
#include "office_fakes.h"
#include "print_qt.h"
#include "question_bank/word_steps.h"

namespace tess::question_bank {
namespace {

struct WordSteps : ::testing::Test {
  WordSteps() {
    QFile file(bankPath);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*docx::writeDocx(testing::fixtureBank(testing::fewKeys())));
  }

  // The document a new session shows after `steps` typed into it.
  docx::DocumentModel typed(const std::function<void(office::WordSession&)>& steps) {
    {
      auto word = office.word.start();
      word->setVisible(true);
      word->Documents().Add();
      steps(*word);
    }
    EXPECT_EQ(office.viewer.opened.size(), 1);
    QFile file(office.viewer.opened.value(0));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return docx::readDocx(file.readAll()).value_or(docx::DocumentModel::blank());
  }

  QTemporaryDir dir;
  QString bankPath = dir.filePath(QStringLiteral("musir.dll"));
  testing::FakeServices fakes;
  testing::FakeOffice office{fakes, dir.filePath(QStringLiteral("docs"))};
};

TEST_F(WordSteps, AQuestionComesWithoutItsBookmarkAndTheInsertionPointAfterIt) {
  const QString key = QStringLiteral("多选题第2题");
  bool inserted = false;
  const auto d = typed([&](office::WordSession& word) {
    inserted = InsertQuestion(word, *office.services.word, bankPath, key);
    word.Selection().TypeText(QStringLiteral("^"));
  });
  EXPECT_TRUE(inserted);
  EXPECT_EQ(d.text(0, d.size()), testing::questionText(key) + QStringLiteral("^\r"));
  EXPECT_EQ(d.findBookmark(key), nullptr);
}

TEST_F(WordSteps, AQuestionTheBankLacksInsertsNothing) {
  bool inserted = true;
  const auto d = typed([&](office::WordSession& word) {
    inserted = InsertQuestion(word, *office.services.word, bankPath, QStringLiteral("多选题第3题"));
  });
  EXPECT_FALSE(inserted);
  EXPECT_EQ(d.text(0, d.size()), QStringLiteral("\r"));
}

TEST_F(WordSteps, APaperHoldsTheTickedKindsNumberedOnAcrossTheSections) {
  ExamPaper paper;
  paper.title = QStringLiteral("测试题");
  paper.settings[0] = {true, 2, 93};
  paper.settings[1] = {false, 1, 20};
  paper.settings[2] = {true, 1, 24};
  paper.names = {QStringLiteral("单选题"), QStringLiteral("多选题"), QStringLiteral("简答题"),
                 QStringLiteral("实验题")};
  paper.keys[0] = {QStringLiteral("单选题第2题"), QStringLiteral("单选题第93题")};
  paper.keys[1] = {QStringLiteral("多选题第1题")};
  paper.keys[2] = {QStringLiteral("简答题第24题")};
  paper.bankPath = bankPath;
  paper.date = QDate(2026, 5, 4);
  int inserted = 0;
  const auto d = typed([&](office::WordSession& word) {
    inserted = TypeExamPaper(word, *office.services.word, paper);
    word.Selection().TypeText(QStringLiteral("^"));  // where the paper leaves the insertion point
  });
  EXPECT_EQ(inserted, 3);
  const QString question = QStringLiteral("%1、%2\r\r");
  EXPECT_EQ(d.text(0, d.size()),
            QStringLiteral("^测试题\r\r") + SummaryLine(paper.settings) + QStringLiteral("\r\r") +
                SectionHeading(1, QStringLiteral("单选题"), 2) + QStringLiteral("\r\r") +
                question.arg(1).arg(testing::questionText(QStringLiteral("单选题第2题"))) +
                question.arg(2).arg(testing::questionText(QStringLiteral("单选题第93题"))) +
                SectionHeading(2, QStringLiteral("简答题"), 1) + QStringLiteral("\r\r") +
                question.arg(3).arg(testing::questionText(QStringLiteral("简答题第24题"))) +
                kClosingNoteHead + kClosingNoteText + PaperDate(paper.date) +
                QStringLiteral("\r\r"));
}

}  // namespace
}  // namespace tess::question_bank
