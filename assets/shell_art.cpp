// The menu and information backgrounds, the program icon, the button icons
// and the music labels' pointer.

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "artwork.h"
#include "pea_art.h"

namespace tess::artwork {
namespace {

// Dark green shared by the panel's outer border in drawGreenDesign and by the heading text in
// drawHeading.
const QColor kDeepGreen(18, 92, 48);
// The alpha of 232 out of 255 lets the waves and pods under the panel show through faintly.
const QColor kPanel(244, 252, 240, 232);

}  // namespace

// Paints in layers, each covering the last: a vertical gradient over the whole image, sixteen wavy
// lines, four pea pods, then the panel with an outer and an inner rounded border. The panel comes
// last so that it sits on top of the waves and pods. The painter is left antialiased, with no
// brush and the inner border's pen.
void drawGreenDesign(QPainter& p, const QSize& size, const QRect& panel) {
  QLinearGradient water(0, 0, 0, size.height());
  water.setColorAt(0, QColor(46, 150, 84));
  water.setColorAt(0.55, QColor(96, 190, 120));
  water.setColorAt(1, QColor(30, 120, 70));
  p.fillRect(QRect(QPoint(0, 0), size), water);

  p.setRenderHint(QPainter::Antialiasing);
  for (int row = 0; row < 16; ++row) {
    QPainterPath wave;
    // Rows are spaced a fifteenth of the height apart, starting 20 px down. For the 588 px menu
    // image that is 39.2 px, so row 1 sits at y = 59.2.
    const qreal y = 20 + row * size.height() / 15.0;
    wave.moveTo(0, y);
    for (int x = 0; x <= size.width(); x += 8) {
      // Samples every 8 px with an amplitude of 5 px and a period of about 239 px (2π × 38). The
      // row × 37 phase shift keeps neighbouring lines from cresting together.
      wave.lineTo(x, y + 5 * qSin((x + row * 37) / 38.0));
    }
    // The alpha cycles 60, 80, 100 with row % 3, so every third line is the brightest.
    p.setPen(QPen(QColor(210, 255, 220, 60 + (row % 3) * 20), 1.6));
    p.drawPath(wave);
  }
  // Pod positions are measured from the image's edges, so the pods stay near the four corners at
  // either background size.
  drawPeaPod(p, QPointF(48, 110), 120, -62);
  drawPeaPod(p, QPointF(size.width() - 46, 140), 110, 60);
  drawPeaPod(p, QPointF(40, size.height() - 120), 100, 70);
  drawPeaPod(p, QPointF(size.width() - 40, size.height() - 150), 120, -70);

  p.setPen(QPen(kDeepGreen, 3));
  p.setBrush(kPanel);
  p.drawRoundedRect(panel, 14, 14);
  p.setPen(QPen(QColor(120, 190, 120), 1.2));
  p.setBrush(Qt::NoBrush);
  // Inner border, inset 6 px on every side, with a radius of 10 to follow the outer radius of 14.
  p.drawRoundedRect(panel.adjusted(6, 6, -6, -6), 10, 10);
}

namespace {

// The subtitle takes the top 28 px of `area`. The title block starts 26 px down and fills the
// rest, so the two overlap by 2 px.
void drawHeading(QPainter& p, const QRect& area, int titlePoints) {
  QFont heading(QStringLiteral("微软雅黑"));
  heading.setPointSizeF(13);
  p.setFont(heading);
  p.setPen(kDeepGreen);
  p.drawText(QRect(area.left(), area.top(), area.width(), 28), Qt::AlignCenter,
             QStringLiteral("高中生物 · 遗传学自主学习软件"));
  drawTitleBlock(p,
                 {.name = {QRectF(area.left(), area.top() + 26, area.width(), area.height() - 26),
                           Qt::AlignCenter, qreal(titlePoints), 3}});
}

// The sepia fill and the clip share one ellipse, so the figure's shapes are cut to the oval. The
// body ellipse runs to 1.32 × the oval's height, and the clip trims its lower part. The frame is
// drawn after restore() so that it is not clipped.
void drawPortrait(QPainter& p, const QRect& oval) {
  p.save();
  QPainterPath clip;
  clip.addEllipse(oval);
  QLinearGradient sepia(oval.topLeft(), oval.bottomLeft());
  sepia.setColorAt(0, QColor(236, 222, 190));
  sepia.setColorAt(1, QColor(170, 140, 100));
  p.fillPath(clip, sepia);
  p.setClipPath(clip);
  const QPointF head(oval.center().x(), oval.top() + oval.height() * 0.38);
  const qreal r = oval.width() * 0.2;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 44, 32));
  p.drawEllipse(QRectF(oval.left() + oval.width() * 0.12, oval.top() + oval.height() * 0.62,
                       oval.width() * 0.76, oval.height() * 0.7));
  p.setBrush(QColor(226, 200, 170));
  p.drawEllipse(head, r, r * 1.18);
  p.setBrush(QColor(90, 70, 52));
  // Chord angles are in sixteenths of a degree, so 0 to 180 × 16 is the upper half, the hair over
  // the head.
  p.drawChord(QRectF(head.x() - r, head.y() - r * 1.25, 2 * r, 1.4 * r), 0, 180 * 16);
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({QPointF(head.x() - r * 0.5, oval.top() + oval.height() * 0.66),
                           QPointF(head.x() + r * 0.5, oval.top() + oval.height() * 0.66),
                           QPointF(head.x(), oval.top() + oval.height() * 0.8)}));
  // Restoring here removes the clip and the pen and brush set above.
  p.restore();
  p.setPen(QPen(QColor(120, 90, 40), 3));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(oval);
}

QImage menuBackground() {
  // 12090 x 8820 twips.
  QImage image = canvas(806, 588);
  QPainter p(&image);
  const QRect panel(88, 36, 630, 510);
  drawGreenDesign(p, image.size(), panel);
  // The heading starts 14 px inside the panel's top, spans the panel's width and is 130 px tall,
  // with a 42-point title.
  drawHeading(p, QRect(panel.left(), panel.top() + 14, panel.width(), 130), 42);
  return image;
}

QImage infoBackground() {
  // 12000 x 8985 twips.
  QImage image = canvas(800, 599);
  QPainter p(&image);
  const QRect panel(30, 22, 740, 520);
  drawGreenDesign(p, image.size(), panel);
  // The heading is narrowed by 150 px at each side, to 440 px starting at x = 180, with a 34-point
  // title. The portrait below sits at x 70 to 174, y 200 to 336.
  drawHeading(p, QRect(panel.left() + 150, panel.top() + 8, panel.width() - 300, 120), 34);
  drawPortrait(p, QRect(70, 200, 104, 136));
  return image;
}

// Drawn in a 48 × 48 design space and scaled, so one outline serves every icon size. For size 16
// the scale is 1/3.
QImage footprint(int size) {
  QImage image = canvas(size, size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 48.0, size / 48.0);
  p.setPen(Qt::NoPen);
  QLinearGradient blue(0, 0, 48, 48);
  blue.setColorAt(0, QColor(70, 140, 240));
  blue.setColorAt(1, QColor(20, 70, 190));
  p.setBrush(blue);
  QPainterPath sole;
  sole.moveTo(20, 14);
  sole.cubicTo(34, 10, 38, 26, 33, 34);
  sole.cubicTo(30, 40, 33, 46, 25, 46);
  sole.cubicTo(16, 46, 16, 38, 16, 32);
  sole.cubicTo(16, 24, 12, 16, 20, 14);
  p.drawPath(sole);
  // The five toes go from the inner, largest (radius 4.2) to the outer, smallest (2.3). The two
  // arrays pair up by index.
  const QPointF toes[] = {{15, 8}, {21, 5}, {27, 5}, {32, 7}, {36, 11}};
  const qreal radii[] = {4.2, 3.4, 3.0, 2.6, 2.3};
  for (int i = 0; i < 5; ++i) p.drawEllipse(toes[i], radii[i], radii[i]);
  return image;
}

QImage magnifier() {
  QImage image = canvas(16, 16);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The handle is drawn before the lens so that the lens covers its inner end.
  p.setPen(QPen(QColor(110, 70, 20), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
  p.setPen(QPen(QColor(40, 60, 90), 1.6));
  p.setBrush(QColor(190, 230, 255, 220));
  p.drawEllipse(QPointF(6.5, 6.5), 4.6, 4.6);
  return image;
}

QImage questionMark() {
  QImage image = canvas(32, 32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The gradient's centre, up and left of the disc's centre at (16, 16), gives a highlight in the
  // upper left.
  QRadialGradient disc(QPointF(12, 10), 20);
  disc.setColorAt(0, QColor(90, 160, 255));
  disc.setColorAt(1, QColor(10, 60, 180));
  p.setPen(QPen(QColor(10, 40, 120), 1));
  p.setBrush(disc);
  p.drawEllipse(QRectF(1, 1, 30, 30));
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(22);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("?"));
  return image;
}

QImage crossIcon() {
  QImage image = canvas(16, 16);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(170, 70, 0), 1));
  p.setBrush(QColor(245, 130, 20));
  // The half-pixel offset puts the 1 px border on pixel centres, so antialiasing keeps it sharp.
  p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2, 2);
  p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4.5, 4.5), QPointF(11.5, 11.5));
  p.drawLine(QPointF(11.5, 4.5), QPointF(4.5, 11.5));
  return image;
}

QImage yellowArrow() {
  QImage image = canvas(48, 48);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The tip is at (2, 2), the top-left corner of the 48 × 48 image.
  const QPolygonF arrow({{2, 2}, {2, 34}, {10, 26}, {17, 42}, {23, 39}, {16, 24}, {27, 24}});
  p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(255, 220, 0));
  p.drawPolygon(arrow);
  return image;
}

}  // namespace

void drawShellArt(Sink& sink) {
  sink.add(QStringLiteral("menu/background.jpg"), menuBackground());
  sink.add(QStringLiteral("info/background.jpg"), infoBackground());
  // Three footprint icons, named icon/16.png, icon/32.png and icon/48.png.
  for (int size : {16, 32, 48}) {
    sink.add(QStringLiteral("icon/%1.png").arg(size), footprint(size));
  }
  sink.add(QStringLiteral("menu/magnifier.png"), magnifier());
  sink.add(QStringLiteral("menu/question.png"), questionMark());
  sink.add(QStringLiteral("menu/cross.png"), crossIcon());
  sink.add(QStringLiteral("cursor/yellow_arrow.png"), yellowArrow());
}

}  // namespace tess::artwork
