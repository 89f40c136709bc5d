// The pictures of the question bank: pedigrees, cells, DNA, the phage and
// replication experiments, a cross and a ribosome. Black line drawings on
// white, as a printed paper shows them, drawn at twice the page's 96 dpi.
// Labels take the bank's own marks (^{…} raised, _{…} lowered).

#include <QPainterPath>
#include <QtMath>
#include <vector>

#include "artwork.h"
#include "question_bank/marks.h"

namespace tess::artwork {
namespace {

constexpr int kScale = 2;
constexpr int kTextPixels = 14;  // 10.5 pt at 96 dpi
const QColor kInk(0, 0, 0);
const QColor kShade(150, 150, 150);
const QColor kPale(225, 225, 225);
const QColor kDark(70, 70, 70);  // the other member of a homologous pair is kShade

QImage page(int width, int height) {
  QImage image = canvas(width * kScale, height * kScale, Qt::white);
  const int dotsPerMetre = qRound(96 * kScale / 0.0254);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  return image;
}

void begin(QPainter& p) {
  p.scale(kScale, kScale);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
}

QFont songti(qreal pixels) {
  QFont f(QStringLiteral("宋体"));
  f.setPixelSize(qRound(pixels));
  return f;
}

// The runs of a label; the labels below are all well formed.
std::vector<question_bank::Run> runsOf(const QString& marked) {
  return question_bank::SplitMarks(marked).value_or(std::vector<question_bank::Run>{});
}

// Marked text: its width, and drawing it from the left end of its baseline.
qreal markedWidth(const QString& marked, int pixels = kTextPixels) {
  qreal w = 0;
  for (const question_bank::Run& r : runsOf(marked)) {
    const bool small = r.vertical != office::VerticalAlign::Baseline;
    w += QFontMetricsF(songti(small ? pixels * 0.7 : pixels)).horizontalAdvance(r.text);
  }
  return w;
}

void text(QPainter& p, QPointF baseline, const QString& marked, int pixels = kTextPixels) {
  p.save();
  p.setPen(kInk);
  qreal x = baseline.x();
  for (const question_bank::Run& r : runsOf(marked)) {
    const bool small = r.vertical != office::VerticalAlign::Baseline;
    const QFont f = songti(small ? pixels * 0.7 : pixels);
    const qreal rise = r.vertical == office::VerticalAlign::Superscript ? -pixels * 0.4
                       : r.vertical == office::VerticalAlign::Subscript ? pixels * 0.2
                                                                        : 0;
    p.setFont(f);
    p.drawText(QPointF(x, baseline.y() + rise), r.text);
    x += QFontMetricsF(f).horizontalAdvance(r.text);
  }
  p.restore();
}

void centredText(QPainter& p, QPointF baseline, const QString& marked, int pixels = kTextPixels) {
  text(p, baseline - QPointF(markedWidth(marked, pixels) / 2, 0), marked, pixels);
}

// A filled head with its tip at `tip`, coming from `from`'s direction.
void arrowHead(QPainter& p, QPointF from, QPointF tip) {
  const qreal a = qDegreesToRadians(QLineF(tip, from).angle());
  const auto wing = [&](qreal turn) {
    return tip + QPointF(qCos(a + turn) * 7, -qSin(a + turn) * 7);
  };
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(kInk);
  p.drawPolygon(QPolygonF({tip, wing(0.4), wing(-0.4)}));
}

void arrow(QPainter& p, QPointF from, QPointF to) {
  p.save();
  p.setPen(QPen(kInk, 1.2));
  p.drawLine(from, to);
  arrowHead(p, from, to);
  p.restore();
}

// ---- Pedigrees -----------------------------------------------------------

constexpr qreal kSymbol = 10;  // half the side of a square, the radius of a circle

struct Member {
  QPointF at;
  bool male;
  bool affected;
  int number;
};

void member(QPainter& p, const Member& m) {
  p.setPen(QPen(kInk, 1.3));
  p.setBrush(m.affected ? kInk : Qt::white);
  if (m.male)
    p.drawRect(QRectF(m.at - QPointF(kSymbol, kSymbol), QSizeF(2 * kSymbol, 2 * kSymbol)));
  else
    p.drawEllipse(m.at, kSymbol, kSymbol);
  centredText(p, m.at + QPointF(0, kSymbol + 15), QString::number(m.number), 12);
}

// The marriage line, and the line down to the children's row.
void family(QPainter& p, const Member& a, const Member& b, const std::vector<Member>& children) {
  p.setPen(QPen(kInk, 1.3));
  p.drawLine(a.at + QPointF(kSymbol, 0), b.at - QPointF(kSymbol, 0));
  if (children.empty()) return;
  const qreal mid = (a.at.x() + b.at.x()) / 2;
  const qreal row = children.front().at.y() - kSymbol - 14;
  p.drawLine(QPointF(mid, a.at.y()), QPointF(mid, row));
  p.drawLine(QPointF(std::min(mid, children.front().at.x()), row),
             QPointF(std::max(mid, children.back().at.x()), row));
  for (const Member& c : children) p.drawLine(QPointF(c.at.x(), row), c.at - QPointF(0, kSymbol));
}

void generations(QPainter& p, const std::vector<qreal>& rows) {
  static const char* const numerals[] = {"Ⅰ", "Ⅱ", "Ⅲ"};
  for (size_t i = 0; i < rows.size(); ++i)
    text(p, QPointF(10, rows[i] + 5), QString::fromUtf8(numerals[i]));
}

// 正常男性, 正常女性, then the affected ones, one under the other.
void legend(QPainter& p, QPointF at, const QString& affected) {
  const struct {
    bool male;
    bool affected;
    QString word;
  } rows[] = {{true, false, QStringLiteral("正常男性")},
              {false, false, QStringLiteral("正常女性")},
              {true, true, affected + QStringLiteral("男性")},
              {false, true, affected + QStringLiteral("女性")}};
  for (int i = 0; i < 4; ++i) {
    const QPointF c = at + QPointF(0, i * 24);
    p.setPen(QPen(kInk, 1.1));
    p.setBrush(rows[i].affected ? kInk : Qt::white);
    if (rows[i].male)
      p.drawRect(QRectF(c - QPointF(6, 6), QSizeF(12, 12)));
    else
      p.drawEllipse(c, 6, 6);
    text(p, c + QPointF(12, 5), rows[i].word, 12);
  }
}

// Two generations: a couple and their children.
QImage twoGenerations(bool fatherAffected, bool motherAffected, const std::vector<Member>& children,
                      const QString& affectedWord) {
  QImage image = page(400, 130);
  QPainter p(&image);
  begin(p);
  const Member father{{110, 28}, true, fatherAffected, 1};
  const Member mother{{180, 28}, false, motherAffected, 2};
  generations(p, {28, 98});
  family(p, father, mother, children);
  member(p, father);
  member(p, mother);
  for (const Member& c : children) member(p, c);
  legend(p, QPointF(290, 30), affectedWord);
  return image;
}

// Three generations: a couple, their children, and the children of one of
// them (`parent`) with a spouse who stands to the right in the same row.
QImage threeGenerations(const Member& father, const Member& mother,
                        const std::vector<Member>& children, const Member& parent,
                        const Member& spouse, const std::vector<Member>& grandchildren,
                        const QString& affectedWord) {
  QImage image = page(420, 200);
  QPainter p(&image);
  begin(p);
  generations(p, {28, 98, 168});
  family(p, father, mother, children);
  family(p, parent, spouse, grandchildren);
  for (const Member& m : {father, mother, spouse}) member(p, m);
  for (const Member& m : children) member(p, m);
  for (const Member& m : grandchildren) member(p, m);
  legend(p, QPointF(310, 60), affectedWord);
  return image;
}

// ---- Cells and chromosomes ----------------------------------------------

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
// chromosomes so that each visibly reaches its centromere.
void spindle(QPainter& p, QPointF pole, const std::vector<QPointF>& ends) {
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

// ---- DNA ----------------------------------------------------------------

void pentagon(QPainter& p, QPointF c, qreal r, bool flipped) {
  QPolygonF shape;
  for (int i = 0; i < 5; ++i) {
    const qreal a = qDegreesToRadians((flipped ? 90.0 : -90.0) + i * 72.0);
    shape << c + QPointF(qCos(a) * r, qSin(a) * r);
  }
  p.drawPolygon(shape);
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
    QPainterPath tube;
    tube.moveTo(x - 17, 30);
    tube.lineTo(x - 17, 170);
    tube.arcTo(QRectF(x - 17, 153, 34, 34), 180, 180);
    tube.lineTo(x + 17, 30);
    p.setPen(QPen(kInk, 1.3));
    p.setBrush(QColor(245, 245, 245));
    p.drawPath(tube);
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

// ---- Gene expression ----------------------------------------------------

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
  p.drawEllipse(QPointF(baseX(4), line - 42), 120, 62);
  p.drawEllipse(QPointF(baseX(4), line + 18), 100, 22);
  // The mRNA strand with its bases and the three codons bracketed.
  p.setPen(QPen(kInk, 2));
  p.drawLine(QPointF(40, line), QPointF(480, line));
  for (int i = 0; i < bases.size(); ++i) {
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(QPointF(baseX(i), line), QPointF(baseX(i), line - 8));
    centredText(p, QPointF(baseX(i), line - 12), bases.mid(i, 1));
  }
  const QString fivePrime = QStringLiteral("5′");
  text(p, QPointF(34 - markedWidth(fivePrime), line + 5), fivePrime);
  text(p, QPointF(486, line + 5), QStringLiteral("3′"));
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
  p.drawLine(QPointF(baseX(-1) - 16, line - 74), QPointF(baseX(0) + 4, line - 74));
  return image;
}

// ---- The phage experiment -----------------------------------------------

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
  p.drawRect(QRectF(-size * 0.22, size * 0.87, size * 0.44, size * 1.2));
  const qreal foot = size * 2.07;
  for (qreal dx : {-1.0, -0.5, 0.5, 1.0})
    p.drawLine(QPointF(0, foot), QPointF(dx * size * 0.9, foot + size * 0.6));
  p.restore();
}

void bacterium(QPainter& p, QRectF r) {
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(QColor(245, 245, 245));
  p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
}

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
  for (int i = 0; i < 6; ++i) dna.quadTo(178 + i * 12, i % 2 ? 92 : 110, 184 + i * 12, 100);
  p.drawPath(dna);
  centredText(p, QPointF(205, 150), QStringLiteral("②侵染未标记的细菌"));
  arrow(p, QPointF(270, 80), QPointF(298, 80));
  // ③ stirring in a beaker.
  p.setPen(QPen(kInk, 1.3));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(310, 40), QPointF(314, 125));
  p.drawLine(QPointF(314, 125), QPointF(376, 125));
  p.drawLine(QPointF(376, 125), QPointF(380, 40));
  p.setPen(QPen(kShade, 1));
  p.drawLine(QPointF(312, 65), QPointF(378, 65));
  p.setPen(QPen(kInk, 2));
  p.drawLine(QPointF(364, 24), QPointF(338, 118));
  bacterium(p, QRectF(318, 96, 22, 11));
  bacterium(p, QRectF(348, 104, 22, 11));
  phage(p, QPointF(325, 72), 5, 30);
  phage(p, QPointF(368, 74), 5, -20);
  // The stirring: an arc round the rod, in front of it, clear of the phages.
  const QRectF swirl(331, 80, 28, 12);
  QPainterPath stir;
  stir.arcMoveTo(swirl, 160);
  stir.arcTo(swirl, 160, 200);
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(stir);
  arrowHead(p, stir.pointAtPercent(0.9), stir.currentPosition());
  centredText(p, QPointF(345, 150), QStringLiteral("③搅拌"));
  arrow(p, QPointF(388, 80), QPointF(416, 80));
  // ④ centrifuged: supernatant over a pellet of bacteria.
  const qreal tx = 440;
  QPainterPath tube;
  tube.moveTo(tx - 14, 30);
  tube.lineTo(tx - 14, 110);
  tube.arcTo(QRectF(tx - 14, 96, 28, 28), 180, 180);
  tube.lineTo(tx + 14, 30);
  p.setPen(QPen(kInk, 1.3));
  p.setBrush(QColor(248, 248, 248));
  p.drawPath(tube);
  p.setPen(QPen(kShade, 1));
  p.drawLine(QPointF(tx - 14, 48), QPointF(tx + 14, 48));
  p.setPen(Qt::NoPen);
  p.setBrush(kShade);
  p.drawChord(QRectF(tx - 13, 98, 26, 25), 180 * 16, 180 * 16);
  p.setPen(QPen(kInk, 0.8));
  p.drawLine(QPointF(tx + 10, 70), QPointF(tx + 32, 70));
  p.drawLine(QPointF(tx + 8, 116), QPointF(tx + 32, 116));
  text(p, QPointF(tx + 34, 75), QStringLiteral("上清液"));
  text(p, QPointF(tx + 34, 121), QStringLiteral("沉淀物"));
  centredText(p, QPointF(tx + 10, 150), QStringLiteral("④离心"));
  return image;
}

// ---- The cross ----------------------------------------------------------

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
  text(p, QPointF(centre + 10, 152), QStringLiteral("⊗"));
  text(p, QPointF(20, 182), QStringLiteral("F_{2}"));
  const QString kinds[] = {QStringLiteral("黄色圆粒"), QStringLiteral("黄色皱粒"),
                           QStringLiteral("绿色圆粒"), QStringLiteral("绿色皱粒")};
  const QString ratio[] = {QStringLiteral("9"), QStringLiteral("3"), QStringLiteral("3"),
                           QStringLiteral("1")};
  for (int i = 0; i < 4; ++i) {
    const qreal x = 105 + i * 90;
    centredText(p, QPointF(x, 182), kinds[i]);
    centredText(p, QPointF(x, 204), ratio[i]);
    if (i > 0) centredText(p, QPointF(x - 45, 204), QStringLiteral("∶"));
  }
  return image;
}

}  // namespace

void drawBankQuestionArt(Sink& sink) {
  const auto keep = [&](const char* name, const QImage& image) {
    sink.keep(QStringLiteral("bank/%1.png").arg(QString::fromLatin1(name)), image);
  };
  // Ⅲ-1 takes his grandfather Ⅰ-1's colour blindness through his mother Ⅱ-2.
  {
    const Member ii2{{150, 98}, false, false, 2}, ii3{{210, 98}, true, false, 3};
    keep("pedigree_colour_blind",
         threeGenerations({{110, 28}, true, true, 1}, {{180, 28}, false, false, 2},
                          {{{90, 98}, true, false, 1}, ii2}, ii2, ii3,
                          {{{160, 168}, true, true, 1}, {{200, 168}, false, false, 2}},
                          QStringLiteral("色盲")));
  }
  keep("pedigree_recessive",
       twoGenerations(
           false, false,
           {{{80, 98}, false, false, 1}, {{135, 98}, false, true, 2}, {{190, 98}, true, false, 3}},
           QStringLiteral("患病")));
  keep("pedigree_dominant",
       twoGenerations(true, true, {{{115, 98}, false, false, 1}, {{175, 98}, true, true, 2}},
                      QStringLiteral("患病")));
  keep("pedigree_haemophilia",
       twoGenerations(
           false, false,
           {{{80, 98}, true, true, 1}, {{135, 98}, false, false, 2}, {{190, 98}, true, false, 3}},
           QStringLiteral("血友病")));
  {
    const Member ii3{{190, 98}, true, true, 3}, ii4{{250, 98}, false, true, 4};
    keep("pedigree_dominant_three",
         threeGenerations({{110, 28}, true, true, 1}, {{180, 28}, false, false, 2},
                          {{{70, 98}, false, true, 1}, {{130, 98}, true, false, 2}, ii3}, ii3, ii4,
                          {{{195, 168}, false, false, 1}, {{245, 168}, true, true, 2}},
                          QStringLiteral("患病")));
  }
  keep("meiosis_cells", meiosisCells());
  keep("chromosome_genes", chromosomeGenes());
  keep("dna_segment", dnaSegment());
  keep("replication_15n", replication15N());
  keep("translation", translation());
  keep("phage_steps", phageSteps());
  keep("pea_cross", peaCross());
}

}  // namespace tess::artwork
