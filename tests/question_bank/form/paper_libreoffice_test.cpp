// A paper from the form, opened by LibreOffice Writer as the student's word
// processor would open it.
#include <QTextStream>

#include "libreoffice.h"
#include "question_bank_fixture.h"

namespace tess::question_bank {
namespace {

struct LibreOfficeTest : QuestionBank {
  void SetUp() override {
    // Skips the whole test on a machine without the soffice program, rather than failing it.
    if (testing::sofficeProgram().isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  }
};

TEST_F(LibreOfficeTest, APaperShowsTitleSectionsAndQuestionsInOrder) {
  writeBank(testing::everyKey());
  open();
  clickOn(control(w(), "Image1"));
  QCoreApplication::processEvents();
  ASSERT_EQ(office.viewer.opened.size(), 1);
  // `out` is the folder the conversion writes into. A separate profile folder keeps the run apart
  // from any user profile.
  const QString out = folder.filePath(QStringLiteral("txt"));
  ASSERT_TRUE(testing::convertWithLibreOffice(office.viewer.opened, QStringLiteral("txt:Text"), out,
                                              folder.filePath(QStringLiteral("profile"))));
  // The converted file takes the paper's base name with a .txt suffix.
  QFile f(out + QLatin1Char('/') + QFileInfo(office.viewer.opened[0]).completeBaseName() +
          QStringLiteral(".txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
  for (QString& line : lines) line = line.trimmed();
  // Every paragraph that holds text, in the order our reader finds it.
  const docx::DocumentModel paper = shown(0);
  QStringList expected;
  for (const docx::ParagraphSpan& p : paper.paragraphs()) {
    // U+FFFC marks embedded objects such as pictures. Dropping it and trimming leaves the
    // paragraph's own words, and empty paragraphs are skipped.
    const QString text = paper.text(p.begin, p.end).remove(QChar(0xFFFC)).trimmed();
    if (!text.isEmpty()) expected << text;
  }
  ASSERT_GE(expected.size(), 2 + 4 + 8 + 1);  // title, summary, headings, questions, note
  EXPECT_EQ(expected[0], QStringLiteral("Kelm高中生物遗传规律测试题"));
  EXPECT_TRUE(expected.contains(QStringLiteral("四、实验题  本题共1个小题")));
  qsizetype at = -1;
  for (const QString& text : expected) {
    // Each text is searched for only after the line where the previous one was found, so an
    // out-of-order paragraph fails. `at` moves only on a find, so one miss does not hide later
    // ones.
    const qsizetype found = lines.indexOf(text, at + 1);
    EXPECT_GT(found, at) << text.toStdString() << " is missing or out of order in:\n"
                         << lines.join(QLatin1Char('\n')).toStdString();
    if (found > at) at = found;
  }
}

}  // namespace
}  // namespace tess::question_bank
