#pragma once
// Reading and writing documents as .docx (Office Open XML word-processing
// packages).

#include <QByteArray>
#include <QString>
#include <optional>

#include "docx/document_model.h"
#include "docx/package.h"

namespace tess::docx {

std::optional<QByteArray> writeDocx(const DocumentModel& document);

// A document read from a package, or nothing and the reason in `error`.
struct DocxReading : std::optional<DocumentModel> {
  ReadError error = ReadError::None;
};

// Reads the paragraphs, alignment, runs with font name and size, inline
// pictures and bookmarks of a package; other markup is passed over and the
// text inside it kept. Fails on anything that is not a readable package:
// bad zip, missing or malformed parts, a DTD, or sizes over the limits.
DocxReading readDocx(QByteArray bytes, const PackageLimits& limits = {});

}  // namespace tess::docx
