/*
 * The main part is built first because it fills the media list, from which the content types, the
 * relationships and one picture part under word/ per medium are then made.
 */
#include "docx/docx.h"
#include "docx/docx_parts.h"

namespace tess::docx {

std::optional<QByteArray> writeDocx(const DocumentModel& document) {
  std::vector<Media> media;
  QByteArray main = mainPart(document, media);
  std::vector<std::pair<QString, QByteArray>> parts{
      {QStringLiteral("[Content_Types].xml"), contentTypesPart(media)},
      {QStringLiteral("_rels/.rels"), packageRelationshipsPart()},
      {QStringLiteral("word/document.xml"), std::move(main)},
      {QStringLiteral("word/_rels/document.xml.rels"), mainRelationshipsPart(media)},
      {QStringLiteral("word/styles.xml"), stylesPart()},
      {QStringLiteral("word/settings.xml"), settingsPart()},
  };
  for (const Media& m : media)
    parts.emplace_back(QStringLiteral("word/") + m.target, m.picture->bytes());
  return writePackage(parts);
}

}  // namespace tess::docx
