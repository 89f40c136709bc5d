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

// The tallest picture made; content below it is neither laid out nor drawn.
inline constexpr int kMaxRenderHeight = 32000;

// The most positions of the story laid out for one picture, however small
// their letters: far more than kMaxRenderHeight holds at the sizes a bank
// uses (some 80,000 characters at 10.5 points), far less than a story may
// hold.
inline constexpr qsizetype kMaxRenderPositions = 500'000;

// A picture of more pixels than this (5,793 × 5,793 is past it; at 32 bits
// a pixel it would take 128 MiB) is not decoded: it is left out, as a
// picture that cannot be read is. A camera's photo of 24 megapixels is
// within it.
inline constexpr qint64 kMaxPicturePixels = 32LL << 20;

// The pixels of all the pictures decoded for one rendering together; a
// picture past them is left out in the same way.
inline constexpr qint64 kMaxRenderPicturePixels = 4 * kMaxPicturePixels;

// Lays the content out on a white ground as wide as the page's text column
// and as high as it needs, up to kMaxRenderHeight. Each picture is decoded
// once, at the size it is drawn, scaled smoothly, and drawn pixel for pixel.
QImage renderContent(const DocumentModel& content);

}  // namespace tess::office
