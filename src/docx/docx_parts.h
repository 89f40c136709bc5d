#pragma once
// The parts of a package the writer makes, one function per part. Each
// returns the part's bytes; the package is assembled by writeDocx().

#include <QByteArray>
#include <QString>
#include <vector>

#include "docx/document_model.h"

namespace tess::docx {

// A picture stored once in the package, however often the story shows it.
struct Media {
  QString target;  // relative to word/
  QString relId;
  QString contentType;
  const Picture* picture = nullptr;
};

// word/document.xml, with the pictures it refers to added to `media`.
QByteArray mainPart(const DocumentModel& document, std::vector<Media>& media);
// w:rPr for a format, as the story and the document defaults write it; the
// story leaves it out for the default CharFormat{}.
void appendRunProperties(QByteArray& out, const CharFormat& format);

// word/styles.xml and word/settings.xml: the defaults a new document has.
QByteArray stylesPart();
QByteArray settingsPart();

// [Content_Types].xml, _rels/.rels and word/_rels/document.xml.rels.
QByteArray contentTypesPart(const std::vector<Media>& media);
QByteArray packageRelationshipsPart();
QByteArray mainRelationshipsPart(const std::vector<Media>& media);

}  // namespace tess::docx
