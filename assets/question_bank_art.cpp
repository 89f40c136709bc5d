// The question bank's background and the placeholder of its preview box: a
// spring meadow with children at play and the hints to the form.

#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <QtMath>

#include "artwork.h"
#include "question_bank/placeholder.h"

namespace tess::artwork {
namespace {

using question_bank::kPlaceholderHeading;
using question_bank::kPlaceholderHints;
using question_bank::kPlaceholderSize;

const QColor kInk(18, 92, 48);
const QColor kSkin(250, 214, 178);

struct Child {
  QPointF feet;  // between the feet, on the grass
  qreal height;
  QColor shirt;
  QColor legs;
  QColor hair;
  bool girl;
  qreal leftArm;  // degrees from hanging straight down, outwards
  qreal rightArm;
  qreal stride;  // how far the feet stand apart, in heights
};

QPointF along(QPointF from, qreal length, qreal degreesFromDown) {
  const qreal a = qDegreesToRadians(degreesFromDown);
  return from + QPointF(qSin(a) * length, qCos(a) * length);
}

// Returns where the right hand is.
QPointF drawChild(QPainter& p, const Child& c) {
  // All proportions scale from the height and are measured up from the feet. For height 52, headR
  // is 6.24, the hip sits 21.8 above the feet and the shoulder 37.4 above them. The head's centre
  // sits 1.05 radii over the shoulder, so the head just touches the shirt.
  const qreal h = c.height;
  const qreal headR = h * 0.12;
  const QPointF hip = c.feet - QPointF(0, h * 0.42);
  const QPointF shoulder = c.feet - QPointF(0, h * 0.72);
  const QPointF head = c.feet - QPointF(0, h * 0.72 + headR * 1.05);
  // The save here and the restore before returning keep this method's pens, brushes and hints from
  // reaching the caller's painter.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Limbs are never thinner than 2 pixels. The h * 0.07 term only takes over above a height of
  // about 28.6.
  const qreal limb = std::max<qreal>(2.0, h * 0.07);
  // Legs.
  p.setPen(QPen(c.legs, limb, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(hip, c.feet + QPointF(-h * c.stride, 0));
  p.drawLine(hip, c.feet + QPointF(h * c.stride, 0));
  // A thick round-capped pen makes each point a disc, drawn one pixel beyond the leg's end as a
  // shoe.
  p.setPen(QPen(QColor(70, 50, 40), limb * 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawPoint(c.feet + QPointF(-h * c.stride - 1, 0));
  p.drawPoint(c.feet + QPointF(h * c.stride + 1, 0));
  // Arms, behind the body.
  const qreal arm = h * 0.3;
  p.setPen(QPen(kSkin.darker(108), limb * 0.9, Qt::SolidLine, Qt::RoundCap));
  // The left arm gets the negated angle, so a positive leftArm swings it outwards to the left,
  // mirroring the right arm. The arms are drawn before the body so that the shirt covers their
  // shoulder ends.
  const QPointF leftHand = along(shoulder + QPointF(-h * 0.06, 2), arm, -c.leftArm);
  const QPointF rightHand = along(shoulder + QPointF(h * 0.06, 2), arm, c.rightArm);
  p.drawLine(shoulder + QPointF(-h * 0.06, 2), leftHand);
  p.drawLine(shoulder + QPointF(h * 0.06, 2), rightHand);
  // Body: a shirt, and for a girl a skirt.
  p.setPen(Qt::NoPen);
  p.setBrush(c.shirt);
  QPainterPath body;
  // For a girl the trapezoid widens to 0.2h and drops 0.06h below the hip, which makes a skirt.
  // For a boy it ends level with the hip at 0.12h.
  const qreal waist = c.girl ? h * 0.2 : h * 0.12;
  body.moveTo(shoulder + QPointF(-h * 0.1, 0));
  body.lineTo(shoulder + QPointF(h * 0.1, 0));
  body.lineTo(hip + QPointF(waist, c.girl ? h * 0.06 : 0));
  body.lineTo(hip + QPointF(-waist, c.girl ? h * 0.06 : 0));
  body.closeSubpath();
  p.drawPath(body);
  // Head and hair.
  p.setBrush(kSkin);
  p.drawEllipse(head, headR, headR);
  p.setBrush(c.hair);
  // Qt gives chord angles in sixteenths of a degree. The span 0 to 180 * 16 is the upper half of
  // the ellipse, which makes a cap of hair over the top of the head.
  p.drawChord(QRectF(head.x() - headR, head.y() - headR * 1.05, 2 * headR, 1.5 * headR), 0,
              180 * 16);
  if (c.girl) {
    p.drawEllipse(head + QPointF(-headR * 1.05, headR * 0.1), headR * 0.35, headR * 0.45);
    p.drawEllipse(head + QPointF(headR * 1.05, headR * 0.1), headR * 0.35, headR * 0.45);
  }
  p.setBrush(QColor(60, 40, 30));
  p.drawEllipse(head + QPointF(-headR * 0.35, headR * 0.15), headR * 0.1, headR * 0.12);
  p.drawEllipse(head + QPointF(headR * 0.35, headR * 0.15), headR * 0.1, headR * 0.12);
  p.setPen(QPen(QColor(190, 70, 60), 1.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // The span from 200 to 340 degrees is the bottom of the ellipse, which draws a smile under the
  // eyes.
  p.drawArc(QRectF(head.x() - headR * 0.35, head.y() + headR * 0.2, headR * 0.7, headR * 0.45),
            200 * 16, 140 * 16);
  p.restore();
  // The caller uses the returned right hand as the start of the aeroplane's flight path.
  return rightHand;
}

// After the translate the nose is the origin, and the plane reaches along +x before the rotation
// by angle degrees. The white triangle is the upper wing and the tinted one the lower side.
void drawPaperPlane(QPainter& p, QPointF nose, qreal size, qreal angle) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(nose);
  p.rotate(angle);
  p.setPen(QPen(QColor(90, 110, 140), 1));
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({{0, 0}, {size, -size * 0.42}, {size * 0.78, 0}}));
  p.setBrush(QColor(220, 230, 245));
  p.drawPolygon(QPolygonF({{0, 0}, {size * 0.78, 0}, {size, size * 0.3}}));
  p.restore();
}

// This does not save the painter, so it leaves the pen off and the translucent white brush set for
// whatever is drawn next.
void drawCloud(QPainter& p, QPointF at, qreal scale) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 220));
  p.drawEllipse(at, 22 * scale, 12 * scale);
  p.drawEllipse(at + QPointF(-18 * scale, 4 * scale), 14 * scale, 9 * scale);
  p.drawEllipse(at + QPointF(18 * scale, 4 * scale), 16 * scale, 9 * scale);
}

void drawFlower(QPainter& p, QPointF at, const QColor& petals) {
  p.setPen(Qt::NoPen);
  p.setBrush(petals);
  // Five petals stand 72 degrees apart, 2.6 pixels out from the centre, placed with along().
  for (int k = 0; k < 5; ++k) p.drawEllipse(along(at, 2.6, k * 72.0), 2.2, 2.2);
  p.setBrush(QColor(255, 220, 60));
  p.drawEllipse(at, 1.6, 1.6);
}

QImage placeholder() {
  const QSize size = kPlaceholderSize;
  QImage image = canvas(size.width(), size.height());
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  // The sky gradient ends at 62% of the height. Below that, fillRect keeps painting its last
  // colour.
  QLinearGradient sky(0, 0, 0, size.height() * 0.62);
  sky.setColorAt(0, QColor(170, 214, 250));
  sky.setColorAt(1, QColor(234, 246, 255));
  p.fillRect(image.rect(), sky);
  p.setPen(Qt::NoPen);
  // The sun's gradient fades to transparent exactly at the drawn radius of 40, which gives the
  // disc a soft rim.
  QRadialGradient sun(QPointF(size.width() - 46, 38), 40);
  sun.setColorAt(0, QColor(255, 248, 200));
  sun.setColorAt(0.45, QColor(255, 228, 120));
  sun.setColorAt(1, QColor(255, 228, 120, 0));
  p.setBrush(sun);
  p.drawEllipse(QPointF(size.width() - 46, 38), 40, 40);
  drawCloud(p, QPointF(420, 30), 0.9);
  drawCloud(p, QPointF(300, 150), 0.7);

  // Rolling spring meadow.
  QPainterPath far;
  far.moveTo(0, 178);
  far.cubicTo(120, 150, 250, 170, 340, 160);
  far.cubicTo(430, 150, 500, 140, size.width(), 158);
  far.lineTo(size.width(), size.height());
  far.lineTo(0, size.height());
  p.setBrush(QColor(140, 204, 110));
  p.drawPath(far);
  QPainterPath near;
  near.moveTo(0, 200);
  near.cubicTo(150, 182, 300, 204, 420, 190);
  near.cubicTo(480, 184, 520, 186, size.width(), 192);
  near.lineTo(size.width(), size.height());
  near.lineTo(0, size.height());
  QLinearGradient grass(0, 185, 0, size.height());
  grass.setColorAt(0, QColor(104, 186, 80));
  grass.setColorAt(1, QColor(60, 150, 60));
  p.setBrush(grass);
  p.drawPath(near);
  const QColor petals[] = {QColor(255, 120, 150), QColor(255, 255, 255), QColor(255, 200, 60),
                           QColor(200, 140, 255)};
  // Fixed steps taken modulo the width and a 50-pixel band scatter the flowers the same way on
  // every run. x stays between 5 and width − 5, and y between 206 and 256. For example, k = 1
  // gives x = 110.3 + 5 = 115.3 and y = 243.9, and the petal colours cycle through the four
  // entries.
  for (int k = 0; k < 46; ++k) {
    const qreal x = std::fmod(k * 97.3 + 13, size.width() - 10.0) + 5;
    const qreal y = 206 + std::fmod(k * 37.9, 50.0);
    drawFlower(p, QPointF(x, y), petals[k % 4]);
  }

  // A tree at the left, children at play, a boy throwing a paper aeroplane.
  p.setBrush(QColor(130, 90, 50));
  p.drawRect(QRectF(28, 150, 9, 48));
  p.setBrush(QColor(70, 160, 70));
  p.drawEllipse(QPointF(32, 138), 26, 24);
  p.setBrush(QColor(96, 180, 86));
  p.drawEllipse(QPointF(22, 130), 14, 12);
  drawChild(p, {QPointF(110, 238), 52, QColor(240, 90, 90), QColor(60, 80, 150), QColor(60, 40, 30),
                true, 40, 110, 0.12});
  drawChild(p, {QPointF(160, 240), 56, QColor(250, 200, 60), QColor(50, 70, 130),
                QColor(40, 30, 20), false, 110, 30, 0.1});
  // This is a ball with a curved stripe, hanging between the first two children.
  p.setPen(QPen(QColor(230, 60, 60), 1));
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(QPointF(136, 176), 7, 7);
  p.setPen(QPen(QColor(230, 60, 60), 1.4));
  p.drawArc(QRectF(129, 169, 14, 14), 30 * 16, 120 * 16);
  drawChild(p, {QPointF(250, 244), 48, QColor(120, 190, 250), QColor(230, 110, 160),
                QColor(90, 50, 30), true, 60, 60, 0.2});
  // A right arm at 200 degrees points up and slightly back to the left, so the boy's hand is
  // raised over his shoulder.
  const QPointF hand =
      drawChild(p, {QPointF(490, 246), 64, QColor(80, 170, 230), QColor(40, 60, 110),
                    QColor(40, 30, 20), false, 30, 200, 0.14});
  p.setPen(QPen(QColor(255, 255, 255, 200), 1.4, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  QPainterPath flight;
  flight.moveTo(hand);
  // The dashed path curves from the hand up to the plane's tail. With its nose at 408 and a size
  // of 26, the plane points left, away from the boy.
  flight.cubicTo(hand + QPointF(-10, -30), QPointF(470, 80), QPointF(430, 84));
  p.drawPath(flight);
  drawPaperPlane(p, QPointF(408, 88), 26, -12);

  // The heading and the hints on a pale plate over the sky.
  const QRectF plate(8, 6, 400, 132);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 190));
  p.drawRoundedRect(plate, 8, 8);
  QFont heading(QStringLiteral("黑体"));
  heading.setPixelSize(15);
  p.setFont(heading);
  p.setPen(QColor(200, 60, 20));
  p.drawText(QRectF(plate.left() + 8, plate.top() + 4, plate.width() - 16, 20),
             Qt::AlignLeft | Qt::AlignVCenter, kPlaceholderHeading);
  // A QTextDocument wraps each hint to the plate's width. Escaping each hint shows any markup
  // characters literally, and the style sheet leaves a 3-pixel gap under each paragraph.
  QTextDocument hints;
  hints.setDocumentMargin(0);
  QFont body(QStringLiteral("微软雅黑"));
  body.setPixelSize(12);
  hints.setDefaultFont(body);
  hints.setDefaultStyleSheet(QStringLiteral("p { margin: 0 0 3px 0; color: #124f2c; }"));
  QString html;
  for (const QString& hint : kPlaceholderHints) {
    html += QStringLiteral("<p>") + hint.toHtmlEscaped() + QStringLiteral("</p>");
  }
  hints.setHtml(html);
  // The width is the plate's width less a 10-pixel left inset and an 8-pixel right margin.
  hints.setTextWidth(plate.width() - 18);
  // drawContents paints at the painter's origin, so the translation moves it onto the plate. It
  // comes last because it is never undone.
  p.translate(plate.left() + 10, plate.top() + 28);
  hints.drawContents(&p);
  p.end();
  // Converting drops the alpha channel, leaving opaque pixels.
  return image.convertToFormat(QImage::Format_RGB32);
}

QImage background() {
  // 12000 x 9096 twips.
  QImage image = canvas(800, 606);
  QPainter p(&image);
  const QRect panel(12, 96, 776, 468);
  drawGreenDesign(p, image.size(), panel);
  p.setRenderHint(QPainter::Antialiasing);

  // The program's name at the left, the form's at the right.
  drawTitleBlock(
      p, {.plate = QRectF(16, 12, 280, 70),
          .name = {QRectF(16, 12, 280, 70)},
          .heading = QStringLiteral("遗传学自学测试题库"),
          .headingLine = {QRectF(380, 16, 400, 62), Qt::AlignRight | Qt::AlignVCenter, 21}});

  // Pale plates behind the list with its filters and around the preview box.
  p.setPen(QPen(QColor(120, 180, 110), 1.4));
  p.setBrush(QColor(236, 248, 226, 235));
  p.drawRoundedRect(QRectF(20, 160, 136, 396), 9, 9);
  p.drawRoundedRect(QRectF(176, 160, 596, 288), 9, 9);
  return image;
}

}  // namespace

// Both images go to the sink under their paths within the question bank's folder.
void drawQuestionBankArt(Sink& sink) {
  sink.add(QStringLiteral("question_bank/background.jpg"), background());
  sink.add(QStringLiteral("question_bank/placeholder.jpg"), placeholder());
}

}  // namespace tess::artwork
