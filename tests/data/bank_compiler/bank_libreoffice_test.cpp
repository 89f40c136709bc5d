// A real consumer: LibreOffice Writer, headless, opens the built bank and
// shows every question in key order.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "bank_compiler/bank_source.h"
#include "libreoffice.h"

namespace tess::bank_compiler {
namespace {

using question_bank::PlainText;

class BankInLibreOffice : public ::testing::Test {
 protected:
  void SetUp() override {
    if (testing::sofficeProgram().isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
    ASSERT_TRUE(dir.isValid());
    // LibreOffice picks the import filter by extension.
    bank = dir.filePath(QStringLiteral("musir.docx"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TESS_BANK_FILE), bank));
  }

  // Converts the bank into `outDir` with a profile of this test's own.
  bool convert(const QString& filter, const QString& outDir) {
    return testing::convertWithLibreOffice({bank}, filter, outDir,
                                           dir.filePath(QStringLiteral("profile")));
  }

  QTemporaryDir dir;
  QString bank;
};

TEST_F(BankInLibreOffice, ShowsAllQuestionsInKeyOrderAndPrints) {
  std::vector<SourceFile> files;
  for (const char* name : {"single.txt", "multiple.txt", "short.txt", "experiment.txt"}) {
    QFile s(QDir(QStringLiteral(TESS_BANK_SOURCE_DIR)).filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    files.push_back({QString::fromLatin1(name), QString::fromUtf8(s.readAll())});
  }
  const ParseResult r = ParseBank(files);
  ASSERT_TRUE(r.ok());

  const QString out = dir.filePath(QStringLiteral("txt"));
  ASSERT_TRUE(convert(QStringLiteral("txt:Text"), out));
  QFile t(out + QStringLiteral("/musir.txt"));
  ASSERT_TRUE(t.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(t.readAll());
  // Each key's label, then its stem's first line and its last option, in order.
  qsizetype at = 0;
  for (const Question& q : r.questions) {
    QStringList parts{q.key, PlainText(q.stem.front().text)};
    if (!q.options.isEmpty())
      parts << QChar(char16_t(u'A' + q.options.size() - 1)) + QStringLiteral("．") +
                   PlainText(q.options.back());
    for (const QString& part : parts) {
      const qsizetype found = text.indexOf(part, at);
      ASSERT_GE(found, at) << q.key.toStdString() << ": " << part.toStdString();
      at = found + part.size();
    }
  }
  EXPECT_GT(text.indexOf(QStringLiteral("参考答案"), at), at);

  const QString pdf = dir.filePath(QStringLiteral("pdf"));
  ASSERT_TRUE(convert(QStringLiteral("pdf"), pdf));
  EXPECT_GT(QFileInfo(pdf + QStringLiteral("/musir.pdf")).size(), 100000);
}

}  // namespace
}  // namespace tess::bank_compiler
