#include "fixtures.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <algorithm>
#include <cstring>

#include "docx/package.h"
#include "docx/units.h"

namespace tess::testing {

using docx::Alignment;
using docx::CharFormat;

QByteArray pngPicture(QColor colour, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QByteArray stripedPicture(int width, int height) {
  QImage image(width, height, QImage::Format_Mono);
  image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  // Bits 1010…: black in every other column.
  std::memset(image.bits(), 0xAA, static_cast<size_t>(image.sizeInBytes()));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QByteArray jpegWithScans(int width, int height, int scans) {
  QImage image(width, height, QImage::Format_Grayscale8);
  image.fill(QColor(128, 128, 128));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setProgressiveScanWrite(true);
  writer.write(image);
  // The last scan's header, repeated before the end of the image. A flat
  // picture's coded data holds no marker bytes.
  const qsizetype last = bytes.lastIndexOf("\xFF\xDA");
  const int length = (uchar(bytes[last + 2]) << 8) | uchar(bytes[last + 3]);
  const QByteArray header = bytes.mid(last, 2 + length);
  const qsizetype own = bytes.count("\xFF\xDA");
  bytes.insert(bytes.size() - 2, header.repeated(std::max<qsizetype>(0, scans - own)));
  return bytes;
}

std::shared_ptr<docx::Picture> pictureOf(const QByteArray& png, int width, int height) {
  auto picture = std::make_shared<docx::Picture>();
  picture->data = png;
  picture->contentType =
      png.startsWith("\xFF\xD8") ? QStringLiteral("image/jpeg") : QStringLiteral("image/png");
  picture->widthEmu = width * docx::kEmuPerPixel;
  picture->heightEmu = height * docx::kEmuPerPixel;
  return picture;
}

docx::DocumentModel bankDocument() {
  const CharFormat song{QStringLiteral("宋体"), 10.5};
  const CharFormat hei{QStringLiteral("黑体"), 12};
  docx::DocumentModel d;
  d.appendText(u"题库说明", hei);
  d.appendParagraphEnd(Alignment::Center, hei);

  qsizetype start = d.size();
  d.appendText(u"豌豆的高茎对矮茎为显性，Dd自交后代中高茎占（  ）", song);
  d.appendParagraphEnd(Alignment::Justify, song);
  d.appendText(u"A．1/4\tB．1/2\tC．3/4\tD．1", song);
  d.addBookmark(QStringLiteral("单选题第1题"), start, d.size());
  d.appendParagraphEnd(Alignment::Left, song);

  start = d.size();
  d.appendText(u"观察下图：", song);
  d.appendPicture(pictureOf(pngPicture(Qt::red), 60, 30), song);
  d.appendText(u"图中花色为（  ）", song);
  d.addBookmark(QStringLiteral("单选题第2题"), start, d.size());
  d.appendParagraphEnd(Alignment::Left, song);

  start = d.size();
  d.appendText(u"下列属于相对性状的是（  ）", hei);
  d.addBookmark(QStringLiteral("多选题第1题"), start, d.size());
  d.appendParagraphEnd(Alignment::Left, hei);
  return d;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray zipOf(const std::vector<std::pair<QString, QByteArray>>& parts) {
  return docx::writePackage(parts).value_or(QByteArray());
}

QByteArray packageWithBody(const QByteArray& documentXml, const QByteArray& extraRels,
                           std::vector<std::pair<QString, QByteArray>> extraParts) {
  const QByteArray types =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"rels\" "
      "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
      "<Default Extension=\"png\" ContentType=\"image/png\"/>"
      "<Override PartName=\"/word/document.xml\" "
      "ContentType=\"application/"
      "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
      "</Types>";
  const QByteArray rootRels =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" "
      "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
      "Target=\"word/document.xml\"/></Relationships>";
  const QByteArray docRels =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
      extraRels + "</Relationships>";
  std::vector<std::pair<QString, QByteArray>> parts{
      {QStringLiteral("[Content_Types].xml"), types},
      {QStringLiteral("_rels/.rels"), rootRels},
      {QStringLiteral("word/document.xml"), documentXml},
      {QStringLiteral("word/_rels/document.xml.rels"), docRels}};
  for (auto& p : extraParts) parts.push_back(std::move(p));
  return zipOf(parts);
}

}  // namespace tess::testing

namespace tess::docx {

void PrintTo(ReadError error, std::ostream* out) {
  static const char* const names[] = {
      "None",        "FileTooLarge", "NotAZip",           "TooManyEntries", "MissingPart",
      "CorruptPart", "PartTooLarge", "ZipBomb",           "MalformedXml",   "NotADocument",
      "Dtd",         "TooDeep",      "TooManyAttributes", "TooMuchMarkup",  "StoryTooLong"};
  const auto i = static_cast<size_t>(error);
  *out << (i < std::size(names) ? names[i] : "ReadError?");
}

}  // namespace tess::docx
