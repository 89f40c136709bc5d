// The cells and chromosomes of the question bank.

#include <vector>

#include "bank_art.h"

namespace tess::artwork::bank_art {
namespace {

void centromere(QPainter& p, QPointF at) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::white);
  p.drawEllipse(at, 2.8, 2.8);
}

// One chromatid from `a` to `b`: a rounded bar, outlined.
void chromatid(QPainter& p, QPointF a, QPointF b, const QColor& fill) {
  p.setPen(QPen(kInk, 6.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  p.setPen(QPen(fill, 4.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
}

// A replicated chromosome, upright: two chromatids side by side joined at
// the centromere in the middle.
void replicated(QPainter& p, QPointF centre, qreal length, const QColor& fill) {
  for (qreal dx : {-3.6, 3.6}) {
    chromatid(p, centre + QPointF(dx, -length / 2), centre + QPointF(dx, length / 2), fill);
  }
  centromere(p, centre);
}

// A chromosome pulled towards a pole: its centromere first, its arm
// trailing towards the equator (`down` for the upper pole).
void pulled(QPainter& p, QPointF at, qreal length, bool down, const QColor& fill) {
  chromatid(p, at, at + QPointF(0, down ? length : -length), fill);
  centromere(p, at);
}

void cellOutline(QPainter& p, QPointF c) {
  p.setPen(QPen(kInk, 1.3));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 62, 72);
}

// Fibres from the pole to the centromeres at `ends`, drawn over the
// chromosomes so that each visibly reaches its centromere. Its half at the
// centromere runs in a white channel: over a grey arm a grey fibre vanishes.
void spindle(QPainter& p, QPointF pole, const std::vector<QPointF>& ends) {
  p.setPen(QPen(Qt::white, 2.0));
  for (const QPointF& e : ends) p.drawLine(QLineF(pole, e).pointAt(0.5), e);
  p.setPen(QPen(kShade, 0.8));
  for (const QPointF& e : ends) p.drawLine(pole, e);
  for (const QPointF& e : ends) centromere(p, e);
}

QImage meiosisCells() {
  QImage image = page(470, 190);
  QPainter p(&image);
  begin(p);
  const qreal top = 16, bottom = 160, mid = 88;
  // 甲: two pairs of homologous chromosomes side by side on the equator.
  {
    const QPointF c(80, mid);
    cellOutline(p, c);
    const std::vector<QPointF> upper{{62, mid - 18}, {100, mid - 13}},
        lower{{62, mid + 18}, {100, mid + 13}};
    replicated(p, upper[0], 26, kDark);
    replicated(p, lower[0], 26, kShade);
    replicated(p, upper[1], 16, kDark);
    replicated(p, lower[1], 16, kShade);
    spindle(p, QPointF(80, top), upper);
    spindle(p, QPointF(80, bottom), lower);
    centredText(p, QPointF(80, 182), QStringLiteral("甲"));
  }
  // 乙: sister chromatids parted; each pole one long and one short chromosome.
  {
    const QPointF c(235, mid);
    cellOutline(p, c);
    const std::vector<QPointF> up{{220, mid - 40}, {250, mid - 40}},
        down{{220, mid + 40}, {250, mid + 40}};
    pulled(p, up[0], 26, true, kDark);
    pulled(p, up[1], 16, true, kShade);
    pulled(p, down[0], 26, false, kDark);
    pulled(p, down[1], 16, false, kShade);
    spindle(p, QPointF(235, top), up);
    spindle(p, QPointF(235, bottom), down);
    centredText(p, QPointF(235, 182), QStringLiteral("乙"));
  }
  // 丙: sister chromatids parted; each pole both members of both pairs.
  {
    const QPointF c(390, mid);
    cellOutline(p, c);
    const qreal xs[] = {360, 380, 400, 420};
    std::vector<QPointF> up, down;
    for (qreal x : xs) {
      up.emplace_back(x, mid - 40);
      down.emplace_back(x, mid + 40);
    }
    const qreal lengths[] = {26, 26, 16, 16};
    const QColor fills[] = {kDark, kShade, kDark, kShade};
    for (int i = 0; i < 4; ++i) {
      pulled(p, up[i], lengths[i], true, fills[i]);
      pulled(p, down[i], lengths[i], false, fills[i]);
    }
    spindle(p, QPointF(390, top), up);
    spindle(p, QPointF(390, bottom), down);
    centredText(p, QPointF(390, 182), QStringLiteral("丙"));
  }
  return image;
}

// A spermatogonium of 2n = 4 with A/a on the long pair and B/b on the short.
QImage chromosomeGenes() {
  QImage image = page(260, 190);
  QPainter p(&image);
  begin(p);
  p.setPen(QPen(kInk, 1.3));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(130, 95), 105, 85);
  const struct {
    qreal x, length;
    QColor fill;
    QString gene;
  } chromosomes[] = {{80, 90, kDark, QStringLiteral("A")},
                     {110, 90, kShade, QStringLiteral("a")},
                     {155, 56, kDark, QStringLiteral("B")},
                     {185, 56, kShade, QStringLiteral("b")}};
  for (const auto& c : chromosomes) {
    const QPointF a(c.x, 95 - c.length / 2), b(c.x, 95 + c.length / 2);
    p.setPen(QPen(kInk, 1));
    p.setBrush(c.fill);
    p.drawRoundedRect(QRectF(a - QPointF(4, 0), b + QPointF(4, 0)), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(c.x, 95), 4.6, 2.4);  // the centromere's waist
    // The gene's locus: a white band with its letter beside it.
    const qreal locus = 95 - c.length / 4 - 2;
    p.setPen(QPen(kInk, 0.8));
    p.drawRect(QRectF(c.x - 4, locus - 2.5, 8, 5));
    text(p, QPointF(c.x + 8, locus + 5), c.gene);
  }
  return image;
}

}  // namespace

void drawCells(const Keep& keep) {
  keep("meiosis_cells", meiosisCells());
  keep("chromosome_genes", chromosomeGenes());
}

}  // namespace tess::artwork::bank_art
