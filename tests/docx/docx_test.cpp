#include <gtest/gtest.h>

#include "docx/docx.h"
#include "docx/package.h"
#include "docx/units.h"
#include "fixtures.h"

namespace tess::docx {
namespace {

using testing::bankDocument;
using testing::packageWithBody;

const Bookmark& bookmark(const DocumentModel& d, const QString& name) {
  const Bookmark* b = d.findBookmark(name);
  EXPECT_NE(b, nullptr) << name.toStdString();
  static const Bookmark none;
  return b ? *b : none;
}

DocumentModel roundTrip(const DocumentModel& d) {
  const auto bytes = writeDocx(d);
  EXPECT_TRUE(bytes.has_value());
  auto back = readDocx(bytes.value_or(QByteArray()));
  EXPECT_TRUE(back.has_value());
  return back.value_or(DocumentModel::blank());
}

TEST(Docx, RoundTripKeepsTextParagraphsAndBookmarks) {
  const DocumentModel bank = bankDocument();
  const DocumentModel back = roundTrip(bank);
  EXPECT_EQ(back.text(0, back.size()), bank.text(0, bank.size()));
  ASSERT_EQ(back.bookmarks().size(), bank.bookmarks().size());
  for (const Bookmark& b : bank.bookmarks()) {
    const Bookmark& r = bookmark(back, b.name);
    EXPECT_EQ(back.text(r.start, r.end), bank.text(b.start, b.end)) << b.name.toStdString();
  }
  EXPECT_EQ(back.text(bookmark(back, QStringLiteral("单选题第1题")).start,
                      bookmark(back, QStringLiteral("单选题第1题")).end),
            QStringLiteral(
                "豌豆的高茎对矮茎为显性，Dd自交后代中高茎占（  ）\rA．1/4\tB．1/2\tC．3/4\tD．1"));
}

TEST(Docx, RoundTripKeepsFormatsAlignmentAndPictures) {
  const DocumentModel bank = bankDocument();
  const DocumentModel back = roundTrip(bank);
  ASSERT_EQ(back.size(), bank.size());
  for (qsizetype i = 0; i < bank.size(); ++i) {
    const Element& a = bank.elements()[i];
    const Element& b = back.elements()[i];
    ASSERT_EQ(a.kind, b.kind) << i;
    EXPECT_EQ(bank.format(a), back.format(b)) << i;
    if (a.kind == Element::Kind::ParagraphEnd) {
      EXPECT_EQ(a.alignment, b.alignment) << i;
    }
    if (a.kind == Element::Kind::Picture) {
      EXPECT_EQ(back.picture(b).bytes(), bank.picture(a).bytes());
      EXPECT_EQ(back.picture(b).contentType, QStringLiteral("image/png"));
      EXPECT_EQ(back.picture(b).widthEmu, 60 * kEmuPerPixel);
      EXPECT_EQ(back.picture(b).heightEmu, 30 * kEmuPerPixel);
    }
  }
}

// The default format, 宋体 10.5, is written once in the styles part and
// taken from there by text without run properties.
TEST(Docx, SizesAndFontsAreWrittenForChineseText) {
  struct Case {
    double points;
    const char* halfPoints;
    const char* font;
    const char* part;
  };
  const Case cases[] = {{10.5, "21", "宋体", "word/styles.xml"},
                        {12, "24", "黑体", "word/document.xml"},
                        {20, "40", "黑体", "word/document.xml"},
                        {10, "20", "宋体", "word/document.xml"}};
  for (const Case& c : cases) {
    DocumentModel d = DocumentModel::blank();
    d.insertText(0, u"遗传", CharFormat{QString::fromUtf8(c.font), c.points});
    const auto bytes = writeDocx(d);
    ASSERT_TRUE(bytes);
    PackageReader package(*bytes);
    ASSERT_EQ(package.error(), ReadError::None);
    const QByteArray xml = package.part(QString::fromLatin1(c.part)).value_or(QByteArray());
    EXPECT_TRUE(xml.contains(QByteArray("w:eastAsia=\"") + c.font + "\"")) << c.font;
    EXPECT_TRUE(xml.contains(QByteArray("<w:sz w:val=\"") + c.halfPoints + "\"/>")) << c.points;
    const bool inDefaults = QByteArrayView(c.part) == "word/styles.xml";
    EXPECT_EQ(package.part(QStringLiteral("word/document.xml"))->contains("<w:rPr>"), !inDefaults)
        << c.points;
    const DocumentModel back = roundTrip(d);
    EXPECT_EQ(back.format(back.elements()[0]), d.format(d.elements()[0])) << c.points;
  }
}

TEST(Docx, AlignmentValuesAreWrittenAndEveryValueIsRead) {
  struct Case {
    Alignment alignment;
    const char* written;
  };
  for (const Case& c : {Case{Alignment::Left, "left"}, Case{Alignment::Center, "center"},
                        Case{Alignment::Right, "right"}, Case{Alignment::Justify, "both"}}) {
    DocumentModel d;
    d.appendText(u"x", CharFormat{});
    d.appendParagraphEnd(c.alignment, CharFormat{});
    PackageReader package(*writeDocx(d));
    const QByteArray xml = package.part(QStringLiteral("word/document.xml")).value_or(QByteArray());
    EXPECT_TRUE(xml.contains(QByteArray("<w:jc w:val=\"") + c.written + "\"/>")) << c.written;
  }
  struct Read {
    const char* value;
    Alignment alignment;
  };
  for (const Read& r :
       {Read{"start", Alignment::Left}, Read{"end", Alignment::Right},
        Read{"distribute", Alignment::Justify}, Read{"center", Alignment::Center}}) {
    const QByteArray body =
        QByteArray(
            "<w:document "
            "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
            "<w:p><w:pPr><w:jc w:val=\"") +
        r.value + "\"/></w:pPr><w:r><w:t>x</w:t></w:r></w:p></w:body></w:document>";
    const auto d = readDocx(packageWithBody(body));
    ASSERT_TRUE(d) << r.value;
    EXPECT_EQ(d->elements()[1].alignment, r.alignment) << r.value;
  }
}

TEST(Docx, PackageHasNoZip64RecordsAndTheRequiredParts) {
  const auto bytes = writeDocx(bankDocument());
  ASSERT_TRUE(bytes);
  EXPECT_FALSE(bytes->contains(QByteArray("PK\x06\x06", 4)));
  EXPECT_FALSE(bytes->contains(QByteArray("PK\x06\x07", 4)));
  PackageReader package(*bytes);
  for (const char* part :
       {"[Content_Types].xml", "_rels/.rels", "word/document.xml", "word/styles.xml",
        "word/settings.xml", "word/_rels/document.xml.rels", "word/media/image1.png"})
    EXPECT_TRUE(package.has(QString::fromLatin1(part))) << part;
  const QByteArray settings =
      package.part(QStringLiteral("word/settings.xml")).value_or(QByteArray());
  EXPECT_TRUE(settings.contains("w:val=\"15\""));
}

TEST(Docx, CharactersXmlCannotHoldAreLeftOutAndTheRestKept) {
  DocumentModel d = DocumentModel::blank();
  d.insertText(0,
               QStringView(u"a\x01"
                           u"b\x1F"
                           u"c\xFFFE"
                           u"d\x0B"
                           u"e"),
               CharFormat{});
  const DocumentModel back = roundTrip(d);
  EXPECT_EQ(back.text(0, back.size()), QStringLiteral("abcd\ve\r"));
}

TEST(Docx, BookmarksAtEveryPlaceSurviveRoundTrip) {
  DocumentModel d;
  d.appendText(u"一二", CharFormat{});
  d.appendParagraphEnd(Alignment::Left, CharFormat{});
  d.appendText(u"三四", CharFormat{});
  d.appendParagraphEnd(Alignment::Left, CharFormat{});
  struct Case {
    const char* name;
    qsizetype start, end;
  };
  const Case cases[] = {{"整篇", 0, 6}, {"跨段", 1, 4}, {"空的", 1, 1},
                        {"段尾", 2, 3}, {"段首", 3, 5}, {"_Toc1", 0, 2}};
  for (const Case& c : cases) d.addBookmark(QString::fromUtf8(c.name), c.start, c.end);
  const DocumentModel back = roundTrip(d);
  for (const Case& c : cases) {
    const Bookmark& b = bookmark(back, QString::fromUtf8(c.name));
    EXPECT_EQ(b.start, c.start) << c.name;
    EXPECT_EQ(b.end, c.end) << c.name;
  }
}

// What Word itself writes around the content: compatibility markup, revision
// ids, proofing marks, fields, hyperlinks, content controls, tables,
// alternate content with a fallback picture, styles with theme fonts.
TEST(Docx, ABookmarkAddedUnderANameHeldReplacesItAndRemovingOneKeepsTheOthers) {
  DocumentModel d;
  d.appendText(u"一二三四五六", CharFormat{});
  d.appendParagraphEnd(Alignment::Left, CharFormat{});
  for (int i = 0; i < 6; ++i) d.addBookmark(QStringLiteral("b%1").arg(i), i, i + 1);
  d.addBookmark(QStringLiteral("B2"), 0, 6);  // names are told apart regardless of case
  ASSERT_EQ(d.bookmarks().size(), 6u);
  EXPECT_EQ(bookmark(d, QStringLiteral("b2")).name, QStringLiteral("B2"));
  EXPECT_EQ(bookmark(d, QStringLiteral("b2")).start, 0);
  EXPECT_EQ(bookmark(d, QStringLiteral("b2")).end, 6);
  EXPECT_TRUE(d.removeBookmark(QStringLiteral("B1")));
  EXPECT_TRUE(d.removeBookmark(QStringLiteral("b5")));
  EXPECT_FALSE(d.removeBookmark(QStringLiteral("b1")));
  EXPECT_EQ(d.findBookmark(QStringLiteral("b1")), nullptr);
  EXPECT_EQ(d.findBookmark(QStringLiteral("b5")), nullptr);
  ASSERT_EQ(d.bookmarks().size(), 4u);
  for (int i : {0, 3, 4}) {
    EXPECT_EQ(bookmark(d, QStringLiteral("b%1").arg(i)).start, i);
    EXPECT_EQ(bookmark(d, QStringLiteral("b%1").arg(i)).end, i + 1);
  }
  d.addBookmark(QStringLiteral("b1"), 2, 3);
  EXPECT_EQ(bookmark(d, QStringLiteral("b1")).start, 2);
  EXPECT_EQ(d.bookmarks().size(), 5u);
}

TEST(Docx, ReadsWordStyleMarkupAndKeepsTheTextAroundUnknownElements) {
  const QByteArray body = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:wpc="http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas" xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:v="urn:schemas-microsoft-com:vml" xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:w14="http://schemas.microsoft.com/office/word/2010/wordml" xmlns:wps="http://schemas.microsoft.com/office/word/2010/wordprocessingShape" xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture" mc:Ignorable="w14 wp14">
<w:body>
<w:p w:rsidR="00A1" w:rsidRDefault="00A1"><w:pPr><w:jc w:val="center"/></w:pPr><w:bookmarkStart w:id="0" w:name="_GoBack"/><w:bookmarkEnd w:id="0"/><w:r><w:rPr><w:rFonts w:hint="eastAsia"/></w:rPr><w:t>标</w:t></w:r><w:proofErr w:type="spellStart"/><w:r><w:t>题</w:t></w:r><w:proofErr w:type="spellEnd"/></w:p>
<w:p><w:bookmarkStart w:id="1" w:name="单选题第1题"/><w:r><w:rPr><w:rFonts w:ascii="宋体" w:eastAsia="宋体" w:hAnsi="宋体"/><w:sz w:val="36.5"/></w:rPr><w:t xml:space="preserve">第一 </w:t></w:r><w:hyperlink r:id="rId9"><w:r><w:t>链接</w:t></w:r></w:hyperlink><w:smartTag w:uri="x" w:element="y"><w:r><w:t>标记</w:t></w:r></w:smartTag><w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> PAGE </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>7</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r><w:del w:id="5" w:author="x"><w:r><w:delText>删去</w:delText></w:r></w:del><w:ins w:id="6" w:author="x"><w:r><w:t>加入</w:t></w:r></w:ins><w:r><w:lastRenderedPageBreak/><w:tab/><w:t>尾</w:t><w:br/><w:t>行</w:t></w:r></w:p>
<w:sdt><w:sdtPr><w:alias w:val="x"/></w:sdtPr><w:sdtContent><w:p><w:r><w:t>控件</w:t></w:r></w:p></w:sdtContent></w:sdt>
<w:tbl><w:tblPr><w:tblW w:w="0" w:type="auto"/></w:tblPr><w:tblGrid><w:gridCol w:w="100"/></w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w="100"/></w:tcPr><w:p><w:r><w:t>格子</w:t></w:r></w:p></w:tc></w:tr></w:tbl>
<w:p><w:r><mc:AlternateContent><mc:Choice Requires="wps"><w:drawing><wp:anchor><wp:extent cx="1" cy="1"/><a:graphic><a:graphicData><wps:wsp><wps:txbx><w:txbxContent><w:p><w:r><w:t>选择</w:t></w:r></w:p></w:txbxContent></wps:txbx></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></mc:Choice><mc:Fallback><w:pict><v:shape><v:imagedata r:id="rId5"/></v:shape></w:pict></mc:Fallback></mc:AlternateContent></w:r><w:r><w:drawing><wp:inline><wp:extent cx="952500" cy="476250"/><wp:docPr id="3" name="p"/><a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:pic><pic:blipFill><a:blip r:embed="rId5"/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r><w:r><w:drawing><wp:inline><wp:extent cx="10" cy="10"/><a:graphic><a:graphicData><pic:pic><pic:blipFill><a:blip r:link="rId6"/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r><w:r><w:t>图后</w:t></w:r><w:bookmarkEnd w:id="1"/></w:p>
<w:bookmarkEnd w:id="77"/><w:bookmarkStart w:id="8" w:name="没有结束"/>
<w:sectPr><w:pgSz w:w="11906" w:h="16838"/></w:sectPr></w:body></w:document>)";
  const QByteArray rels =
      R"(<Relationship Id="rId5" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/image1.png"/>)"
      R"(<Relationship Id="rId6" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="http://example.invalid/x.png" TargetMode="External"/>)"
      R"(<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink" Target="http://example.invalid/" TargetMode="External"/>)"
      R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="/word/styles.xml"/>)"
      R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme" Target="theme/theme1.xml"/>)";
  const QByteArray styles = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:asciiTheme="minorHAnsi" w:eastAsiaTheme="minorEastAsia" w:hAnsiTheme="minorHAnsi" w:cstheme="minorBidi"/><w:kern w:val="2"/><w:sz w:val="21"/><w:szCs w:val="22"/></w:rPr></w:rPrDefault><w:pPrDefault/></w:docDefaults>
<w:style w:type="paragraph" w:default="1" w:styleId="a"><w:name w:val="Normal"/><w:pPr><w:jc w:val="both"/></w:pPr></w:style></w:styles>)";
  const QByteArray theme =
      R"(<a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><a:themeElements><a:fontScheme name="Office"><a:majorFont><a:latin typeface="Calibri Light"/><a:ea typeface=""/></a:majorFont><a:minorFont><a:latin typeface="Calibri"/><a:ea typeface=""/><a:font script="Hans" typeface="等线"/></a:minorFont></a:fontScheme></a:themeElements></a:theme>)";
  const auto d = readDocx(
      packageWithBody(body, rels,
                      {{QStringLiteral("word/styles.xml"), styles},
                       {QStringLiteral("word/theme/theme1.xml"), theme},
                       {QStringLiteral("word/media/image1.png"), testing::pngPicture(Qt::blue)}}));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->text(0, d->size()),
            QString::fromUtf8(
                "标题\r第一 链接标记7加入\t尾\v行\r控件\r格子\r\xEF\xBF\xBC\xEF\xBF\xBC图后\r"));
  EXPECT_EQ(d->elements()[2].alignment, Alignment::Center);
  EXPECT_EQ(d->elements()[17].alignment, Alignment::Justify);  // from the default paragraph style
  EXPECT_EQ(d->format(d->elements()[0]), (CharFormat{QStringLiteral("等线"), 10.5}));
  EXPECT_EQ(d->format(d->elements()[3]), (CharFormat{QStringLiteral("宋体"), 18.25}));
  const Bookmark& b = bookmark(*d, QStringLiteral("单选题第1题"));
  EXPECT_EQ(d->text(b.start, b.end).left(3), QStringLiteral("第一 "));
  EXPECT_TRUE(d->text(b.start, b.end).endsWith(QStringLiteral("图后")));
  EXPECT_EQ(d->findBookmark(QStringLiteral("没有结束")), nullptr);
  ASSERT_NE(d->findBookmark(QStringLiteral("_GoBack")), nullptr);
  int pictures = 0;
  for (const Element& e : d->elements())
    if (e.kind == Element::Kind::Picture) {
      ++pictures;
      EXPECT_EQ(d->picture(e).contentType, QStringLiteral("image/png"));
    }
  EXPECT_EQ(pictures, 2);  // the fallback and the inline one; the linked one is never fetched
}

}  // namespace
}  // namespace tess::docx

namespace tess::docx {
namespace {

const QByteArray kOpen =
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><w:body>";
const QByteArray kClose = "</w:body></w:document>";

// LibreOffice 7 writes a bookmark across paragraphs as an unclosed start and
// a second start of the same name just before the end.
TEST(Docx, ABookmarkAcrossParagraphsAsLibreOfficeWritesItKeepsItsWholeRange) {
  const auto d = readDocx(testing::packageWithBody(
      kOpen +
      "<w:p><w:r><w:t>前</w:t></w:r><w:bookmarkStart w:id=\"0\" "
      "w:name=\"题\"/><w:r><w:t>甲</w:t></w:r></w:p>"
      "<w:p><w:bookmarkStart w:id=\"1\" w:name=\"题\"/><w:r><w:t>乙</w:t></w:r><w:bookmarkEnd "
      "w:id=\"1\"/></w:p>" +
      kClose));
  ASSERT_TRUE(d);
  const Bookmark* b = d->findBookmark(QStringLiteral("题"));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(d->text(b->start, b->end), QStringLiteral("甲\r乙"));
}

TEST(Docx, PictureSizesOutOfReasonFallBackToThePicturesOwnSize) {
  const QByteArray rels =
      R"(<Relationship Id="p" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/p.png"/>)";
  for (const char* extent :
       {R"(cx="-5" cy="10")", R"(cx="999999999999999" cy="1")", R"(cx="x" cy="y")"}) {
    const auto d = readDocx(testing::packageWithBody(
        kOpen + "<w:p><w:r><w:drawing><wp:inline><wp:extent " + extent +
            "/><a:blip r:embed=\"p\"/></wp:inline></w:drawing></w:r></w:p>" + kClose,
        rels, {{QStringLiteral("word/media/p.png"), testing::pngPicture(Qt::red, 60, 30)}}));
    ASSERT_TRUE(d) << extent;
    ASSERT_EQ(d->elements()[0].kind, Element::Kind::Picture) << extent;
    EXPECT_EQ(d->picture(d->elements()[0]).widthEmu, 60 * kEmuPerPixel) << extent;
    EXPECT_EQ(d->picture(d->elements()[0]).heightEmu, 30 * kEmuPerPixel) << extent;
  }
}

TEST(Docx, OnePictureDrawnAtSeveralSizesIsStoredOnceAndKeepsEachSize) {
  // Read back, each size is a picture of its own around the same image data.
  DocumentModel d;
  const QByteArray png = testing::pngPicture(Qt::red, 60, 30);
  for (int width : {60, 120, 120, 240}) d.appendPicture(testing::pictureOf(png, width, 30), {});
  d.appendParagraphEnd(Alignment::Left, {});
  const auto again = writeDocx(roundTrip(d));
  ASSERT_TRUE(again);
  PackageReader package(*again);
  EXPECT_TRUE(package.has(QStringLiteral("word/media/image1.png")));
  EXPECT_FALSE(package.has(QStringLiteral("word/media/image2.png")));
  const auto back = readDocx(*again);
  ASSERT_TRUE(back);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(back->picture(back->elements()[i]).widthEmu, d.picture(d.elements()[i]).widthEmu)
        << i;
}

// Pictures are read when first shown or written, and checked then: a picture
// part whose bytes no longer match its checksum is left out of the paper
// written from the document and of its preview, while the rest stays. A
// drawing without a usable size has the picture read at once for its own
// size, so a damaged one is left out of the story itself.
TEST(Docx, APicturePartDamagedInTheFileIsLeftOutWhenFirstNeeded) {
  const QByteArray rels =
      R"(<Relationship Id="p" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/p.png"/>)";
  const QByteArray png = testing::pngPicture(Qt::red, 60, 30);
  struct Case {
    const char* extent;
    bool inStory;
  };
  for (const Case c : {Case{R"(cx="571500" cy="285750")", true}, Case{R"(cx="0" cy="0")", false}}) {
    QByteArray file = testing::packageWithBody(
        kOpen + "<w:p><w:r><w:t>前</w:t></w:r><w:r><w:drawing><wp:inline><wp:extent " + c.extent +
            "/><a:blip "
            "r:embed=\"p\"/></wp:inline></w:drawing></w:r><w:r><w:t>后</w:t></w:r></w:p>" +
            kClose,
        rels, {{QStringLiteral("word/media/p.png"), png}});
    // Stored as it is: one byte in the middle of its pixel data changed.
    const qsizetype at = file.indexOf(png) + png.size() / 2;
    ASSERT_GT(at, png.size() / 2);
    file[at] = static_cast<char>(file[at] ^ 0x5A);
    const auto d = readDocx(file);
    ASSERT_TRUE(d) << c.extent;
    EXPECT_EQ(d->text(0, d->size()),
              c.inStory ? QStringLiteral("前\uFFFC后\r") : QStringLiteral("前后\r"))
        << c.extent;
    if (!c.inStory) continue;
    const Picture& picture = d->picture(d->elements()[1]);
    EXPECT_TRUE(picture.bytes().isEmpty());
    const auto written = writeDocx(*d);
    ASSERT_TRUE(written);
    PackageReader package(*written);
    EXPECT_FALSE(package.has(QStringLiteral("word/media/image1.png")));
    const auto back = readDocx(*written);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->text(0, back->size()), QStringLiteral("前后\r"));
  }
  // The same file undamaged keeps its picture, read when it is written.
  const auto d = readDocx(testing::packageWithBody(
      kOpen +
          R"(<w:p><w:r><w:drawing><wp:inline><wp:extent cx="571500" cy="285750"/><a:blip r:embed="p"/></wp:inline></w:drawing></w:r></w:p>)" +
          kClose,
      rels, {{QStringLiteral("word/media/p.png"), png}}));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->picture(d->elements()[0]).bytes(), png);
  const auto back = readDocx(*writeDocx(*d));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->picture(back->elements()[0]).bytes(), png);
}

// The XML of a part as any parser reads it: references, CDATA, comments,
// processing instructions, other prefixes for the same namespace, a default
// namespace, quotes of either kind, line ends, UTF-16.
TEST(Docx, PartsAreReadWithEveryFormOfXmlAParserAccepts) {
  struct Case {
    const char* what;
    QByteArray documentXml;
    QString text;
  };
  const QByteArray w = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
  const Case cases[] = {
      {"references",
       kOpen + "<w:p><w:r><w:t>a&amp;b&lt;&gt;&quot;&apos;&#x4E2D;&#25991;</w:t></w:r></w:p>" +
           kClose,
       QStringLiteral("a&b<>\"'中文\r")},
      {"CDATA", kOpen + "<w:p><w:r><w:t><![CDATA[<x>&amp;]]></w:t></w:r></w:p>" + kClose,
       QStringLiteral("<x>&amp;\r")},
      {"comments and instructions",
       "<?xml version='1.0'?><!-- 前 -->" + kOpen +
           "<w:p><w:r><w:t>前<!-- 注 -->后<?pi x?></w:t></w:r></w:p>" + kClose + "<!-- 后 -->\n",
       QStringLiteral("前后\r")},
      {"another prefix",
       "<ww:document xmlns:ww=\"" + w +
           "\"><ww:body><ww:p><ww:r><ww:t>乙</ww:t></ww:r></ww:p></ww:body></ww:document>",
       QStringLiteral("乙\r")},
      {"default namespace",
       "<document xmlns=\"" + w + "\"><body><p><r><t>丙</t></r></p></body></document>",
       QStringLiteral("丙\r")},
      {"quotes and blanks in tags",
       "<w:document xmlns:w='" + w +
           "' ><w:body\n><w:p ><w:r\t><w:t xml:space = 'preserve' > 丁 </w:t "
           "></w:r></w:p></w:body></w:document>",
       QStringLiteral(" 丁 \r")},
      {"line ends", kOpen + "<w:p><w:r><w:t>a\r\nb\rc</w:t></w:r></w:p>" + kClose,
       QStringLiteral("a\nb\nc\r")},
      {"characters beyond 16 bits and bytes that are no UTF-8",
       kOpen + "<w:p><w:r><w:t>\xEF\xBB\xBF\xF0\x9D\x84\x9E\xC3(\xED\xA0\x80</w:t></w:r></w:p>" +
           kClose,
       QStringView(u"\uFEFF\U0001D11E\uFFFD(\uFFFD\uFFFD\uFFFD\r").toString()},
      {"byte order mark", "\xEF\xBB\xBF" + kOpen + "<w:p><w:r><w:t>戊</w:t></w:r></w:p>" + kClose,
       QStringLiteral("戊\r")},
  };
  for (const Case& c : cases) {
    const auto d = readDocx(packageWithBody(c.documentXml));
    ASSERT_TRUE(d) << c.what;
    EXPECT_EQ(d->text(0, d->size()), c.text) << c.what;
  }
  const QString utf16 =
      QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>") + QString::fromUtf8(kOpen) +
      QStringLiteral("<w:p><w:r><w:t>己</w:t></w:r></w:p>") + QString::fromUtf8(kClose);
  QByteArray le("\xFF\xFE", 2);
  le.append(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2);
  const auto d = readDocx(packageWithBody(le));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->text(0, d->size()), QStringLiteral("己\r"));
}

// Run properties that repeat byte for byte are read once; the same bytes
// under another binding of their prefix mean something else.
TEST(Docx, RepeatedRunPropertiesAreReadAgainWhereTheirPrefixMeansAnotherNamespace) {
  const QByteArray run =
      "<w:p><w:r><w:rPr><x:b/><x:sz x:val=\"40\"/></w:rPr><w:t>字</w:t></w:r></w:p>";
  const auto d = readDocx(testing::packageWithBody(
      "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
      "xmlns:x=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
      run + run + "<w:customXml xmlns:x=\"urn:other\">" + run + "</w:customXml>" + run + kClose));
  ASSERT_TRUE(d);
  ASSERT_EQ(d->text(0, d->size()), QStringLiteral("字\r字\r字\r字\r"));
  const bool bold[] = {true, true, false, true};
  for (int i = 0; i < 4; ++i) {
    const CharFormat& f = d->format(d->elements()[i * 2]);
    EXPECT_EQ(f.bold, bold[i]) << i;
    EXPECT_EQ(f.size, bold[i] ? 20 : 10.5) << i;
  }
}

TEST(Docx, TextInsideATextBoxJoinsItsParagraphAndMissingPicturesAreLeftOut) {
  const auto d = readDocx(testing::packageWithBody(
      kOpen +
      "<w:p><w:r><w:t>外</w:t></w:r><w:r><w:pict><w:txbxContent><w:p><w:r><w:t>框</w:t></w:r></w:p>"
      "</w:txbxContent></w:pict></w:r><w:r><w:drawing><wp:inline><a:blip "
      "r:embed=\"nowhere\"/></wp:inline>"
      "</w:drawing><w:t>后</w:t></w:r></w:p>" +
      kClose));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->text(0, d->size()), QStringLiteral("外框后\r"));
}

}  // namespace
}  // namespace tess::docx

#include <QSet>
#include <cmath>

#include "docx/render.h"

namespace tess::docx {
namespace {

// The leftmost column with ink in it, or -1.
int firstInkColumn(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  for (int x = 0; x < rgb.width(); ++x)
    for (int y = 0; y < rgb.height(); ++y)
      if (qGray(rgb.pixel(x, y)) < 128) return x;
  return -1;
}

TEST(Render, TextIsDrawnWhereItsAlignmentPutsItAndLargerTextIsTaller) {
  const auto picture = [](Alignment alignment, double size) {
    DocumentModel d;
    d.appendText(u"豌豆杂交", CharFormat{QStringLiteral("宋体"), size});
    d.appendParagraphEnd(alignment, CharFormat{QStringLiteral("宋体"), size});
    return renderContent(d);
  };
  const QImage left = picture(Alignment::Left, 10.5);
  const QImage centred = picture(Alignment::Center, 10.5);
  const QImage right = picture(Alignment::Right, 10.5);
  EXPECT_EQ(left.width(), kRenderWidthPixels);
  ASSERT_GE(firstInkColumn(left), 0);
  EXPECT_LT(firstInkColumn(left), 20);
  EXPECT_GT(firstInkColumn(centred), kRenderWidthPixels / 2 - 60);
  EXPECT_GT(firstInkColumn(right), firstInkColumn(centred));
  EXPECT_GT(picture(Alignment::Left, 20).height(), left.height());
}

// The greys of the pixels in `rect`, each counted once.
QSet<int> greysIn(const QImage& image, const QRect& rect) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  QSet<int> greys;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) greys.insert(qGray(rgb.pixel(x, y)));
  return greys;
}

// Where a picture stands in a rendering: the box around its ink.
QRect inkBox(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  QRect box;
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x)
      if (qGray(rgb.pixel(x, y)) < 250) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(Render, APictureDrawnSmallerIsScaledSmoothlySoThinStrokesStayAsGrey) {
  // One-pixel columns halved: smoothing makes them an even grey, where
  // dropping every other column leaves black or white.
  const QByteArray png = testing::stripedPicture(200, 100);
  for (Alignment alignment : {Alignment::Left, Alignment::Center}) {
    DocumentModel d;
    d.appendPicture(testing::pictureOf(png, 100, 50), CharFormat{});
    d.appendParagraphEnd(alignment, CharFormat{});
    const QImage shown = renderContent(d);
    const QRect box = inkBox(shown);
    ASSERT_EQ(box.size(), QSize(100, 50));
    const QSet<int> greys = greysIn(shown, box);
    for (int grey : greys) {
      EXPECT_GT(grey, 96);
      EXPECT_LT(grey, 160);
    }
    // Unsmoothed, the same halving keeps every other column: all black or,
    // as here, all white.
    const QImage unsmoothed = QImage::fromData(png).scaled(100, 50);
    EXPECT_TRUE(greysIn(unsmoothed, unsmoothed.rect()).subtract({0, 255}).isEmpty());
  }
}

TEST(Render, APictureAtItsOwnSizeIsDrawnPixelForPixel) {
  // Black in its first and last columns, so that its ink is all of it.
  const QByteArray png = testing::stripedPicture(101, 40);
  for (Alignment alignment : {Alignment::Left, Alignment::Center, Alignment::Right}) {
    DocumentModel d;
    d.appendPicture(testing::pictureOf(png, 101, 40), CharFormat{});
    d.appendParagraphEnd(alignment, CharFormat{});
    const QImage shown = renderContent(d).convertToFormat(QImage::Format_RGB32);
    const QRect box = inkBox(shown);
    ASSERT_EQ(box.size(), QSize(101, 40));
    EXPECT_EQ(shown.copy(box), QImage::fromData(png).convertToFormat(QImage::Format_RGB32));
  }
}

TEST(Render, PicturesPastThePixelOrScanCapsAreLeftOut) {
  const auto rendering = [](const QByteArray& png) {
    DocumentModel d;
    d.appendText(u"下图", CharFormat{});
    if (!png.isEmpty()) d.appendPicture(testing::pictureOf(png, 300, 300), CharFormat{});
    d.appendParagraphEnd(Alignment::Left, CharFormat{});
    return renderContent(d);
  };
  // Side lengths just past and just within the cap, one bit a pixel: a few
  // megabytes whichever way a decoder reads them.
  const int past = static_cast<int>(std::ceil(std::sqrt(double(kMaxPicturePixels + 1))));
  EXPECT_EQ(rendering(testing::stripedPicture(past, past)), rendering({}));
  EXPECT_EQ(rendering(QByteArray("not a picture")), rendering({}));
  EXPECT_NE(rendering(testing::stripedPicture(past - 1, past - 1)), rendering({}));
  // A JPEG of a few bytes a scan, whose scans are past the cap or at it.
  EXPECT_EQ(rendering(testing::jpegWithScans(64, 64, kMaxPictureScans + 1)), rendering({}));
  EXPECT_NE(rendering(testing::jpegWithScans(64, 64, kMaxPictureScans)), rendering({}));
}

// A paragraph is laid out up to kMaxParagraphPositions: what follows in it is
// left out, and the next paragraph still shown.
TEST(Render, TheRestOfAnOverlongParagraphIsLeftOut) {
  const auto rendering = [](qsizetype letters, bool next) {
    DocumentModel d;
    d.appendText(QString(letters, u'a'), CharFormat{});
    d.appendParagraphEnd(Alignment::Left, CharFormat{});
    if (next) d.appendText(u"下一段", CharFormat{});
    d.appendParagraphEnd(Alignment::Left, CharFormat{});
    return renderContent(d);
  };
  const QImage atCap = rendering(kMaxParagraphPositions, true);
  EXPECT_EQ(rendering(4 * kMaxParagraphPositions, true), atCap);
  EXPECT_NE(rendering(kMaxParagraphPositions - 100, true), atCap);
  EXPECT_NE(rendering(kMaxParagraphPositions, false), atCap);
}

}  // namespace
}  // namespace tess::docx

namespace tess::docx {
namespace {

TEST(Docx, EmphasisAndRaisedOrLoweredLettersSurviveRoundTrip) {
  CharFormat bold;
  bold.bold = true;
  CharFormat italic;
  italic.italic = true;
  CharFormat underline;
  underline.underline = true;
  CharFormat raised;
  raised.vertical = VerticalAlign::Superscript;
  CharFormat lowered;
  lowered.vertical = VerticalAlign::Subscript;
  lowered.fontName = QStringLiteral("Times New Roman");
  DocumentModel d;
  for (const CharFormat& f : {bold, italic, underline, raised, lowered, CharFormat{}})
    d.appendText(u"X", f);
  d.appendParagraphEnd(Alignment::Left, CharFormat{});
  const DocumentModel back = roundTrip(d);
  ASSERT_EQ(back.size(), d.size());
  for (qsizetype i = 0; i < d.size(); ++i)
    EXPECT_EQ(back.format(back.elements()[i]), d.format(d.elements()[i])) << i;
}

TEST(Docx, EmphasisIsReadFromStylesAndSwitchedOffByTheRun) {
  const QByteArray styles =
      R"(<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:style w:type="paragraph" w:styleId="Strong"><w:rPr><w:b/><w:u w:val="double"/></w:rPr></w:style></w:styles>)";
  const QByteArray body =
      R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>
<w:p><w:pPr><w:pStyle w:val="Strong"/></w:pPr><w:r><w:t>粗</w:t></w:r><w:r><w:rPr><w:b w:val="0"/><w:u w:val="none"/><w:vertAlign w:val="superscript"/><w:i w:val="true"/></w:rPr><w:t>B</w:t></w:r></w:p></w:body></w:document>)";
  const QByteArray rels =
      R"(<Relationship Id="s" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)";
  const auto d =
      readDocx(testing::packageWithBody(body, rels, {{QStringLiteral("word/styles.xml"), styles}}));
  ASSERT_TRUE(d);
  const CharFormat& strong = d->format(d->elements()[0]);
  EXPECT_TRUE(strong.bold);
  EXPECT_TRUE(strong.underline);
  const CharFormat& letter = d->format(d->elements()[1]);
  EXPECT_FALSE(letter.bold);
  EXPECT_FALSE(letter.underline);
  EXPECT_TRUE(letter.italic);
  EXPECT_EQ(letter.vertical, VerticalAlign::Superscript);
}

// The reader keeps the style of the paragraph before; paragraphs that switch
// between styles must still each take their own.
TEST(Docx, ParagraphsTakeTheAlignmentOfTheirOwnStyle) {
  const QByteArray styles =
      R"(<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:style w:type="paragraph" w:default="1" w:styleId="Body"><w:pPr><w:jc w:val="both"/></w:pPr></w:style>
<w:style w:type="paragraph" w:styleId="Title"><w:pPr><w:jc w:val="center"/></w:pPr><w:rPr><w:sz w:val="40"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Note"><w:basedOn w:val="Title"/><w:pPr><w:jc w:val="right"/></w:pPr></w:style></w:styles>)";
  const QByteArray body =
      R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>
<w:p><w:pPr><w:pStyle w:val="Title"/></w:pPr><w:r><w:t>A</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="Note"/></w:pPr><w:r><w:t>B</w:t></w:r></w:p>
<w:p><w:r><w:t>C</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="Title"/><w:jc w:val="left"/></w:pPr><w:r><w:t>D</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="Missing"/></w:pPr><w:r><w:t>E</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="Title"/></w:pPr><w:r><w:t>F</w:t></w:r></w:p></w:body></w:document>)";
  const QByteArray rels =
      R"(<Relationship Id="s" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)";
  const auto d =
      readDocx(testing::packageWithBody(body, rels, {{QStringLiteral("word/styles.xml"), styles}}));
  ASSERT_TRUE(d);
  const struct {
    Alignment alignment;
    double size;
  } expected[] = {{Alignment::Center, 20}, {Alignment::Right, 20},     {Alignment::Justify, 10.5},
                  {Alignment::Left, 20},   {Alignment::Justify, 10.5}, {Alignment::Center, 20}};
  const auto paragraphs = d->paragraphs();
  ASSERT_EQ(paragraphs.size(), std::size(expected));
  for (size_t i = 0; i < paragraphs.size(); ++i) {
    const Element& end = d->elements()[paragraphs[i].end];
    EXPECT_EQ(end.alignment, expected[i].alignment) << i;
    EXPECT_EQ(d->format(d->elements()[paragraphs[i].begin]).size, expected[i].size) << i;
  }
}

}  // namespace
}  // namespace tess::docx
