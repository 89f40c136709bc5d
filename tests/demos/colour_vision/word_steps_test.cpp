// The notes typed into a session of the document engine.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "demos/colour_vision/word_steps.h"
#include "docx/docx.h"
#include "office_fakes.h"
#include "print_qt.h"

namespace tess::colour_vision {
namespace {

TEST(WordSteps, TheNotesAreJustifiedWithTheInsertionPointAtTheTop) {
  QTemporaryDir dir;
  testing::FakeServices fakes;
  testing::FakeOffice office(fakes, dir.filePath(QStringLiteral("docs")));
  {
    // The block ends word's lifetime; the test then expects exactly one document opened in the
    // viewer.
    auto word = office.word.start();
    word->setVisible(true);
    word->Documents().Add();
    TypeNotes(*word, QStringLiteral("色觉\r\n红绿色盲\r\n"));
    // The caret lands first in the expected text, so TypeNotes leaves the insertion point at the
    // top.
    word->Selection().TypeText(QStringLiteral("^"));
  }
  ASSERT_EQ(office.viewer.opened.size(), 1);
  QFile file(office.viewer.opened[0]);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const auto d = docx::readDocx(file.readAll());
  ASSERT_TRUE(d);
  // Each typed CR LF becomes one paragraph mark; the final mark closes the empty last paragraph.
  EXPECT_EQ(d->text(0, d->size()), QStringLiteral("^色觉\r红绿色盲\r\r"));
  // Each paragraph's alignment is read from the element at its end, the empty last one included.
  for (const docx::ParagraphSpan& p : d->paragraphs())
    EXPECT_EQ(d->elements()[p.end].alignment, docx::Alignment::Justify) << p.begin;
}

}  // namespace
}  // namespace tess::colour_vision
