#pragma once
// Pictures of document content, as a word processor shows it on its page.

#include <QImage>

#include "docx/document_model.h"
#include "docx/units.h"

namespace tess::docx {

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

// The most positions of one paragraph laid out; the rest of a longer one is
// left out. Laying out a line costs more the longer the unbroken text it
// stands in (letters without a space, a letter under thousands of accents,
// Latin and Hebrew by turns), and this many cost a fraction of a second at
// worst. A bank's paragraphs hold a few hundred.
inline constexpr qsizetype kMaxParagraphPositions = 8192;

// The pixels of the pictures of one rendering together, and so of any one:
// each picture decoded counts its stored pixels or the size it is kept at,
// whichever is more, and each further size it is scaled to counts again.
// A picture past what is left is not decoded: it is left out, as a picture
// that cannot be read is, and so is one that would stand below the tallest
// picture made. At 32 bits a pixel they take 128 MiB, so that a preview
// with its page of 71 MB and the form's copy of it stays within 400 MB.
// 5,793 × 5,793 is past it; a camera's photo of 24 megapixels is within it.
inline constexpr qint64 kMaxPicturePixels = 32LL << 20;

// A JPEG of more scans than this is left out in the same way: every scan is
// a pass over all the picture's blocks, so that a file of a few bytes a scan
// can cost minutes however few its pixels. A progressive JPEG has ten or so.
inline constexpr int kMaxPictureScans = 100;

// Lays the content out on a white ground as wide as the page's text column
// and as high as it needs, up to kMaxRenderHeight. Lines stand as far apart
// as the word processor sets them single-spaced. Each picture is decoded
// once, at the size it is drawn, scaled smoothly, and drawn pixel for pixel.
QImage renderContent(const DocumentModel& content);

}  // namespace tess::docx
