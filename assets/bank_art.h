#pragma once
// What the pictures of the question bank share: a page at twice the paper's
// 96 dpi, black ink, and labels in the bank's own marks. Each file draws the
// pictures of one subject and hands them over by name.

#include <QImage>
#include <QPainter>
#include <functional>

namespace tess::artwork::bank_art {

inline constexpr int kScale = 2;
inline constexpr int kTextPixels = 14;  // 10.5 pt at 96 dpi
inline const QColor kInk(0, 0, 0);
inline const QColor kShade(150, 150, 150);
inline const QColor kPale(225, 225, 225);
inline const QColor kDark(70, 70, 70);  // the other member of a homologous pair is kShade

QImage page(int width, int height);
void begin(QPainter& p);
QFont songti(qreal pixels);
// Marked text: its width, and drawing it from the left end of its baseline.
qreal markedWidth(const QString& marked, int pixels = kTextPixels);
void text(QPainter& p, QPointF baseline, const QString& marked, int pixels = kTextPixels);
void centredText(QPainter& p, QPointF baseline, const QString& marked, int pixels = kTextPixels);
// A filled head with its tip at `tip`, coming from `from`'s direction.
void arrowHead(QPainter& p, QPointF from, QPointF tip);
void arrow(QPainter& p, QPointF from, QPointF to);
// An upright glass tube open at `top`, its sides straight down to `bottom`
// and its end a half circle below that.
void testTube(QPainter& p, qreal x, qreal top, qreal bottom, qreal radius, const QColor& glass);

// Hands a picture over under its name in the bank ("pedigree_dominant").
using Keep = std::function<void(const char* name, const QImage& image)>;

void drawPedigrees(const Keep& keep);
void drawCells(const Keep& keep);
void drawMolecules(const Keep& keep);
void drawExperiments(const Keep& keep);

}  // namespace tess::artwork::bank_art
