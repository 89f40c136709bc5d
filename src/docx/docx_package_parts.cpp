/*
 * Builds the three package-level parts: [Content_Types].xml, _rels/.rels and
 * word/_rels/document.xml.rels. The last two share a common start and one helper per Relationship
 * element. Both media-dependent parts take the list that mainPart() fills.
 */
#include "docx/docx_names.h"
#include "docx/docx_parts.h"
#include "docx/xml_writer.h"

namespace tess::docx {

namespace {

// Attributes go through xml::appendAttribute, which handles escaping; the Latin-1 type constant is
// widened to QString for it.
void appendRelationship(QByteArray& out, QStringView id, const char* type, QStringView target) {
  out.append("<Relationship");
  xml::appendAttribute(out, "Id", id);
  xml::appendAttribute(out, "Type", QString::fromLatin1(type));
  xml::appendAttribute(out, "Target", target);
  out.append("/>");
}

QByteArray relationshipsStart() {
  QByteArray out(xml::kDeclaration);
  out.append("<Relationships xmlns=\"").append(ns::packageRels).append("\">");
  return out;
}

}  // namespace

QByteArray contentTypesPart(const std::vector<Media>& media) {
  QByteArray out(xml::kDeclaration);
  out.append("<Types xmlns=\"").append(ns::contentTypes).append("\">");
  const auto byExtension = [&](const char* extension, const char* type) {
    out.append("<Default Extension=\"")
        .append(extension)
        .append("\" ContentType=\"")
        .append(type)
        .append("\"/>");
  };
  const auto byPart = [&](QStringView part, QStringView type) {
    out.append("<Override");
    xml::appendAttribute(out, "PartName", part);
    xml::appendAttribute(out, "ContentType", type);
    out.append("/>");
  };
  byExtension("rels", ct::relationships);
  byExtension("xml", "application/xml");
  // png and jpeg are covered by extension, matching the fixed names extensionFor() gives them. Any
  // other media file gets its own Override, so media/image2.svgxml is listed as
  // /word/media/image2.svgxml with its model content type.
  byExtension("png", "image/png");
  byExtension("jpeg", "image/jpeg");
  byPart(u"/word/document.xml", QString::fromLatin1(ct::mainDocument));
  byPart(u"/word/styles.xml", QString::fromLatin1(ct::styles));
  byPart(u"/word/settings.xml", QString::fromLatin1(ct::settings));
  for (const Media& m : media)
    if (!m.target.endsWith(QLatin1String(".png")) && !m.target.endsWith(QLatin1String(".jpeg")))
      byPart(QString(QStringLiteral("/word/") + m.target), m.contentType);
  out.append("</Types>");
  return out;
}

QByteArray packageRelationshipsPart() {
  QByteArray out = relationshipsStart();
  // This id belongs to the package's relationships alone, so it may repeat the main part's rId1.
  appendRelationship(out, u"rId1", rel::officeDocument, u"word/document.xml");
  out.append("</Relationships>");
  return out;
}

QByteArray mainRelationshipsPart(const std::vector<Media>& media) {
  QByteArray out = relationshipsStart();
  // Styles and settings take the fixed rId1 and rId2, and media use the rIdImgN ids from
  // mediaFor(), so the ids never collide. Targets are relative to word/.
  appendRelationship(out, u"rId1", rel::styles, u"styles.xml");
  appendRelationship(out, u"rId2", rel::settings, u"settings.xml");
  for (const Media& m : media) appendRelationship(out, m.relId, rel::image, m.target);
  out.append("</Relationships>");
  return out;
}

}  // namespace tess::docx
