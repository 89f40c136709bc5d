// The molecules of the question bank: a stretch of DNA, the tubes of its
// replication, and a ribosome translating.

#include <QtMath>
#include <vector>

#include "bank_art.h"

namespace tess::artwork::bank_art {
namespace {

void pentagon(QPainter& p, QPointF c, qreal r, bool flipped) {
  QPolygonF shape;
  for (int i = 0; i < 5; ++i) {
    const qreal a = qDegreesToRadians((flipped ? 90.0 : -90.0) + i * 72.0);
    shape << c + QPointF(qCos(a) * r, qSin(a) * r);
  }
  p.drawPolygon(shape);
}

// A strand's end, 5′ or 3′, from the left end of its baseline. The font's
// prime is a speck at the preview's size, so the prime is a drawn stroke.
constexpr qreal kPrimeWidth = 4;
void strandEnd(QPainter& p, QPointF baseline, int end) {
  const QString digit = QString::number(end);
  text(p, baseline, digit);
  // A wedge, broad at the top like the printed prime.
  const QPointF at(baseline.x() + markedWidth(digit) + 1, baseline.y());
  p.save();
  p.setPen(QPen(kInk, 0.5));
  p.setBrush(kInk);
  p.drawPolygon(QPolygonF(
      {at + QPointF(1.8, -11.5), at + QPointF(kPrimeWidth, -11.5), at + QPointF(0.6, -6)}));
  p.restore();
}

QImage dnaSegment() {
  QImage image = page(380, 250);
  QPainter p(&image);
  begin(p);
  const char* const pairs[][2] = {{"A", "T"}, {"G", "C"}, {"T", "A"}, {"C", "G"}};
  const qreal rows[] = {45, 100, 155, 210};
  const qreal pL = 40, sL = 80, bL0 = 96, bL1 = 170, bR0 = 200, bR1 = 274, sR = 290, pR = 330;
  p.setPen(QPen(kInk, 1.2));
  // The two backbones: phosphate and deoxyribose in turn, the strands
  // running opposite ways.
  for (int i = 0; i < 4; ++i) {
    const qreal y = rows[i];
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(pL, y - 22), QPointF(sL, y));
    if (i < 3) p.drawLine(QPointF(sL, y), QPointF(pL, rows[i + 1] - 22));
    p.drawLine(QPointF(pR, y + 22), QPointF(sR, y));
    if (i > 0) p.drawLine(QPointF(sR, y), QPointF(pR, rows[i - 1] + 22));
    p.drawLine(QPointF(sL + 12, y), QPointF(bL0, y));
    p.drawLine(QPointF(bR1, y), QPointF(sR - 12, y));
  }
  for (int i = 0; i < 4; ++i) {
    const qreal y = rows[i];
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(pL, y - 22), 9, 9);
    p.drawEllipse(QPointF(pR, y + 22), 9, 9);
    p.setBrush(kPale);
    pentagon(p, QPointF(sL, y), 13, false);
    pentagon(p, QPointF(sR, y), 13, true);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(bL0, y - 11, bL1 - bL0, 22));
    p.drawRect(QRectF(bR0, y - 11, bR1 - bR0, 22));
    centredText(p, QPointF((bL0 + bL1) / 2, y + 5), QString::fromLatin1(pairs[i][0]));
    centredText(p, QPointF((bR0 + bR1) / 2, y + 5), QString::fromLatin1(pairs[i][1]));
    // Hydrogen bonds: two between A and T, three between G and C.
    const bool gc = pairs[i][0][0] == 'G' || pairs[i][0][0] == 'C';
    p.setPen(QPen(kInk, 1.1, Qt::DashLine));
    const std::vector<qreal> bonds = gc ? std::vector<qreal>{-6, 0, 6} : std::vector<qreal>{-4, 4};
    for (qreal dy : bonds) p.drawLine(QPointF(bL1 + 2, y + dy), QPointF(bR0 - 2, y + dy));
  }
  // ① a phosphate, ② a deoxyribose, ③ a base, ④ the hydrogen bonds of C–G,
  // each beside a part that has no neighbour on that side.
  text(p, QPointF(pL - 30, rows[1] - 18), QStringLiteral("①"));
  text(p, QPointF(sL - 7, rows[3] + 32), QStringLiteral("②"));
  text(p, QPointF(bL0 + 4, rows[0] - 15), QStringLiteral("③"));
  text(p, QPointF((bL1 + bR0) / 2 - 7, rows[3] + 32), QStringLiteral("④"));
  return image;
}

// Tubes after density-gradient centrifugation: ① before the move to 14N,
// ② after one generation, ③ after two.
QImage replication15N() {
  QImage image = page(430, 220);
  QPainter p(&image);
  begin(p);
  const qreal light = 80, middle = 115, heavy = 150;
  const qreal xs[] = {50, 120, 190};
  const std::vector<qreal> bands[] = {{heavy}, {middle}, {middle, light}};
  p.setPen(QPen(kShade, 0.8, Qt::DashLine));
  for (qreal y : {light, middle, heavy}) p.drawLine(QPointF(30, y), QPointF(250, y));
  for (int i = 0; i < 3; ++i) {
    const qreal x = xs[i];
    testTube(p, x, 30, 170, 17, QColor(245, 245, 245));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (qreal y : bands[i]) p.drawRoundedRect(QRectF(x - 15, y - 3.5, 30, 7), 2, 2);
    centredText(p, QPointF(x, 210), QString::fromUtf8(i == 0 ? "①" : i == 1 ? "②" : "③"));
  }
  text(p, QPointF(258, light + 5), QStringLiteral("轻带（^{14}N/^{14}N）"));
  text(p, QPointF(258, middle + 5), QStringLiteral("中带（^{15}N/^{14}N）"));
  text(p, QPointF(258, heavy + 5), QStringLiteral("重带（^{15}N/^{15}N）"));
  return image;
}

// The tRNA over the middle codon: anticodon GCU against codon CGA.
QImage translation() {
  QImage image = page(520, 195);
  QPainter p(&image);
  begin(p);
  const QString bases = QStringLiteral("GCUCGAAGC");
  const qreal x0 = 150, step = 26, line = 143;
  const auto baseX = [&](int i) { return x0 + i * step; };
  // The ribosome: large subunit above, small below the mRNA.
  p.setPen(QPen(kShade, 1.2));
  p.setBrush(QColor(238, 238, 238));
  // Wide enough that its outline passes below the first and the last letter.
  p.drawEllipse(QPointF(baseX(4), line - 42), 150, 62);
  p.drawEllipse(QPointF(baseX(4), line + 18), 112, 22);
  // The mRNA strand with its bases and the three codons bracketed.
  p.setPen(QPen(kInk, 2));
  p.drawLine(QPointF(40, line), QPointF(480, line));
  for (int i = 0; i < bases.size(); ++i) {
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(QPointF(baseX(i), line), QPointF(baseX(i), line - 8));
    centredText(p, QPointF(baseX(i), line - 12), bases.mid(i, 1));
  }
  strandEnd(p, QPointF(32 - markedWidth(QStringLiteral("5")) - kPrimeWidth, line + 5), 5);
  strandEnd(p, QPointF(486, line + 5), 3);
  text(p, QPointF(440, line + 22), QStringLiteral("mRNA"));
  // The tRNA: anticodon loop, stem and the amino acid at its top.
  const QString anticodon = QStringLiteral("GCU");
  const qreal loopY = line - 40;
  p.setPen(QPen(kInk, 1.3));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(baseX(3) - 14, loopY - 16, baseX(5) - baseX(3) + 28, 24), 8, 8);
  for (int i = 0; i < 3; ++i) {
    centredText(p, QPointF(baseX(3 + i), loopY + 2), anticodon.mid(i, 1));
    p.setPen(QPen(kInk, 1, Qt::DotLine));
    p.drawLine(QPointF(baseX(3 + i), loopY + 8), QPointF(baseX(3 + i), line - 26));
  }
  p.setPen(QPen(kInk, 1.3));
  const qreal stemX = baseX(4);
  p.drawLine(QPointF(stemX - 6, loopY - 16), QPointF(stemX - 6, loopY - 62));
  p.drawLine(QPointF(stemX + 6, loopY - 16), QPointF(stemX + 6, loopY - 62));
  for (qreal y = loopY - 22; y > loopY - 60; y -= 8)
    p.drawLine(QPointF(stemX - 6, y), QPointF(stemX + 6, y));
  p.setBrush(kPale);
  p.drawEllipse(QPointF(stemX, loopY - 76), 14, 14);
  centredText(p, QPointF(stemX, loopY - 71), QStringLiteral("?"));
  text(p, QPointF(stemX + 24, loopY - 70), QStringLiteral("氨基酸"));
  text(p, QPointF(stemX + 24, loopY - 34), QStringLiteral("tRNA"));
  text(p, QPointF(baseX(-1) - 64, line - 70), QStringLiteral("核糖体"));
  p.setPen(QPen(kInk, 0.8));
  p.drawLine(QPointF(baseX(-1) - 16, line - 74), QPointF(baseX(-1) + 14, line - 74));
  return image;
}

}  // namespace

void drawMolecules(const Keep& keep) {
  keep("dna_segment", dnaSegment());
  keep("replication_15n", replication15N());
  keep("translation", translation());
}

}  // namespace tess::artwork::bank_art
