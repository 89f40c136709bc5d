#pragma once
// Form designs give places and sizes in twips: 15 twips make one pixel at 96 dpi.

#include <QRect>
#include <QSize>
#include <QtMath>

namespace tess::ui {

constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

inline QRect twipsRect(int x, int y, int width, int height) {
  return QRect(px(x), px(y), px(width), px(height));
}

inline QSize twipsSize(int width, int height) { return QSize(px(width), px(height)); }

}  // namespace tess::ui
