/*
 * Draws the shared pieces of the pea laboratories' phenotype pictures: a streaked sky ground, a
 * plant built from stem, leaves, tendrils, flowers and pods, the selfing or test-cross sign, and
 * two kinds of caption. plantLookOf turns a list of dominant flags into a PlantLook, and
 * drawPeaPlant reads that look to choose the stem height, the node count and where the flowers go.
 * Every function here saves and restores the painter, so callers can draw them onto one picture in
 * any order. The private leaf, tendril and flower helpers get antialiasing from drawPeaPlant,
 * their only caller.
 */
#include "pea_art.h"

#include <QPainterPath>
#include <QtMath>

namespace tess::artwork {
namespace {

const QColor kStem(58, 132, 46);
const QColor kLeaf(92, 170, 70);
const QColor kLeafEdge(40, 104, 36);
const QColor kCaption(28, 38, 64);

// A heart-shaped leaf whose notch sits on `at`, pointing along `angle`.
void drawLeaf(QPainter& p, QPointF at, qreal length, qreal angle) {
  p.save();
  p.translate(at);
  p.rotate(angle);
  const qreal w = length * 0.55;
  QPainterPath leaf;
  leaf.moveTo(0, 0);
  leaf.cubicTo(-length * 0.25, -w, length * 0.65, -w * 0.9, length, 0);
  leaf.cubicTo(length * 0.65, w * 0.9, -length * 0.25, w, 0, 0);
  QLinearGradient shade(0, -w, 0, w);
  shade.setColorAt(0, kLeaf.lighter(118));
  shade.setColorAt(1, kLeaf.darker(110));
  p.setPen(QPen(kLeafEdge, qMax(0.8, length / 16)));
  p.setBrush(shade);
  p.drawPath(leaf);
  p.setPen(QPen(kLeafEdge, qMax(0.6, length / 24)));
  p.drawLine(QPointF(length * 0.05, 0), QPointF(length * 0.8, 0));
  p.restore();
}

// A curling tendril that starts at `at` and heads along `angle`.
void drawTendril(QPainter& p, QPointF at, qreal length, qreal angle, bool clockwise) {
  p.save();
  p.translate(at);
  p.rotate(angle);
  QPainterPath curl;
  curl.moveTo(0, 0);
  curl.quadTo(length * 0.5, -length * 0.15, length * 0.75, 0);
  const qreal r = length * 0.18;
  const qreal turn = clockwise ? 1 : -1;
  // Thirteen points 45 degrees apart make one and a half turns (3π). The radius shrinks from r to
  // r*(1 - 12/16) = r/4, so the curl tightens. At i = 0 the point is (0.75*length, 0), where the
  // quad ends, and turn flips the side the curl bends to.
  for (int i = 0; i <= 12; ++i) {
    const qreal a = i * M_PI / 4;
    const qreal radius = r * (1 - i / 16.0);
    curl.lineTo(length * 0.75 + radius * qSin(a), turn * (radius - radius * qCos(a)));
  }
  p.setPen(QPen(kStem.lighter(115), qMax(0.7, length / 22), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(curl);
  p.restore();
}

// A pea flower: the large banner over the two wings, facing the viewer.
void drawFlower(QPainter& p, QPointF centre, qreal size, bool violet) {
  const QColor banner = violet ? QColor(184, 116, 228) : QColor(255, 255, 255);
  const QColor wings = violet ? QColor(122, 56, 178) : QColor(232, 232, 242);
  const QColor edge = violet ? QColor(86, 34, 132) : QColor(104, 104, 132);
  p.save();
  p.setPen(QPen(edge, qMax(0.7, size / 14)));
  // Wings first, then the banner, then the small keel: each later ellipse covers part of the
  // earlier ones, and that order gives the flower its layers.
  p.setBrush(wings);
  p.drawEllipse(QPointF(centre.x() - size * 0.3, centre.y() + size * 0.22), size * 0.3,
                size * 0.24);
  p.drawEllipse(QPointF(centre.x() + size * 0.3, centre.y() + size * 0.22), size * 0.3,
                size * 0.24);
  p.setBrush(banner);
  p.drawEllipse(QPointF(centre.x(), centre.y() - size * 0.12), size * 0.46, size * 0.4);
  p.setBrush(wings.darker(115));
  p.drawEllipse(QPointF(centre.x(), centre.y() + size * 0.3), size * 0.14, size * 0.12);
  p.restore();
}

}  // namespace

// Index 0 is read unchecked, so dominant needs at least one entry. A second entry picks axil or
// top flowers, and only a list of exactly three sets the colour. For example, {true, false, true}
// gives a tall plant with violet flowers at the top. pods is never set here and stays false.
PlantLook plantLookOf(const std::vector<bool>& dominant) {
  PlantLook look;
  look.tall = dominant[0];
  if (dominant.size() >= 2) look.flowers = dominant[1] ? FlowerPlace::Axils : FlowerPlace::Top;
  if (dominant.size() == 3) look.violet = dominant[2];
  return look;
}

void drawPeaGround(QPainter& p, const QSize& size) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, QColor(206, 230, 250));
  sky.setColorAt(1, QColor(178, 212, 242));
  p.fillRect(QRect(QPoint(0, 0), size), sky);
  // Soft streaks running down to the left.
  const qreal diagonal = size.width() + size.height();
  p.translate(size.width() / 2.0, size.height() / 2.0);
  p.rotate(-35);
  const qreal widths[] = {26, 12, 34, 8, 20, 14, 30, 10};
  qreal x = -diagonal / 2;
  // Widths cycle through eight values, gaps through 18, 27, 36 and 45, and peak alpha through 70,
  // 90 and 110. The first band spans -277 to -251, and the next starts at -233.
  for (int i = 0; x < diagonal / 2; ++i) {
    const qreal w = widths[i % 8];
    QLinearGradient band(x, 0, x + w, 0);
    band.setColorAt(0, QColor(255, 255, 255, 0));
    band.setColorAt(0.5, QColor(255, 255, 255, 70 + (i % 3) * 20));
    band.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(x, -diagonal / 2, w, diagonal), band);
    x += w + 18 + (i % 4) * 9;
  }
  p.restore();
}

void drawCrossSign(QPainter& p, qreal centreX, qreal top, bool selfing) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink(36, 44, 96);
  // The shaft runs from top to top + 20 and the head from top + 17 to top + 26, so the arrow is 26
  // high. The mark sits 10 right of centreX at half that height.
  const qreal h = 26;
  const qreal arrowX = centreX - 10;
  p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(arrowX, top), QPointF(arrowX, top + h - 6));
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPolygon(QPolygonF({QPointF(arrowX - 6, top + h - 9), QPointF(arrowX + 6, top + h - 9),
                           QPointF(arrowX, top + h)}));
  const QPointF mark(centreX + 10, top + h / 2);
  const qreal r = 7.5;
  p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  if (selfing) p.drawEllipse(mark, r, r);
  // Inside the circle the arms shrink to 0.7r = 5.25, whose diagonal reach of about 7.4 stays
  // within the 7.5 radius. The bare cross uses 6.
  const qreal d = selfing ? r * 0.7 : r * 0.8;
  p.drawLine(mark + QPointF(-d, -d), mark + QPointF(d, d));
  p.drawLine(mark + QPointF(d, -d), mark + QPointF(-d, d));
  p.restore();
}

void drawPeaPod(QPainter& p, QPointF centre, qreal length, qreal angle) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(centre);
  p.rotate(angle);
  QPainterPath pod;
  pod.moveTo(-length / 2, 0);
  pod.cubicTo(-length / 4, -length / 4, length / 4, -length / 4, length / 2, 0);
  pod.cubicTo(length / 4, length / 7, -length / 4, length / 7, -length / 2, 0);
  QLinearGradient shade(0, -length / 5, 0, length / 8);
  shade.setColorAt(0, QColor(150, 210, 90));
  shade.setColorAt(1, QColor(60, 140, 50));
  p.setPen(QPen(QColor(40, 100, 40), qMax(0.8, length / 80)));
  p.setBrush(shade);
  p.drawPath(pod);
  p.setPen(Qt::NoPen);
  // Five peas are spread evenly from -L/3 to L/3: for L = 60 they sit at x = -20, -10, 0, 10, 20
  // with radius 3.75. Each gradient's centre is nudged up and left by L/60 to give a highlight.
  const int peas = 5;
  for (int i = 0; i < peas; ++i) {
    const qreal x = -length / 3 + i * (2 * length / 3) / (peas - 1);
    QRadialGradient pea(QPointF(x - length / 60, -length / 12 - length / 60), length / 14);
    pea.setColorAt(0, QColor(220, 250, 160));
    pea.setColorAt(1, QColor(90, 170, 60));
    p.setBrush(pea);
    p.drawEllipse(QPointF(x, -length / 14), length / 16, length / 16);
  }
  p.restore();
}

void drawPeaPlant(QPainter& p, QPointF base, qreal height, const PlantLook& look, qreal unit) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Leaves and flowers keep their size; only the stem tells tall from short.
  if (unit <= 0) unit = height / 10;
  // A tall plant has the full height and five nodes; a short one has 0.42 of it and two. spacing
  // leaves 0.7 of a step above the last node. For example, height 200 on a tall plant gives
  // spacing 35.1, nodes at 28, 63, 98, 133 and 168 above base, and the top at 200.
  const qreal stemHeight = look.tall ? height : height * 0.42;
  const int nodes = look.tall ? 5 : 2;
  const qreal spacing = stemHeight / (nodes + 0.7);

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 108, 68));
  p.drawEllipse(base, unit * 1.6, unit * 0.35);

  std::vector<QPointF> node;
  for (int i = 0; i < nodes; ++i) {
    node.emplace_back(base.x() + ((i % 2) ? unit * 0.18 : -unit * 0.18),
                      base.y() - spacing * (i + 0.8));
  }
  const QPointF top(base.x(), base.y() - stemHeight);
  QPainterPath stem;
  stem.moveTo(base);
  QPointF previous = base;
  for (const QPointF& at : node) {
    // The control point is pushed opposite to the node's sideways offset, so each segment bows
    // away from the node it reaches and the stem zigzags.
    stem.quadTo(
        QPointF((previous.x() + at.x()) / 2 - (at.x() - base.x()), (previous.y() + at.y()) / 2),
        at);
    previous = at;
  }
  stem.quadTo(QPointF(previous.x(), (previous.y() + top.y()) / 2), top);
  p.setPen(QPen(kStem, qMax(1.4, unit * 0.16), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(stem);

  // Each node gets one leaf to either side, both tipped upward, since Qt angles grow clockwise
  // with y pointing down. Odd nodes tilt their leaves 8 degrees further up and even nodes 8
  // degrees less.
  for (int i = 0; i < nodes; ++i) {
    const qreal lift = (i % 2) ? 8 : -8;
    drawLeaf(p, node[i], unit * 1.15, 180 + 22 + lift);
    drawLeaf(p, node[i], unit * 1.15, -22 - lift);
    // Tendrils grow on odd nodes and on the last node. A tall plant gets one at node 1 (rightward,
    // clockwise) and at nodes 3 and 4 (leftward); a short plant gets one only at node 1.
    if (i % 2 == 1 || i == nodes - 1) {
      drawTendril(p, node[i], unit * 1.1, (i % 4 == 1) ? -62 : -118, i % 4 == 1);
    }
  }
  drawTendril(p, top, unit * 1.0, -70, true);
  drawTendril(p, top, unit * 0.9, -115, false);

  // Pods hang from nodes 0 and 1 and need at least three nodes, so only tall plants show them.
  if (look.pods && nodes >= 3) {
    drawPeaPod(p, node[0] + QPointF(unit * 0.9, unit * 0.5), unit * 1.7, 70);
    drawPeaPod(p, node[1] + QPointF(-unit * 0.9, unit * 0.5), unit * 1.6, 110);
  }

  const qreal flower = unit * 0.95;
  switch (look.flowers) {
    case FlowerPlace::None: break;
    case FlowerPlace::Axils:
      for (int i = look.tall ? 1 : 0; i < nodes; ++i) {
        const qreal side = (i % 2) ? 1 : -1;
        const QPointF at = node[i] + QPointF(side * unit * 0.55, -unit * 0.55);
        p.setPen(QPen(kStem, qMax(0.8, unit * 0.08)));
        p.drawLine(node[i], at);
        drawFlower(p, at, flower, look.violet);
      }
      break;
    case FlowerPlace::Top:
      for (const QPointF& offset : {QPointF(-unit * 0.6, unit * 0.1),
                                    QPointF(unit * 0.6, unit * 0.1), QPointF(0, -unit * 0.5)}) {
        p.setPen(QPen(kStem, qMax(0.8, unit * 0.08)));
        p.drawLine(top, top + offset);
        drawFlower(p, top + offset, flower, look.violet);
      }
      break;
  }
  p.restore();
}

// A pixel size fixes the text height in image pixels, whatever the device's resolution. The text
// is appended to drawn so the caller can collect every caption of a picture.
void drawCaption(QPainter& p, const QRectF& box, const QString& text, int pixelSize,
                 QStringList& drawn, int flags) {
  p.save();
  QFont font(QStringLiteral("微软雅黑"));
  font.setPixelSize(pixelSize);
  p.setFont(font);
  p.setPen(kCaption);
  p.drawText(box, flags, text);
  p.restore();
  drawn << text;
}

void drawBrushColumn(QPainter& p, QPointF topCentre, const QString& text, int pixelSize) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QFont font(QStringLiteral("AR PL UKai CN"));
  font.setPixelSize(pixelSize);
  font.setBold(true);
  const QFontMetricsF metrics(font);
  qreal y = topCentre.y();
  for (const QChar c : text) {
    QPainterPath glyph;
    const QString one(c);
    glyph.addText(topCentre.x() - metrics.horizontalAdvance(one) / 2, y + metrics.ascent(), font,
                  one);
    // A dark rim first, then the white stroke over it.
    p.setPen(
        QPen(QColor(44, 74, 132), pixelSize / 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glyph);
    // The rim pen is pixelSize/7 wide and centred on the outline, so the white fill covers its
    // inner half. At pixelSize 28 the 4-pixel pen leaves a 2-pixel dark edge.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(glyph);
    y += metrics.height() * 1.02;
  }
  p.restore();
}

}  // namespace tess::artwork
