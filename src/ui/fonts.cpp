/*
 * Sets the application-wide font that controls without their own font inherit.
 */
#include "ui/fonts.h"

#include <QApplication>

#include "ui/controls.h"

namespace tess::ui {

void setDefaultFormFont() { QApplication::setFont(designFont(QStringLiteral("微软雅黑"), 9)); }

}  // namespace tess::ui
