#pragma once

#include "platform/fonts.h"

namespace tess::ui {

// The substitutions are the platform's; the artwork program draws with them
// too, without the form kit.
using platform::installFontSubstitutions;

// The font of every control whose design names none.
void setDefaultFormFont();

}  // namespace tess::ui
