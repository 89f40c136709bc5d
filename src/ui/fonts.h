#pragma once

namespace tess::ui {

// The font of every control whose design names none.
void setDefaultFormFont();

}  // namespace tess::ui
