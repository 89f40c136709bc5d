#pragma once

namespace tess::platform {

// Maps the design fonts (微软雅黑, 黑体, 宋体, Tahoma) to the Debian fonts that
// carry their glyphs.
void installFontSubstitutions();

}  // namespace tess::platform
