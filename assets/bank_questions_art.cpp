// The pictures of the question bank, one file a subject (bank_*_art.cpp):
// pedigrees, cells, molecules and experiments. Black line drawings on white,
// as a printed paper shows them, drawn at twice the page's 96 dpi. Labels
// take the bank's own marks (^{…} raised, _{…} lowered).

#include <QPainterPath>
#include <vector>

#include "artwork.h"
#include "bank_art.h"
#include "question_bank/marks.h"

namespace tess::artwork {
namespace bank_art {
namespace {

// The runs of a label; the labels of the pictures are all well formed.
std::vector<question_bank::Run> runsOf(const QString& marked) {
  // A label SplitMarks rejects yields no runs, so it is measured as zero width and drawn as
  // nothing.
  return question_bank::SplitMarks(marked).value_or(std::vector<question_bank::Run>{});
}

}  // namespace

// Width and height are in 96-dpi units and the pixels are doubled. 96 × 2 / 0.0254 rounds to 7559
// dots per metre, so the image reports 192 dpi and keeps the paper size.
QImage page(int width, int height) {
  QImage image = canvas(width * kScale, height * kScale, Qt::white);
  const int dotsPerMetre = qRound(96 * kScale / 0.0254);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  return image;
}

// The scaling lets callers draw in page units; every picture calls this right after opening its
// painter.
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

// This must add up exactly as text() advances, or centredText shifts the label. Raised and lowered
// runs use 0.7 of the size: 14 becomes 9.8, rounded to 10.
qreal markedWidth(const QString& marked, int pixels) {
  qreal w = 0;
  for (const question_bank::Run& r : runsOf(marked)) {
    const bool small = r.vertical != docx::VerticalAlign::Baseline;
    w += QFontMetricsF(songti(small ? pixels * 0.7 : pixels)).horizontalAdvance(r.text);
  }
  return w;
}

void text(QPainter& p, QPointF baseline, const QString& marked, int pixels) {
  p.save();
  p.setPen(kInk);
  qreal x = baseline.x();
  for (const question_bank::Run& r : runsOf(marked)) {
    const bool small = r.vertical != docx::VerticalAlign::Baseline;
    const QFont f = songti(small ? pixels * 0.7 : pixels);
    // At 14 px, a superscript rises 5.6 px and a subscript drops 2.8 px.
    const qreal rise = r.vertical == docx::VerticalAlign::Superscript ? -pixels * 0.4
                       : r.vertical == docx::VerticalAlign::Subscript ? pixels * 0.2
                                                                      : 0;
    p.setFont(f);
    p.drawText(QPointF(x, baseline.y() + rise), r.text);
    x += QFontMetricsF(f).horizontalAdvance(r.text);
  }
  p.restore();
}

void centredText(QPainter& p, QPointF baseline, const QString& marked, int pixels) {
  text(p, baseline - QPointF(markedWidth(marked, pixels) / 2, 0), marked, pixels);
}

void arrowHead(QPainter& p, QPointF from, QPointF tip) {
  // QLineF::angle counts counter-clockwise with y up, hence the negated sine. The wings are 7 px
  // long, 0.4 rad either side of the line back toward `from`.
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

void testTube(QPainter& p, qreal x, qreal top, qreal bottom, qreal radius, const QColor& glass) {
  QPainterPath tube;
  tube.moveTo(x - radius, top);
  tube.lineTo(x - radius, bottom);
  // Sweeping from 180° counter-clockwise passes 270°, the bottom on screen, so the round end hangs
  // below `bottom`. The path is left open at the top.
  tube.arcTo(QRectF(x - radius, bottom - radius, 2 * radius, 2 * radius), 180, 180);
  tube.lineTo(x + radius, top);
  p.setPen(QPen(kInk, 1.3));
  p.setBrush(glass);
  p.drawPath(tube);
}

}  // namespace bank_art

void drawBankQuestionArt(Sink& sink) {
  // Each picture is saved as bank/<name>.png through Sink::keep, outside the resource lists.
  const auto keep = [&](const char* name, const QImage& image) {
    sink.keep(QStringLiteral("bank/%1.png").arg(QString::fromLatin1(name)), image);
  };
  bank_art::drawPedigrees(keep);
  bank_art::drawCells(keep);
  bank_art::drawMolecules(keep);
  bank_art::drawExperiments(keep);
}

}  // namespace tess::artwork
