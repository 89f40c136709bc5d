#include "docx_fuzz.h"

#include <cstdlib>

#include "../fixtures.h"
#include "docx/docx.h"
#include "docx/package.h"

namespace tess::testing {

namespace {

[[noreturn]] void finding(const char* what) {
  std::fprintf(stderr, "finding: %s\n", what);
  std::abort();
}

const QStringList kParts = {
    QStringLiteral("[Content_Types].xml"),  QStringLiteral("_rels/.rels"),
    QStringLiteral("word/document.xml"),    QStringLiteral("word/_rels/document.xml.rels"),
    QStringLiteral("word/styles.xml"),      QStringLiteral("word/settings.xml"),
    QStringLiteral("word/media/image1.png")};

}  // namespace

void fuzzDocx(const std::uint8_t* data, std::size_t size) {
  QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  // Anything but a zip is taken as the main part of a sound package, so that
  // the XML gets past the zip checksums.
  if (!input.startsWith("PK")) {
    static const QByteArray carrier = fuzzSeeds().front();
    input = withMainPart(carrier, input);
  }
  const auto doc = docx::readDocx(input);
  if (!doc) return;
  if (doc->size() == 0 || doc->elements().back().kind != docx::Element::Kind::ParagraphEnd)
    finding("a document that does not end with a paragraph end");
  docx::DocumentModel paper = docx::DocumentModel::blank();
  for (const docx::Bookmark& b : doc->bookmarks()) {
    if (b.start < 0 || b.end < b.start || b.end > doc->size())
      finding("a bookmark outside its document");
    paper.insertContent(paper.size() - 1, doc->slice(b.start, b.end));
    paper.insertText(paper.size() - 1, u"\r", docx::CharFormat{});
  }
  for (const docx::DocumentModel* d : {&*doc, static_cast<const docx::DocumentModel*>(&paper)}) {
    const auto bytes = docx::writeDocx(*d);
    if (!bytes) finding("a document that cannot be written");
    // Our own output is trusted: its size follows the input's story, which
    // may pack tighter than the caps on a stranger's file allow.
    docx::PackageLimits own;
    own.maxInflateRatio = 1 << 20;
    own.maxTotalInflated = 1LL << 30;
    own.maxPartSize = 1LL << 30;
    own.maxMarkup = 1LL << 30;
    const auto back = docx::readDocx(*bytes, own);
    if (!back) finding("a written document that cannot be read");
    if (back->text(0, back->size()).size() > d->size()) finding("text grew on the way through");
  }
}

std::vector<QByteArray> fuzzSeeds() {
  std::vector<QByteArray> seeds{*docx::writeDocx(bankDocument())};
  const QByteArray wordStyle = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:v="urn:schemas-microsoft-com:vml" xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"><w:body>
<w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:bookmarkStart w:id="0" w:name="单选题第1题"/><w:r><w:rPr><w:rFonts w:ascii="宋体" w:eastAsia="宋体"/><w:sz w:val="21"/></w:rPr><w:t>一</w:t></w:r><w:hyperlink><w:r><w:t>二</w:t></w:r></w:hyperlink></w:p>
<w:p><w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText>PAGE</w:instrText></w:r><w:r><w:t>3</w:t></w:r><w:bookmarkEnd w:id="0"/><w:r><mc:AlternateContent><mc:Choice Requires="wps"><w:t>x</w:t></mc:Choice><mc:Fallback><w:pict><v:shape><v:imagedata r:id="rIdImg1"/></v:shape></w:pict></mc:Fallback></mc:AlternateContent></w:r><w:r><w:drawing><wp:inline><wp:extent cx="95250" cy="95250"/><a:graphic><a:graphicData><pic:pic><pic:blipFill><a:blip r:embed="rIdImg1"/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>
<w:tbl><w:tr><w:tc><w:p><w:r><w:t>格</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:sdt><w:sdtContent><w:p><w:r><w:tab/><w:br/></w:r></w:p></w:sdtContent></w:sdt>
</w:body></w:document>)";
  seeds.push_back(withMainPart(seeds.front(), wordStyle));
  return seeds;
}

QByteArray mainPartOf(const QByteArray& package) {
  docx::PackageReader reader(package);
  return reader.part(QStringLiteral("word/document.xml")).value_or(QByteArray());
}

QByteArray withMainPart(const QByteArray& package, const QByteArray& documentXml) {
  docx::PackageReader reader(package);
  std::vector<std::pair<QString, QByteArray>> parts;
  for (const QString& name : kParts) {
    if (name == QLatin1String("word/document.xml"))
      parts.emplace_back(name, documentXml);
    else if (reader.has(name))
      parts.emplace_back(name, reader.part(name).value_or(QByteArray()));
  }
  return zipOf(parts);
}

}  // namespace tess::testing
