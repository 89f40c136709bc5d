#include <gtest/gtest.h>

#include <QSet>
#include <QTest>
#include <QWidget>
#include <deque>

#include "fakes.h"
#include "pea_forms/genotype_change.h"
#include "ui/letter_box.h"

namespace tess::pea_forms {
namespace {

using namespace genetics;

// Every text the father's box can come to hold over a small alphabet, by
// typing each letter at every caret position and by Backspace and Delete at
// every position, starting from the empty box. After each key the slots
// hold the text, the text passes the check for its own length and the
// phenotype label shows its words.
TEST(GenotypeEntryProperty, EveryReachableTextKeepsTheBoxInvariants) {
  testing::FakeServices fakes;
  QWidget form;
  auto* box = new ui::GenotypeBox(&form, fakes.services.clipboard);
  auto* label1 = new ui::MessageArea(&form);
  auto* label7 = new ui::MessageArea(&form);
  auto* qbbx = new ui::Label(&form);
  AlleleLetters pz;
  PairWords words;
  int runs = 0;
  const GenotypeChange change{box,
                              &pz,
                              nullptr,
                              {},
                              kFatherTypingStatus,
                              {label1, label7},
                              {},
                              EntryMode::Strict,
                              kRefusedLetterMessage,
                              label1,
                              [&] {
                                ++runs;
                                ShowPhenotype(pz, static_cast<int>(box->text().size()), words,
                                              *qbbx);
                              }};
  QObject::connect(box, &QLineEdit::textChanged, [&] { HandleGenotypeChange(change); });

  const QString alphabet = QStringLiteral("MmKkHhx");
  QSet<QString> seen{QString()};
  // An edit is judged by the text it leaves in the box, whatever the caret:
  // each such text is tried once.
  QSet<QString> tried;
  std::deque<QString> queue{QString()};
  int edits = 0;
  const auto edit = [&](const QString& from, int caret, const QString& edited, auto&& key) {
    if (tried.contains(edited)) return;
    tried.insert(edited);
    // A text the box can hold is taken whole by an assignment.
    if (box->text() != from) box->setText(from);
    ASSERT_EQ(box->text(), from);
    box->setCursorPosition(caret);
    key();
    ++edits;
    const QString text = box->text();
    const int length = static_cast<int>(text.size());
    const std::string where = (edited + " -> " + text).toStdString();
    ASSERT_EQ(text, edited.left(length)) << where;
    ASSERT_EQ(pz, SplitGenotype(text)) << where;
    ASSERT_TRUE(GenotypeEntryCheck(pz, length, EntryMode::Strict)) << where;
    ASSERT_EQ(qbbx->caption(), PhenotypeText(text)) << where;
    ASSERT_EQ(words, PhenotypeWords(pz, length)) << where;
    ASSERT_EQ(label7->caption(), QStringLiteral("\r\n") + kFatherTypingStatus) << where;
    ASSERT_EQ(label1->caption(), QStringLiteral("\r\n") +
                                     (text == edited ? kFatherTypingStatus : kRefusedLetterMessage))
        << where;
    if (!seen.contains(text)) {
      seen.insert(text);
      queue.push_back(text);
    }
  };

  while (!queue.empty() && !::testing::Test::HasFatalFailure()) {
    const QString text = queue.front();
    queue.pop_front();
    for (int caret = 0; caret <= text.size(); ++caret) {
      if (text.size() < 6) {
        for (const QChar letter : alphabet) {
          edit(text, caret, QString(text).insert(caret, letter), [&] { box->insert(letter); });
        }
      }
      if (caret > 0) {
        edit(text, caret, QString(text).remove(caret - 1, 1),
             [&] { QTest::keyClick(box, Qt::Key_Backspace); });
      }
      if (caret < text.size()) {
        edit(text, caret, QString(text).remove(caret, 1),
             [&] { QTest::keyClick(box, Qt::Key_Delete); });
      }
    }
  }
  EXPECT_GT(seen.size(), 1000);
  EXPECT_GT(runs, edits);
}

}  // namespace
}  // namespace tess::pea_forms
