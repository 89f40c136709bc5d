#pragma once
// The named colours of the forms' controls, one name for each value.

#include <QColor>

namespace tess::ui {

inline const QColor kBlue(0, 0, 255);
inline const QColor kGreen(0, 128, 0);
inline const QColor kDarkGreen(0, 64, 0);
inline const QColor kBrightGreen(0, 192, 0);
inline const QColor kPaleGreen(192, 255, 192);
inline const QColor kLightCyan(192, 255, 255);
inline const QColor kBrightCyan(128, 255, 255);
inline const QColor kTeal(0, 192, 192);
inline const QColor kOrange(255, 128, 0);
inline const QColor kLightYellow(255, 255, 192);
inline const QColor kDisabledGrey(109, 109, 109);

}  // namespace tess::ui
