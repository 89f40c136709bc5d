#pragma once
// The drawing elements that the pea laboratories' phenotype pictures share:
// the streaked pale-blue ground, the pea plant that shows its traits, the pod
// and the vertical brush-style caption.

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

namespace tess::artwork {

// The size of every phenotype picture of the pea laboratories.
inline constexpr QSize kPeaPictureSize(248, 306);

enum class FlowerPlace { None, Axils, Top };

struct PlantLook {
  bool tall = true;
  FlowerPlace flowers = FlowerPlace::None;
  bool violet = true;  // else white flowers
  bool pods = false;
};

// Pale blue with soft white diagonal streaks.
void drawPeaGround(QPainter& p, const QSize& size);

// A pea plant standing on `base` (the foot of its stem), at most `height`
// high (a short plant takes a little more than a third of it). `unit` sets
// the size of its leaves and flowers; 0 takes a tenth of `height`.
void drawPeaPlant(QPainter& p, QPointF base, qreal height, const PlantLook& look, qreal unit = 0);

void drawPeaPod(QPainter& p, QPointF centre, qreal length, qreal angle);

// At the top centre: a downward arrow followed by the circled cross of selfing
// (⊗) or by the plain cross of a test cross (×).
void drawCrossSign(QPainter& p, qreal centreX, qreal top, bool selfing);

// Text in the dark sans-serif face of the captions, recorded in `drawn`.
void drawCaption(QPainter& p, const QRectF& box, const QString& text, int pixelSize,
                 QStringList& drawn, int flags = Qt::AlignCenter);

// Characters from top to bottom in white brush-style strokes.
void drawBrushColumn(QPainter& p, QPointF topCentre, const QString& text, int pixelSize);

}  // namespace tess::artwork
