#pragma once
// Lengths as a .docx gives them: pictures in EMU, the page in twips.

#include <QtGlobal>

namespace tess::docx {

inline constexpr qint64 kEmuPerInch = 914400;
inline constexpr qint64 kEmuPerPixel = kEmuPerInch / 96;  // a screen pixel at 96 dpi
inline constexpr int kTwipsPerInch = 1440;

// An A4 page with the margins a new Chinese Word document has.
inline constexpr int kPageWidthTwips = 11906;
inline constexpr int kPageHeightTwips = 16838;
inline constexpr int kPageSideMarginTwips = 1800;
inline constexpr int kPageTopMarginTwips = 1440;
inline constexpr int kPageHeaderTwips = 851;
inline constexpr int kPageFooterTwips = 992;

}  // namespace tess::docx
