// The protein exercise: its background and the codon chart, drawn from the
// codon table the exercise checks against.

#include <QPainter>

#include "artwork.h"
#include "demos/protein/codon_table.h"

namespace tess::artwork {
namespace {

constexpr int kChartWidth = 674;
constexpr int kChartHeight = 750;
const QColor kChartGround(255, 250, 205);
const QColor kHeaderGround(248, 232, 168);
const QColor kChartInk(50, 36, 20);
const QColor kBaseInk(160, 30, 30);

// What the chart drew where, one line per text, so that a test can hold each
// cell against the table: "<what>\t<text>\t<left>,<top>,<width>,<height>".
class DrawnTexts {
 public:
  void draw(QPainter& p, const QRectF& box, const QString& what, const QString& text) {
    p.drawText(box, Qt::AlignCenter, text);
    lines_ << QStringLiteral("%1\t%2\t%3,%4,%5,%6")
                  .arg(what, text)
                  .arg(box.left())
                  .arg(box.top())
                  .arg(box.width())
                  .arg(box.height());
  }
  QString text() const { return lines_.join(QLatin1Char('\n')); }

 private:
  QStringList lines_;
};

QFont chartFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("黑体"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

// The grid: a header column at each side (first base at the left, third at
// the right), two header rows over the four second-base columns, then four
// blocks of four rows, one block per first base and one row per third base.
QImage codonChart() {
  QImage image = canvas(kChartWidth, kChartHeight, kChartGround);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  const qreal left = 6, top = 6, side = 64, row = 41;
  const qreal column = (kChartWidth - 2 * left - 2 * side) / 4;
  const qreal middle = left + side, right = middle + 4 * column;
  const qreal bottom = top + 18 * row, end = right + side;
  const auto rowTop = [&](int r) { return top + r * row; };
  const auto columnLeft = [&](int s) { return middle + s * column; };

  p.fillRect(QRectF(left, top, end - left, 2 * row), kHeaderGround);
  p.fillRect(QRectF(left, top, side, bottom - top), kHeaderGround);
  p.fillRect(QRectF(right, top, side, bottom - top), kHeaderGround);

  // Thin lines between the rows of a block, strong ones around the blocks.
  p.setPen(QPen(QColor(190, 170, 120), 1));
  for (int r = 3; r < 18; ++r) {
    if ((r - 2) % 4 != 0) p.drawLine(QPointF(middle, rowTop(r)), QPointF(end, rowTop(r)));
  }
  p.setPen(QPen(kChartInk, 2));
  p.drawRect(QRectF(left, top, end - left, bottom - top));
  p.drawLine(QPointF(middle, top), QPointF(middle, bottom));
  p.drawLine(QPointF(right, top), QPointF(right, bottom));
  p.drawLine(QPointF(middle, rowTop(1)), QPointF(right, rowTop(1)));
  for (int r = 2; r < 18; r += 4) p.drawLine(QPointF(left, rowTop(r)), QPointF(end, rowTop(r)));
  for (int s = 1; s < 4; ++s) {
    p.drawLine(QPointF(columnLeft(s), rowTop(1)), QPointF(columnLeft(s), bottom));
  }

  DrawnTexts drawn;
  p.setPen(kChartInk);
  p.setFont(chartFont(26, true));
  drawn.draw(p, QRectF(left, top, side, 2 * row), QStringLiteral("header"), QStringLiteral("1"));
  drawn.draw(p, QRectF(middle, top, 4 * column, row), QStringLiteral("header"),
             QStringLiteral("2"));
  drawn.draw(p, QRectF(right, top, side, 2 * row), QStringLiteral("header"), QStringLiteral("3"));

  const QString& bases = protein::kChartBases;
  p.setPen(kBaseInk);
  for (int i = 0; i < 4; ++i) {
    const QString base(bases[i]);
    drawn.draw(p, QRectF(columnLeft(i), rowTop(1), column, row), QStringLiteral("second"), base);
    drawn.draw(p, QRectF(left, rowTop(2 + 4 * i), side, 4 * row), QStringLiteral("first"), base);
  }
  for (int f = 0; f < 4; ++f) {
    for (int t = 0; t < 4; ++t) {
      drawn.draw(p, QRectF(right, rowTop(2 + 4 * f + t), side, row), QStringLiteral("third"),
                 QString(bases[t]));
    }
  }

  p.setFont(chartFont(26, false));
  for (int f = 0; f < 4; ++f) {
    for (int s = 0; s < 4; ++s) {
      for (int t = 0; t < 4; ++t) {
        const QString codon = QString(bases[f]) + bases[s] + bases[t];
        const QString name = protein::aminoAcidOf(codon);
        p.setPen(name == protein::kStop ? QColor(200, 0, 0) : kChartInk);
        drawn.draw(p, QRectF(columnLeft(s), rowTop(2 + 4 * f + t), column, row), codon, name);
      }
    }
  }
  p.end();
  image = image.convertToFormat(QImage::Format_RGB32);
  image.setText(QStringLiteral("Texts"), drawn.text());
  return image;
}

// 12000 x 8988 twips: the green design with the exercise's heading, a plate
// behind the strands and one behind the chart.
QImage background() {
  QImage image = canvas(800, 599);
  QPainter p(&image);
  drawGreenDesign(p, image.size(), QRect(14, 122, 772, 434));
  p.setRenderHint(QPainter::Antialiasing);

  drawTitleBlock(
      p, {.name = {QRectF(26, 22, 300, 50), Qt::AlignLeft | Qt::AlignVCenter, 22.5},
          .heading = QStringLiteral("蛋白质的表达"),
          .headingLine = {QRectF(300, 16, 474, 62), Qt::AlignRight | Qt::AlignVCenter, 30, 3},
          .headingShadow = QColor(0, 50, 20, 110)});
  QFont subtitle(QStringLiteral("微软雅黑"));
  subtitle.setPixelSize(16);
  p.setFont(subtitle);
  p.setPen(QColor(235, 255, 235));
  p.drawText(QRectF(300, 78, 474, 30), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("DNA复制、转录与翻译：由DNA母链到肽链"));

  p.setPen(QPen(QColor(120, 180, 110), 1.5));
  p.setBrush(QColor(236, 248, 226, 235));
  p.drawRoundedRect(QRectF(24, 134, 436, 412), 10, 10);
  p.drawRoundedRect(QRectF(456, 136, 326, 406), 10, 10);
  return image;
}

}  // namespace

void drawProteinArt(Sink& sink) {
  sink.add(QStringLiteral("protein/background.jpg"), background());
  sink.add(QStringLiteral("protein/codon_chart.jpg"), codonChart());
}

}  // namespace tess::artwork
