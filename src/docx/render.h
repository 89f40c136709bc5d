#pragma once
// Pictures of document content, as a word processor shows it on its page.

#include <QImage>

#include "docx/document_model.h"
#include "docx/units.h"

namespace tess::office {

// The text column of the page the documents are written for, at 96 dpi,
// margins included.
inline constexpr int kRenderWidthPixels =
    ((kPageWidthTwips - 2 * kPageSideMarginTwips) * 96 + kTwipsPerInch / 2) / kTwipsPerInch;

// Lays the content out on a white ground as wide as the page's text column
// and as high as it needs.
QImage renderContent(const DocumentModel& content);

}  // namespace tess::office
