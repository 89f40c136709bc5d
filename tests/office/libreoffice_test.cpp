// A real consumer: LibreOffice Writer, headless, converts what the engine
// writes, and writes documents for the reader to read.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "docx/docx.h"
#include "fixtures.h"
#include "libreoffice.h"
#include "office/word_session.h"
#include "office_fakes.h"

namespace tess::office {
namespace {

using word::Unit;

// Every test of this fixture is skipped when no soffice program is found. Otherwise each test gets
// a temporary folder holding the question bank, written as a docx under the name musir.dll.
class LibreOfficeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP in SetUp skips the test body as well, so the bank is written only when
    // LibreOffice is there to read it.
    if (testing::sofficeProgram().isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
    ASSERT_TRUE(dir.isValid());
    bankPath = dir.filePath(QStringLiteral("musir.dll"));
    ASSERT_TRUE(testing::writeFile(bankPath, *writeDocx(testing::bankDocument())));
  }

  // Converts the files into `outDir` with a profile of this test's own.
  bool convert(const QStringList& files, const QString& filter, const QString& outDir) {
    // The profile folder lies inside the test's temporary folder, so every conversion shares one
    // profile, and that profile goes away with the folder.
    return testing::convertWithLibreOffice(files, filter, outDir,
                                           dir.filePath(QStringLiteral("profile")));
  }

  // The converted text file takes the document's complete base name with .txt in outDir, so
  // docs/文档1.docx converted into out is read as out/文档1.txt.
  QString textOf(const QString& docx, const QString& outDir) {
    QFile f(outDir + QLatin1Char('/') + QFileInfo(docx).completeBaseName() +
            QStringLiteral(".txt"));
    // A file that is not there gives a marker text rather than an empty string, so the containment
    // checks fail with the marker in their message.
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<not converted>");
    return QString::fromUtf8(f.readAll());
  }

  QTemporaryDir dir;
  QString bankPath;
};

// Four visible sessions each end and hand their document to the fake viewer. LibreOffice then
// converts all four to plain text, which must contain the expected lines, and converts the paper
// to PDF.
TEST_F(LibreOfficeTest, EveryKindOfDocumentTheEngineWritesConvertsWithItsText) {
  testing::FakeServices fakes;
  testing::FakeOffice office(fakes, dir.filePath(QStringLiteral("docs")));
  {  // a report: formatting, then text inserted after the selection
    // The session is released at the closing brace, and being visible its document goes to the
    // viewer then, so the four documents arrive in block order.
    auto word = office.word.start();
    word->setVisible(true);
    word->Documents().Add();
    auto sel = word->Selection();
    sel.ParagraphFormat().setAlignment(docx::Alignment::Justify);
    sel.Font().setName(QStringLiteral("宋体"));
    sel.Font().setSize(10.5f);
    // InsertAfter leaves the inserted text selected, so the size, font and alignment set next act
    // on this title as well as on what follows.
    sel.InsertAfter(QStringLiteral("Tessaline杂交实验结果     \r\n     \r\n"));
    sel.Font().setSize(20);
    sel.Font().setName(QStringLiteral("黑体"));
    sel.ParagraphFormat().setAlignment(docx::Alignment::Center);
    sel.InsertAfter(
        QStringLiteral("【一、杂交所用的亲本基因型及表现型情况】   \r\n父本基因型为MmKkhh\r\n"));
    sel.InsertAfter(
        QStringLiteral(" 以上分析结果由《Tessaline》提供    时间：2026-05-04   09:08:07\r\n"));
    sel.HomeKey(Unit::Story);
  }
  {  // a paper: typed paragraphs and inserted questions with a picture
    auto word = office.word.start();
    word->setVisible(true);
    word->Documents().Add();
    auto sel = word->Selection();
    sel.ParagraphFormat().setAlignment(docx::Alignment::Center);
    sel.Font().setSize(20);
    sel.Font().setName(QStringLiteral("黑体"));
    sel.TypeText(QStringLiteral("Kelm高中生物遗传规律测试题"));
    sel.TypeParagraph();
    sel.TypeParagraph();
    int q = 0;
    // For each question: its number, the bookmarked range from the bank, deletion of the bookmark
    // that came with it, one step right past the inserted content, then two paragraph breaks.
    for (const char* key : {"单选题第1题", "单选题第2题"}) {
      sel.TypeText(QStringLiteral("%1、").arg(++q));
      sel.InsertFile(bankPath, QString::fromUtf8(key));
      word->ActiveDocument().Bookmarks().Item(QString::fromUtf8(key)).Delete();
      sel.MoveRight(Unit::Character, 1);
      sel.TypeParagraph();
      sel.TypeParagraph();
    }
    sel.TypeText(QStringLiteral("本试卷由《Tessaline》自动生成   2026 - 05 - 04"));
    sel.HomeKey(Unit::Story);
  }
  {  // notes: one long text with line breaks after a justified paragraph
    auto word = office.word.start();
    word->setVisible(true);
    word->Documents().Add();
    auto sel = word->Selection();
    sel.ParagraphFormat().setAlignment(docx::Alignment::Justify);
    sel.InsertAfter(QStringLiteral("色觉是人眼辨别颜色的能力。\r\n红绿色盲最为常见。\r\n"));
    sel.HomeKey(Unit::Story);
  }
  {  // one exported question
    auto word = office.word.start();
    word->setVisible(true);
    word->Documents().Add();
    auto sel = word->Selection();
    sel.InsertFile(bankPath, QStringLiteral("多选题第1题"));
    word->ActiveDocument().Bookmarks().Item(QStringLiteral("多选题第1题")).Delete();
    sel.MoveRight(Unit::Character, 1);
    // Here the factory's global active document is this session's document; clearing its undo
    // history must not keep it from reaching the viewer, which the count of four checks.
    office.word.GlobalActiveDocument().UndoClear();
  }
  // Lets anything the sessions left for the event loop reach the fake viewer before its list is
  // counted.
  QCoreApplication::processEvents();
  // Exactly four: one document for each visible session, none more.
  ASSERT_EQ(office.viewer.opened.size(), 4);
  const QString out = dir.filePath(QStringLiteral("txt"));
  // All four are converted at once; expected[i] below belongs to opened[i], so the order of the
  // viewer's list matters.
  ASSERT_TRUE(convert(office.viewer.opened, QStringLiteral("txt:Text"), out));
  // Only pieces are checked: the title without its trailing spaces, and the choices row with its
  // tabs, which the text export keeps.
  const QStringList expected[] = {
      {QStringLiteral("Tessaline杂交实验结果"), QStringLiteral("父本基因型为MmKkhh"),
       QStringLiteral("以上分析结果由《Tessaline》提供    时间：2026-05-04   09:08:07")},
      {QStringLiteral("Kelm高中生物遗传规律测试题"), QStringLiteral("1、豌豆的高茎对矮茎为显性"),
       QStringLiteral("A．1/4\tB．1/2\tC．3/4\tD．1"), QStringLiteral("2、观察下图："),
       QStringLiteral("2026 - 05 - 04")},
      {QStringLiteral("色觉是人眼辨别颜色的能力。"), QStringLiteral("红绿色盲最为常见。")},
      {QStringLiteral("下列属于相对性状的是（  ）")},
  };
  for (int i = 0; i < 4; ++i) {
    // A missing conversion reads as the marker text, so every piece for that index fails and the
    // whole text is printed.
    const QString text = textOf(office.viewer.opened[i], out);
    for (const QString& want : expected[i])
      EXPECT_TRUE(text.contains(want)) << i << ": " << text.toStdString();
  }
  const QString pdf = dir.filePath(QStringLiteral("pdf"));
  // Only the paper goes to PDF, since it is the one with a picture.
  ASSERT_TRUE(convert({office.viewer.opened[1]}, QStringLiteral("pdf"), pdf));
  // A size over 1000 bytes shows that a PDF was laid out; its content is not checked.
  EXPECT_GT(
      QFileInfo(pdf + QLatin1Char('/') + QFileInfo(office.viewer.opened[1]).completeBaseName() +
                QStringLiteral(".pdf"))
          .size(),
      1000);
}

// A flat ODF document written by hand has two paragraph styles and two bookmarks, one spanning two
// paragraphs and one around an inline picture. LibreOffice saves it as docx, and the docx reader
// must read back the text, bookmarks, picture and formats.
TEST_F(LibreOfficeTest, ReaderReadsBookmarksPicturesAndFormatsLibreOfficeWrote) {
  // A 40×20 green PNG in base64, as office:binary-data holds it.
  const QByteArray png = testing::pngPicture(Qt::green, 40, 20).toBase64();
  const QByteArray fodt =
      R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" xmlns:xlink="http://www.w3.org/1999/xlink" office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">
<office:automatic-styles>
<style:style style:name="P1" style:family="paragraph"><style:paragraph-properties fo:text-align="center"/><style:text-properties style:font-family-asian="黑体" fo:font-size="12pt" style:font-size-asian="12pt"/></style:style>
<style:style style:name="P2" style:family="paragraph"><style:paragraph-properties fo:text-align="justify"/><style:text-properties style:font-family-asian="宋体" fo:font-size="10.5pt" style:font-size-asian="10.5pt"/></style:style>
</office:automatic-styles>
<office:body><office:text>
<text:p text:style-name="P1">题库</text:p>
<text:p text:style-name="P2"><text:bookmark-start text:name="单选题第1题"/>第一段</text:p>
<text:p text:style-name="P2">第二段<text:bookmark-end text:name="单选题第1题"/></text:p>
<text:p text:style-name="P2"><text:bookmark-start text:name="实验题第15题"/>看图<draw:frame draw:name="i1" text:anchor-type="as-char" svg:width="1cm" svg:height="0.5cm"><draw:image><office:binary-data>)" +
      png +
      R"(</office:binary-data></draw:image></draw:frame>作答<text:bookmark-end text:name="实验题第15题"/></text:p>
<text:p text:style-name="P2">书签外</text:p>
</office:text></office:body></office:document>)";
  const QString source = dir.filePath(QStringLiteral("lo-bank.fodt"));
  ASSERT_TRUE(testing::writeFile(source, fodt));
  const QString out = dir.filePath(QStringLiteral("docx"));
  // The converter names its output after the source's base name, which is why lo-bank.docx is
  // opened below.
  ASSERT_TRUE(convert({source}, QStringLiteral("docx:MS Word 2007 XML"), out));
  QFile f(out + QStringLiteral("/lo-bank.docx"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const auto d = docx::readDocx(f.readAll());
  ASSERT_TRUE(d);
  const docx::Bookmark* first = d->findBookmark(QStringLiteral("单选题第1题"));
  ASSERT_NE(first, nullptr);
  // The reader joins the paragraphs inside a bookmark with \r, so a bookmark over two paragraphs
  // reads as 第一段, \r, 第二段.
  EXPECT_EQ(d->text(first->start, first->end), QStringLiteral("第一段\r第二段"));
  const docx::Bookmark* picture = d->findBookmark(QStringLiteral("实验题第15题"));
  ASSERT_NE(picture, nullptr);
  // The inline picture counts as one character in the text, between 看图 and 作答.
  EXPECT_EQ(d->text(picture->start, picture->end), QString::fromUtf8("看图\xEF\xBF\xBC作答"));
  // 看 and 图 are elements start and start+1, so the picture is element start+2.
  const docx::Element& pic = d->elements()[picture->start + 2];
  ASSERT_EQ(pic.kind, docx::Element::Kind::Picture);
  EXPECT_EQ(d->picture(pic).contentType, QStringLiteral("image/png"));
  // 1 cm is 914400 / 2.54 = 360000 EMU; the tolerance of 2000 EMU allows for rounding in
  // LibreOffice's export.
  EXPECT_NEAR(static_cast<double>(d->picture(pic).widthEmu), 360000.0, 2000.0);
  EXPECT_FALSE(QImage::fromData(d->picture(pic).bytes()).isNull());
  // Element 0 is the first character of 题库, in style P1 (黑体, 12pt). The bookmark's first element
  // is in style P2 (宋体, 10.5pt).
  EXPECT_EQ(d->format(d->elements()[0]), (docx::CharFormat{QStringLiteral("黑体"), 12}));
  EXPECT_EQ(d->format(d->elements()[first->start]),
            (docx::CharFormat{QStringLiteral("宋体"), 10.5}));
  // Alignment is read from a paragraph's end element: paragraphEndFrom gives the end of the
  // paragraph that holds the given position.
  EXPECT_EQ(d->elements()[d->paragraphEndFrom(0)].alignment, docx::Alignment::Center);
  EXPECT_EQ(d->elements()[d->paragraphEndFrom(first->start)].alignment, docx::Alignment::Justify);
  // Text outside every bookmark is read as well.
  EXPECT_TRUE(d->text(0, d->size()).contains(QStringLiteral("书签外")));

  // And a paper can be set from it, as from the bank.
  testing::FakeServices fakes;
  testing::FakeOffice office(fakes, dir.filePath(QStringLiteral("docs")));
  auto word = office.word.start();
  word->Documents().Add();
  // The picture bookmark of the file LibreOffice wrote can be inserted into a new document, just
  // as questions from the bank are.
  EXPECT_TRUE(word->Selection().InsertFile(f.fileName(), QStringLiteral("实验题第15题")));
}

// The engine's own bank, saved again by LibreOffice, must keep every bookmark with the same text
// and the same format on its first element.
TEST_F(LibreOfficeTest, OurBankSavedAgainByLibreOfficeKeepsItsBookmarks) {
  const QString copy = dir.filePath(QStringLiteral("bank.docx"));
  // The copy has a .docx name, so the converted file is out/bank.docx, as opened below.
  ASSERT_TRUE(QFile::copy(bankPath, copy));
  const QString out = dir.filePath(QStringLiteral("again"));
  ASSERT_TRUE(convert({copy}, QStringLiteral("docx:MS Word 2007 XML"), out));
  QFile f(out + QStringLiteral("/bank.docx"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const auto d = docx::readDocx(f.readAll());
  ASSERT_TRUE(d);
  const docx::DocumentModel bank = testing::bankDocument();
  // The bank model built in memory is the reference, so each of its bookmarks is checked by name
  // against the converted file.
  for (const docx::Bookmark& b : bank.bookmarks()) {
    const docx::Bookmark* r = d->findBookmark(b.name);
    ASSERT_NE(r, nullptr) << b.name.toStdString();
    EXPECT_EQ(d->text(r->start, r->end), bank.text(b.start, b.end)) << b.name.toStdString();
    EXPECT_EQ(d->format(d->elements()[r->start]), bank.format(bank.elements()[b.start]))
        << b.name.toStdString();
  }
}

}  // namespace
}  // namespace tess::office
