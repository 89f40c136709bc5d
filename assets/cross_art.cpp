// The cross laboratory's background and its neutral picture.

#include <QPainter>
#include <QPainterPath>

#include "artwork.h"

namespace tess::artwork {
namespace {

const QColor kInk(18, 92, 48);
const QColor kPlate(255, 255, 255, 200);

void roundedPlate(QPainter& p, const QRectF& r, const QColor& fill, const QColor& edge) {
  p.setPen(QPen(edge, 1.4));
  p.setBrush(fill);
  p.drawRoundedRect(r, 9, 9);
}

// The male and female signs, centred on `c`.
void drawSexSign(QPainter& p, QPointF c, bool male) {
  const qreal r = 6;
  p.save();
  p.setBrush(Qt::NoBrush);
  if (male) {
    p.setPen(QPen(QColor(30, 90, 200), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF ring = c + QPointF(-2, 2);
    p.drawEllipse(ring, r, r);
    const QPointF tip = ring + QPointF(r + 5, -r - 5);
    p.drawLine(ring + QPointF(r * 0.7, -r * 0.7), tip);
    p.drawLine(tip, tip + QPointF(-5, 0));
    p.drawLine(tip, tip + QPointF(0, 5));
  } else {
    p.setPen(QPen(QColor(210, 40, 110), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF ring = c + QPointF(0, -3);
    p.drawEllipse(ring, r, r);
    p.drawLine(ring + QPointF(0, r), ring + QPointF(0, r + 9));
    p.drawLine(ring + QPointF(-4, r + 5), ring + QPointF(4, r + 5));
  }
  p.restore();
}

void drawTitles(QPainter& p) {
  drawTitleBlock(
      p, {.plate = QRectF(16, 10, 300, 66),
          .name = {QRectF(16, 8, 300, 68)},
          .heading = QStringLiteral("豌豆杂交模拟实验室"),
          .headingLine = {QRectF(400, 14, 390, 60), Qt::AlignRight | Qt::AlignVCenter, 21}});

  // The subtitle line; the music labels sit at its right end.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 196, 120, 215));
  p.drawRoundedRect(QRectF(16, 96, 774, 30), 6, 6);
  // Darker under the change label, whose words are white.
  p.setBrush(QColor(40, 130, 70));
  p.drawRoundedRect(QRectF(672, 98, 114, 26), 5, 5);
  QFont subtitle(QStringLiteral("微软雅黑"));
  subtitle.setPointSizeF(10.5);
  p.setFont(subtitle);
  p.setPen(QColor(0, 60, 20));
  p.drawText(QRect(30, 96, 540, 30), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("本模块模拟并分析一对或多对相对性状的豌豆杂交实验"));
}

QImage background() {
  // 12090 x 8820 twips.
  QImage image = canvas(806, 588);
  QPainter p(&image);
  const QRect panel(18, 134, 770, 412);
  drawGreenDesign(p, image.size(), panel);
  p.setRenderHint(QPainter::Antialiasing);
  drawTitles(p);

  // The parents' strip: trait pairs, both boxes, the two signs.
  roundedPlate(p, QRectF(36, 144, 432, 130), QColor(236, 248, 226, 235), QColor(120, 180, 110));
  drawSexSign(p, QPointF(180, 213), true);
  drawSexSign(p, QPointF(388, 213), false);

  // Behind the left message area.
  roundedPlate(p, QRectF(42, 282, 406, 206), kPlate, QColor(120, 180, 110));

  // At the right: the phenotypes, the cross sign, the arrow, the offspring.
  roundedPlate(p, QRectF(480, 144, 292, 378), QColor(236, 248, 226, 235), QColor(120, 180, 110));
  // A dark plate behind the mother's phenotype, whose words are white.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 130, 70));
  p.drawRoundedRect(QRectF(630, 172, 136, 32), 6, 6);
  p.setBrush(QColor(255, 255, 235));
  p.drawRoundedRect(QRectF(484, 172, 130, 38), 6, 6);
  p.setPen(QPen(QColor(200, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
  const QPointF sign(622, 228);
  p.drawLine(sign + QPointF(-7, -7), sign + QPointF(7, 7));
  p.drawLine(sign + QPointF(7, -7), sign + QPointF(-7, 7));
  p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(622, 242), QPointF(622, 270));
  p.setBrush(kInk);
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF({{612, 266}, {632, 266}, {622, 280}}));
  roundedPlate(p, QRectF(490, 282, 262, 236), kPlate, QColor(120, 180, 110));
  return image;
}

// The neutral picture that every genotype change puts back.
QImage neutral() {
  QImage image = canvas(120, 120, QColor(244, 250, 240));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(170, 200, 170), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(4, 4, 112, 112), 10, 10);
  p.setPen(QPen(QColor(150, 190, 150), 2));
  p.setBrush(QColor(214, 236, 204));
  p.drawEllipse(QPointF(60, 60), 22, 22);
  return image;
}

}  // namespace

void drawCrossArt(Sink& sink) {
  sink.add(QStringLiteral("cross/background.jpg"), background());
  sink.add(QStringLiteral("cross/neutral/1.png"), neutral());
}

}  // namespace tess::artwork
