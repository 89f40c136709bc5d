// The experiments of the question bank: the phage infecting bacteria, step
// by step, and a cross of peas.

#include <QPainterPath>
#include <QtMath>

#include "bank_art.h"

namespace tess::artwork::bank_art {
namespace {

// Draws a phage with its head centred at `head`, `size` being the hexagon's circumradius and
// `angle` a turn in degrees; save and restore keep the translation and rotation from reaching
// later drawing. With y pointing down, the vertex at 90° sits at (0, size), so the head points
// downward onto its tail.
void phage(QPainter& p, QPointF head, qreal size, qreal angle = 0) {
  p.save();
  p.translate(head);
  p.rotate(angle);
  p.setPen(QPen(kInk, 1.1));
  p.setBrush(kPale);
  QPolygonF hex;
  for (int i = 0; i < 6; ++i) {
    const qreal a = qDegreesToRadians(30.0 + i * 60.0);
    hex << QPointF(qCos(a) * size, qSin(a) * size);
  }
  p.drawPolygon(hex);
  p.setBrush(Qt::white);
  // The tail runs from 0.87 to 0.87 + 1.2 = 2.07 sizes down, which is why `foot` is 2.07. Drawn
  // white after the head, it covers the head's lowest vertex.
  p.drawRect(QRectF(-size * 0.22, size * 0.87, size * 0.44, size * 1.2));
  const qreal foot = size * 2.07;
  // Four tail fibres fan out from the foot, reaching ±0.45 and ±0.9 sizes sideways and 0.6 size
  // lower.
  for (qreal dx : {-1.0, -0.5, 0.5, 1.0})
    p.drawLine(QPointF(0, foot), QPointF(dx * size * 0.9, foot + size * 0.6));
  p.restore();
}

// A corner radius of half the height turns the short ends into half circles, giving a capsule
// shape for any width at least as great as the height.
void bacterium(QPainter& p, QRectF r) {
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(QColor(245, 245, 245));
  p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
}

// Four panels run left to right. Each has its caption baseline at y 150, and an arrow at y 80
// leads to the next panel.
QImage phageSteps() {
  QImage image = page(540, 190);
  QPainter p(&image);
  begin(p);
  // ① labelled phages.
  phage(p, QPointF(45, 55), 14);
  phage(p, QPointF(85, 70), 14);
  centredText(p, QPointF(65, 150), QStringLiteral("①标记噬菌体"));
  arrow(p, QPointF(112, 80), QPointF(140, 80));
  // ② infecting an unlabelled bacterium.
  bacterium(p, QRectF(150, 78, 110, 44));
  phage(p, QPointF(178, 48), 10);
  phage(p, QPointF(205, 46), 10);
  phage(p, QPointF(232, 48), 10);
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::NoBrush);
  QPainterPath dna;
  dna.moveTo(170, 100);
  // Each curve advances 12 px with its control point alternating below (110) and above (92) the
  // line. The wave therefore ends at x 244, inside the bacterium's span of 150 to 260.
  for (int i = 0; i < 6; ++i) dna.quadTo(178 + i * 12, i % 2 ? 92 : 110, 184 + i * 12, 100);
  p.drawPath(dna);
  centredText(p, QPointF(205, 150), QStringLiteral("②侵染未标记的细菌"));
  arrow(p, QPointF(270, 80), QPointF(298, 80));
  // ③ stirring in a beaker.
  p.setPen(QPen(kInk, 1.3));
  p.setBrush(Qt::NoBrush);
  // The beaker is three strokes, flaring slightly and open at the top, with its surface at y 52.
  p.drawLine(QPointF(310, 40), QPointF(314, 125));
  p.drawLine(QPointF(314, 125), QPointF(376, 125));
  p.drawLine(QPointF(376, 125), QPointF(380, 40));
  p.setPen(QPen(kShade, 1));
  p.drawLine(QPointF(311, 52), QPointF(379, 52));
  p.setPen(QPen(kInk, 2));
  p.drawLine(QPointF(364, 24), QPointF(338, 118));
  bacterium(p, QRectF(318, 96, 22, 11));
  bacterium(p, QRectF(348, 104, 22, 11));
  phage(p, QPointF(325, 76), 5, 30);
  phage(p, QPointF(368, 78), 5, -20);
  // The stirring: the liquid turning, an arc under the surface left of the
  // rod and clear of it, its head along the arc's end.
  const QRectF swirl(317, 56, 30, 10);
  QPainterPath stir;
  // arcMoveTo places the start at 50° on the ellipse without drawing a joining line. arcTo then
  // sweeps 250° counter-clockwise, ending at 300°.
  stir.arcMoveTo(swirl, 50);
  stir.arcTo(swirl, 50, 250);
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(stir);
  const QPointF tip = stir.currentPosition();
  // angleAtPercent gives the end tangent in degrees counter-clockwise with y up. Stepping one
  // pixel back along it therefore negates the sine for screen y, and arrowHead only needs that
  // direction.
  const qreal along = qDegreesToRadians(stir.angleAtPercent(1));
  arrowHead(p, tip - QPointF(qCos(along), -qSin(along)), tip);
  centredText(p, QPointF(345, 150), QStringLiteral("③搅拌"));
  arrow(p, QPointF(388, 80), QPointF(416, 80));
  // ④ centrifuged: supernatant over a pellet of bacteria.
  const qreal tx = 440;
  testTube(p, tx, 30, 110, 14, QColor(248, 248, 248));
  p.setPen(QPen(kShade, 1));
  p.drawLine(QPointF(tx - 14, 48), QPointF(tx + 14, 48));
  p.setPen(Qt::NoPen);
  p.setBrush(kShade);
  // Angles are in sixteenths of a degree. Starting at 180° and sweeping 180° counter-clockwise
  // fills the lower half of the rectangle, from y 110.5 to 123, inside the tube's round end.
  p.drawChord(QRectF(tx - 13, 98, 26, 25), 180 * 16, 180 * 16);
  p.setPen(QPen(kInk, 0.8));
  p.drawLine(QPointF(tx + 10, 70), QPointF(tx + 32, 70));
  p.drawLine(QPointF(tx + 8, 116), QPointF(tx + 32, 116));
  text(p, QPointF(tx + 34, 75), QStringLiteral("上清液"));
  text(p, QPointF(tx + 34, 121), QStringLiteral("沉淀物"));
  centredText(p, QPointF(tx + 10, 150), QStringLiteral("④离心"));
  return image;
}

QImage peaCross() {
  QImage image = page(470, 215);
  QPainter p(&image);
  begin(p);
  const qreal centre = 240;
  text(p, QPointF(20, 32), QStringLiteral("P"));
  centredText(p, QPointF(150, 32), QStringLiteral("黄色圆粒"));
  centredText(p, QPointF(150, 52), QStringLiteral("YYRR"));
  centredText(p, QPointF(centre, 34), QStringLiteral("×"), 20);
  centredText(p, QPointF(330, 32), QStringLiteral("绿色皱粒"));
  centredText(p, QPointF(330, 52), QStringLiteral("yyrr"));
  arrow(p, QPointF(centre, 60), QPointF(centre, 86));
  text(p, QPointF(20, 106), QStringLiteral("F_{1}"));
  centredText(p, QPointF(centre, 106), QStringLiteral("黄色圆粒"));
  centredText(p, QPointF(centre, 126), QStringLiteral("YyRr"));
  arrow(p, QPointF(centre, 134), QPointF(centre, 160));
  // ⊗ beside the arrow marks self-fertilisation.
  text(p, QPointF(centre + 10, 152), QStringLiteral("⊗"));
  text(p, QPointF(20, 182), QStringLiteral("F_{2}"));
  const QString kinds[] = {QStringLiteral("黄色圆粒"), QStringLiteral("黄色皱粒"),
                           QStringLiteral("绿色圆粒"), QStringLiteral("绿色皱粒")};
  const QString ratio[] = {QStringLiteral("9"), QStringLiteral("3"), QStringLiteral("3"),
                           QStringLiteral("1")};
  for (int i = 0; i < 4; ++i) {
    // The F2 columns sit at x 105, 195, 285 and 375. Each ratio colon goes halfway between two
    // neighbours, at x − 45.
    const qreal x = 105 + i * 90;
    centredText(p, QPointF(x, 182), kinds[i]);
    centredText(p, QPointF(x, 204), ratio[i]);
    if (i > 0) centredText(p, QPointF(x - 45, 204), QStringLiteral("∶"));
  }
  return image;
}

}  // namespace

void drawExperiments(const Keep& keep) {
  keep("phage_steps", phageSteps());
  keep("pea_cross", peaCross());
}

}  // namespace tess::artwork::bank_art
