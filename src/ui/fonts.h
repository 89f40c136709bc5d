#pragma once

namespace tess::ui {

// Maps the design fonts (微软雅黑, 黑体, 宋体, Tahoma) to the Debian fonts that
// carry their glyphs.
void installFontSubstitutions();

// The font of every control whose design names none.
void setDefaultFormFont();

}  // namespace tess::ui
