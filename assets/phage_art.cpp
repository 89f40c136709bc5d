// The phage demonstration: its background and the 39 frames of the
// infection, each drawn from the scene the animation describes at its time.

#include <QPainterPath>
#include <QtMath>

#include "artwork.h"
#include "demos/phage/animation.h"
#include "demos/phage/scene.h"

namespace tess::artwork {
namespace {

using phage::Phage;
using phage::PhageProfile;
using phage::Scene;

// A head's fill moves from kHeadEmpty towards kHeadFull as the phage's DNA share rises from 0 to
// 1; see drawHead.
const QColor kHeadFull(252, 212, 36);
const QColor kHeadEmpty(252, 245, 208);
const QColor kHeadEdge(176, 124, 0);
const QColor kSheath(160, 98, 44);
const QColor kSheathEdge(92, 52, 18);
const QColor kDna(122, 34, 158);
const QColor kViolet(136, 64, 196);
const QColor kCellEdge(44, 104, 182);

// Blends each channel in a straight line and leaves alpha opaque. For example, u = 0.5 between
// kHeadEmpty and kHeadFull gives green 228.5 and blue 122 on the 0 to 255 scale.
QColor mix(const QColor& a, const QColor& b, qreal u) {
  // A colour keeps its channels as floats.
  const float t = static_cast<float>(u);
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                          a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t);
}

// A coiled strand of DNA around `centre`; `share` of it is drawn.
QPainterPath coil(QPointF centre, qreal radius, qreal share, qreal stretch = 1) {
  QPainterPath path;
  const int steps = 160;
  // share is clamped to 0..1 and sets how many of the 160 steps are drawn. A share of 0.5 gives
  // last = 80, half the loop; a share of 0 leaves a lone moveTo, which paints nothing.
  const int last = int(steps * std::clamp(share, qreal(0), qreal(1)));
  for (int i = 0; i <= last; ++i) {
    const qreal a = 2 * M_PI * i / steps;
    // A circle of 0.62 radius carries a smaller one of 0.38 radius that turns seven times as fast,
    // so the strand curls in loops and never strays more than radius from centre. stretch scales
    // only y.
    const QPointF at = centre + QPointF(radius * (0.62 * qCos(a) + 0.38 * qCos(7 * a)),
                                        stretch * radius * (0.62 * qSin(a) + 0.38 * qSin(7 * a)));
    if (i == 0) {
      path.moveTo(at);
    } else {
      path.lineTo(at);
    }
  }
  return path;
}

void drawCell(QPainter& p, const phage::Cell& cell) {
  // A corner radius of half the height rounds the short ends fully, which gives a capsule.
  const qreal r = cell.body.height() / 2;
  QPainterPath body;
  body.addRoundedRect(cell.body, r, r);
  // Fill, ring and outline each have their own opacity, and a zero opacity skips that layer.
  if (cell.fill > 0) {
    p.save();
    p.setOpacity(cell.fill);
    QLinearGradient inside(cell.body.topLeft(), cell.body.bottomLeft());
    inside.setColorAt(0, QColor(168, 212, 248));
    inside.setColorAt(0.45, QColor(196, 230, 252));
    inside.setColorAt(1, QColor(150, 198, 242));
    p.fillPath(body, inside);
    p.restore();
  }
  if (cell.ringOpacity > 0) {
    p.save();
    p.setOpacity(cell.ringOpacity);
    QPen ring(Qt::black, 3.4, Qt::CustomDashLine, Qt::RoundCap);
    // Dash lengths are in pen widths. A ringDotted of 0 gives dashes of 20 with 0.01 gaps, which
    // looks solid; a ringDotted of 1 gives 0.01 dashes 1.81 apart, which the round caps turn into
    // dots.
    ring.setDashPattern({20 - 19.99 * cell.ringDotted, 0.01 + 1.8 * cell.ringDotted});
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(cell.ring, 12, 10);
    p.restore();
  }
  if (cell.outline > 0) {
    p.save();
    p.setOpacity(cell.outline);
    QPen edge(kCellEdge, 2, Qt::SolidLine, Qt::RoundCap);
    // A dashed value of 0 keeps the solid pen. Above it, the dashes shrink from 4 to 2.5 while the
    // gaps open from 0.2 to 3.
    if (cell.dashed > 0) {
      edge.setStyle(Qt::CustomDashLine);
      edge.setDashPattern({4 - 1.5 * cell.dashed, 0.2 + 2.8 * cell.dashed});
    }
    p.setPen(edge);
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    p.restore();
  }
}

void drawDots(QPainter& p, const std::vector<phage::Dot>& dots) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(kViolet);
  for (const phage::Dot& dot : dots) {
    p.setOpacity(dot.opacity);
    p.drawEllipse(dot.at, 1.5, 1.5);
  }
  p.restore();
}

// Sets up the painter for one part of a phage, drawn in its own coordinates
// (x to the right, heights above the feet as negative y).
void enterPart(QPainter& p, const Phage& phage, const phage::PartPlace& part) {
  // Translating before rotating turns the part about the phage's feet, shifted by the part's
  // offset. This changes the painter's state, so each caller wraps it in save and restore.
  p.translate(phage.feet + part.offset);
  p.rotate(phage.angle);
  p.setOpacity(part.opacity);
}

void drawFibres(QPainter& p, const Phage& phage, const PhageProfile& profile) {
  if (phage.fibres.opacity <= 0) return;
  p.save();
  enterPart(p, phage, phage.fibres);
  const qreal s = phage.fibreSpread;
  const qreal bb = profile.baseplateBottom;
  // Back layers are drawn first (k = 2, grey, f = 0.5) and the front one last (k = 0, near black,
  // f = 1), so the front fibres lie on top.
  for (int k = 2; k >= 0; --k) {
    const qreal f = 1 - 0.25 * k;  // the front fibres reach furthest
    p.setPen(QPen(k == 0 ? QColor(20, 20, 20) : QColor(90, 90, 90), 1.1, Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    for (int side : {-1, 1}) {
      const QPointF attach(side * 3, -(bb + 1));
      // Spread, the fibres bend at the knee and stand on their feet; folded
      // they hang below the baseplate.
      const QPointF knee(side * (5 + (2 + 3 * f) * s), -(bb + 4 + 2 * f) * s);
      const QPointF folded(side * (6 + 2 * f), 8 - bb);
      const QPointF spread(side * (phage::shape::kFibreReach - 6 * (1 - f)), 0);
      // s runs from folded (0) to spread (1). At s = 1 and f = 1 the knee is at (±10, -(bb + 6))
      // and the foot at (±kFibreReach, 0); the back fibres stop 3 short of that reach.
      const QPointF foot = folded + (spread - folded) * s;
      p.drawPolyline(QPolygonF({attach, knee, foot}));
    }
  }
  p.restore();
}

void drawTail(QPainter& p, const Phage& phage, const PhageProfile& profile) {
  if (phage.tail.opacity <= 0) return;
  p.save();
  enterPart(p, phage, phage.tail);
  // The tube is drawn only when its bottom lies lower than the baseplate's (a smaller height above
  // the feet). It then runs from the baseplate down to tubeBottom.
  if (profile.tubeBottom < profile.baseplateBottom) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 84, 60));
    p.drawRect(
        QRectF(-1.3, -profile.baseplateBottom, 2.6, profile.baseplateBottom - profile.tubeBottom));
  }
  p.setPen(QPen(kSheathEdge, 0.8));
  p.setBrush(QColor(84, 50, 20));
  // The baseplate's top edge sits at the sheath's bottom, so the plate hangs beneath the sheath.
  p.drawRect(QRectF(-phage::shape::kBaseplateWidth / 2, -profile.sheathBottom,
                    phage::shape::kBaseplateWidth, phage::shape::kBaseplateHeight));
  const qreal w = profile.sheathWidth;
  const QRectF sheath(-w / 2, -profile.sheathTop, w, profile.sheathTop - profile.sheathBottom);
  p.setBrush(kSheath);
  p.drawRect(sheath);
  p.setPen(QPen(kSheathEdge, 0.9));
  const int rings = 6;
  // Five lines split the sheath into six equal bands.
  for (int i = 1; i < rings; ++i) {
    const qreal y = sheath.top() + sheath.height() * i / rings;
    p.drawLine(QPointF(sheath.left(), y), QPointF(sheath.right(), y));
  }
  p.setBrush(kSheathEdge);
  p.drawRect(QRectF(-5, -profile.headBottom, 10, phage::shape::kCollarHeight));
  p.restore();
}

QPolygonF hexagon(qreal cy) {
  const qreal w = phage::shape::kHeadWidth / 2;
  const qreal h = phage::shape::kHeadHeight / 2;
  return QPolygonF({QPointF(0, cy - h), QPointF(w, cy - h / 2), QPointF(w, cy + h / 2),
                    QPointF(0, cy + h), QPointF(-w, cy + h / 2), QPointF(-w, cy - h / 2)});
}

void drawHead(QPainter& p, const Phage& phage, const PhageProfile& profile) {
  if (phage.head.opacity <= 0) return;
  p.save();
  enterPart(p, phage, phage.head);
  const qreal cy = -profile.headCentre;
  const QPolygonF head = hexagon(cy);
  p.setPen(QPen(kHeadEdge, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(mix(kHeadEmpty, kHeadFull, phage.dna));
  p.drawPolygon(head);
  // The facet line that makes the head read as a solid.
  p.setPen(QPen(QColor(255, 255, 255, 150), 1));
  p.drawLine(QPointF(-7, cy - 5.5), QPointF(0, cy - 9.5));
  if (phage.dna > 0) {
    QPainterPath inside;
    inside.addPolygon(head);
    // Clipping to the hexagon keeps the coil inside the head; with the 1.25 stretch the coil
    // reaches 7.6 sideways and 9.5 up and down from the centre. restore then drops the clip.
    p.setClipPath(inside);
    p.setPen(QPen(kDna, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(coil(QPointF(0, cy), 7.6, phage.dna, 1.25));
  }
  p.restore();
}

void drawPhage(QPainter& p, const Phage& phage) {
  // The profile comes from the sheath state. Drawing fibres, then tail, then head lets the head
  // cover the collar and the tail cover the fibres' attachment.
  const PhageProfile profile(phage.sheath);
  drawFibres(p, phage, profile);
  drawTail(p, phage, profile);
  drawHead(p, phage, profile);
}

void drawCoil(QPainter& p, const phage::DnaCoil& c) {
  p.save();
  p.setOpacity(c.opacity);
  p.setPen(QPen(kDna, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  // The radius grows with the square root of size, so the coil's area grows in step with size. For
  // example, size 4 doubles the radius to 15.
  p.drawPath(coil(c.centre, 7.5 * qSqrt(c.size), 1));
  p.restore();
}

// The DNA running from the head down the tail and on into the cell.
void drawStrand(QPainter& p, const phage::Strand& strand, const Phage& phage) {
  const PhageProfile profile(phage.sheath);
  // The strand runs straight from strand.from to the tube's tip, mapped into frame coordinates
  // through the tail part, and then waves downward.
  const QPointF tip = phage.map(QPointF(0, -profile.tubeBottom), phage.tail);
  QPainterPath path(strand.from);
  path.lineTo(tip);
  const QPointF down = strand.to - tip;
  const int waves = 4;
  // Four quadratic waves cover 80% of the way to strand.to, with control points alternating 3
  // right and 3 left. For down = (0, 50) the wave ends fall 10, 20, 30 and 40 below the tip.
  for (int i = 1; i <= waves; ++i) {
    const QPointF at = tip + down * (qreal(i) / waves) * 0.8;
    const QPointF mid = tip + down * ((i - 0.5) / waves) * 0.8 + QPointF(i % 2 ? 3 : -3, 0);
    path.quadTo(mid, at);
  }
  p.save();
  p.setPen(QPen(kDna, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.restore();
}

void drawCaption(QPainter& p, const phage::Caption& caption) {
  QFont font(QStringLiteral("微软雅黑"));
  font.setPixelSize(12);
  font.setBold(true);
  QPainterPath text;
  text.addText(caption.at, font, caption.text);
  // addText puts caption.at on the text's baseline. The 3-pixel dark pen is stroked first, and the
  // white fill over it leaves a 1.5-pixel rim.
  p.save();
  p.setPen(QPen(QColor(20, 48, 110), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(text);
  p.fillPath(text, Qt::white);
  p.restore();
}

QImage frame(int n) {
  const Scene scene = phage::frameScene(n);
  QImage image = canvas(phage::kFrameSize.width(), phage::kFrameSize.height(), Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  drawCell(p, scene.cell);
  drawDots(p, scene.dots);
  // The infecting phage is held back and drawn after the coils, together with its strands, so it
  // lies over the copies.
  const Phage* infecting = nullptr;
  for (const Phage& phage : scene.phages) {
    if (phage.role == Phage::Role::Infecting) {
      infecting = &phage;
    } else {
      drawPhage(p, phage);
    }
  }
  // Over the new heads, so that the copies are seen going into them.
  for (const phage::DnaCoil& c : scene.coils) drawCoil(p, c);
  if (infecting) {
    drawPhage(p, *infecting);
    for (const phage::Strand& s : scene.strands) drawStrand(p, s, *infecting);
  }
  QStringList words;
  for (const phage::Caption& c : scene.captions) {
    drawCaption(p, c);
    words << c.text;
  }
  p.end();
  // The frame was filled with opaque white, so dropping alpha loses nothing.
  image = image.convertToFormat(QImage::Format_RGB32);
  // What the frame says, kept with it so that a test can read it back.
  image.setText(QStringLiteral("Captions"), words.join(QLatin1Char('\n')));
  return image;
}

// 12000 x 9072 twips: the green design, the title, and plates behind the
// animation and the questions.
QImage background() {
  // At 15 twips to the pixel, 12000 / 15 = 800 and 9072 / 15 = 604.8, rounded to 605.
  QImage image = canvas(800, 605);
  QPainter p(&image);
  drawGreenDesign(p, image.size(), QRect(26, 140, 748, 424));
  p.setRenderHint(QPainter::Antialiasing);
  drawTitleBlock(p, {.heading = QStringLiteral("噬菌体侵染细菌实验"),
                     .headingLine = {QRectF(0, 36, image.width(), 80), Qt::AlignCenter, 30, 3},
                     .headingColour = QColor(255, 255, 240),
                     .headingShadow = QColor(0, 60, 20, 120)});
  p.setPen(QPen(QColor(60, 140, 80), 2));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(48, 170, 291, 209), 8, 8);
  // The first plate is opaque white; the two after it let the green show through at alpha 150.
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawRoundedRect(QRectF(42, 382, 303, 168), 10, 10);
  p.drawRoundedRect(QRectF(364, 160, 398, 386), 10, 10);
  return image;
}

}  // namespace

void drawPhageArt(Sink& sink) {
  sink.add(QStringLiteral("phage/background.jpg"), background());
  // Frames are numbered from 1, giving phage/1.png up to phage/kFrameCount.png, each drawn from
  // frameScene(n). Sink::add lists a name only when its picture was saved.
  for (int n = 1; n <= phage::kFrameCount; ++n) {
    sink.add(QStringLiteral("phage/%1.png").arg(n), frame(n));
  }
}

}  // namespace tess::artwork
