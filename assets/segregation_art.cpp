// The segregation simulation: its background, with the Punnett square of the
// cross it simulates, and the three flower pictures, drawn from the tables
// the form draws with.

#include <QPainterPath>

#include "artwork.h"
#include "demos/segregation/draws.h"
#include "pea_art.h"

namespace tess::artwork {
namespace {

using segregation::Flower;
using segregation::Gamete;

const QColor kInk(18, 92, 48);
const QColor kBand(40, 120, 70);
const QColor kStalk(58, 132, 46);

struct PetalColours {
  QColor fill;
  QColor edge;
};

PetalColours petalColours(Flower flower) {
  if (flower == Flower::Red) return {QColor(226, 42, 58), QColor(140, 16, 30)};
  return {QColor(255, 255, 255), QColor(120, 120, 146)};
}

// A pea flower seen from the side, opening to the right: the stalk and green
// calyx at the left, the standard petal raised behind, the wings in front.
void drawSideFlower(QPainter& p, const QSize& size, Flower flower) {
  const PetalColours colours = petalColours(flower);
  const qreal u = size.height() / 65.0;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(u, u);
  // The stalk comes up from the lower left and bends into the calyx.
  QPainterPath stalk;
  stalk.moveTo(8, 64);
  stalk.cubicTo(14, 50, 22, 42, 34, 38);
  p.setPen(QPen(kStalk, 2.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(stalk);

  p.setPen(QPen(colours.edge, 1.1));
  p.setBrush(colours.fill);
  // The standard: a broad petal raised up and back over the flower.
  QPainterPath standard;
  standard.moveTo(44, 36);
  standard.cubicTo(36, 18, 46, 3, 60, 4);
  standard.cubicTo(76, 5, 80, 22, 70, 32);
  standard.cubicTo(62, 38, 52, 38, 44, 36);
  p.drawPath(standard);
  // Its veins.
  p.setPen(QPen(colours.edge.lighter(130), 0.6));
  for (int i = 0; i < 4; ++i) {
    QPainterPath vein;
    vein.moveTo(48, 34);
    vein.quadTo(52 + i * 4, 20, 54 + i * 6, 8 + i * 3);
    p.drawPath(vein);
  }
  // The wings, reaching forward to the right, with the keel under them.
  p.setPen(QPen(colours.edge, 1.1));
  p.setBrush(colours.fill.darker(108));
  QPainterPath keel;
  keel.moveTo(44, 42);
  keel.cubicTo(58, 50, 78, 50, 88, 40);
  keel.cubicTo(76, 40, 60, 40, 44, 42);
  p.drawPath(keel);
  p.setBrush(colours.fill);
  QPainterPath wing;
  wing.moveTo(42, 38);
  wing.cubicTo(54, 26, 76, 26, 86, 36);
  wing.cubicTo(76, 46, 56, 48, 42, 38);
  p.drawPath(wing);

  // The calyx: a green cup with pointed teeth, holding the petals.
  QPainterPath calyx;
  calyx.moveTo(32, 34);
  calyx.lineTo(40, 29);
  calyx.lineTo(41, 33);
  calyx.lineTo(48, 31);
  calyx.lineTo(46, 36);
  calyx.lineTo(50, 40);
  calyx.lineTo(44, 42);
  calyx.cubicTo(40, 45, 34, 44, 32, 40);
  calyx.closeSubpath();
  QLinearGradient green(32, 30, 32, 45);
  green.setColorAt(0, QColor(120, 190, 90));
  green.setColorAt(1, QColor(50, 120, 40));
  p.setPen(QPen(QColor(36, 90, 30), 0.9));
  p.setBrush(green);
  p.drawPath(calyx);
  p.restore();
}

QImage flowerPicture(Flower flower) {
  const QSize size = segregation::kFlowerPictureSize;
  QImage image = canvas(size.width(), size.height());
  QPainter p(&image);
  drawPeaGround(p, size);
  if (flower != Flower::None) drawSideFlower(p, size, flower);
  return image;
}

void drawTitles(QPainter& p, const QSize& size) {
  drawTitleBlock(p, {.name = {QRectF(24, 10, 300, 68), Qt::AlignLeft | Qt::AlignVCenter},
                     .heading = QStringLiteral("性状分离比模拟实验"),
                     .headingLine = {QRectF(340, 14, size.width() - 370, 60),
                                     Qt::AlignRight | Qt::AlignVCenter, 21}});

  // The subtitle line; the music labels sit at its right end on a dark band.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 196, 120, 215));
  p.drawRoundedRect(QRectF(24, 96, size.width() - 48, 32), 6, 6);
  p.setBrush(kBand);
  p.drawRoundedRect(QRectF(562, 99, 210, 26), 5, 5);
  QFont subtitle(QStringLiteral("微软雅黑"));
  subtitle.setPointSizeF(10.5);
  p.setFont(subtitle);
  p.setPen(QColor(0, 60, 20));
  p.drawText(QRect(38, 96, 510, 32), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("随机抽取雌雄配子，观察一对相对性状（红花C与白花c）的分离比"));
}

// The square of the Cc x Cc cross: the gametes of each parent along its edges,
// every offspring genotype in its cell, tinted by the colour of its flower.
void drawPunnettSquare(QPainter& p, const QRectF& area) {
  QFont letters(QStringLiteral("黑体"));
  letters.setPixelSize(22);
  QFont small(QStringLiteral("微软雅黑"));
  small.setPixelSize(14);
  p.setFont(small);
  p.setPen(kInk);
  p.drawText(QRectF(area.left(), area.top(), area.width(), 26), Qt::AlignCenter,
             QStringLiteral("Cc × Cc 的子代"));

  const qreal cell = 64;
  const QPointF origin(area.left() + (area.width() - 3 * cell) / 2 + cell, area.top() + 40 + cell);
  const Gamete gametes[] = {Gamete::C, Gamete::c};
  const auto gameteName = [](Gamete g) {
    return g == Gamete::C ? QStringLiteral("C") : QStringLiteral("c");
  };
  p.setFont(small);
  p.drawText(QRectF(origin.x(), origin.y() - cell - 2, 2 * cell, 20), Qt::AlignCenter,
             QStringLiteral("♀ 雌配子"));
  p.save();
  p.translate(origin.x() - cell + 2, origin.y() + cell);
  p.rotate(-90);
  p.drawText(QRectF(-cell, 0, 2 * cell, 20), Qt::AlignCenter, QStringLiteral("♂ 雄配子"));
  p.restore();
  p.setFont(letters);
  for (int i = 0; i < 2; ++i) {
    p.setPen(kInk);
    p.drawText(QRectF(origin.x() + i * cell, origin.y() - cell + 18, cell, cell - 18),
               Qt::AlignCenter, gameteName(gametes[i]));
    p.drawText(QRectF(origin.x() - cell + 18, origin.y() + i * cell, cell - 18, cell),
               Qt::AlignCenter, gameteName(gametes[i]));
  }
  for (int male = 0; male < 2; ++male) {
    for (int female = 0; female < 2; ++female) {
      const segregation::Genotype genotype =
          segregation::genotypeOf(gametes[male], gametes[female]);
      const QRectF box(origin.x() + female * cell, origin.y() + male * cell, cell, cell);
      const bool red = segregation::flowerOf(genotype) == Flower::Red;
      p.setPen(QPen(kInk, 1.5));
      p.setBrush(red ? QColor(250, 200, 204) : QColor(255, 255, 255));
      p.drawRect(box);
      p.setPen(red ? QColor(170, 20, 36) : QColor(70, 70, 90));
      p.drawText(box, Qt::AlignCenter, segregation::rowOf(genotype).name);
    }
  }
  p.setFont(small);
  p.setPen(kInk);
  const QRectF below(area.left(), origin.y() + 2 * cell + 10, area.width(), 22);
  p.drawText(below, Qt::AlignCenter, QStringLiteral("基因型  CC : Cc : cc = 1 : 2 : 1"));
  p.drawText(below.translated(0, 24), Qt::AlignCenter,
             QStringLiteral("表现型  红花 : 白花 = 3 : 1"));
}

QImage background() {
  // 12000 x 8940 twips.
  QImage image = canvas(800, 596);
  QPainter p(&image);
  const QRect panel(18, 136, 764, 416);
  drawGreenDesign(p, image.size(), panel);
  p.setRenderHint(QPainter::Antialiasing);
  drawTitles(p, image.size());

  // The last draw, large and white, with its flower.
  p.setPen(Qt::NoPen);
  p.setBrush(kBand);
  p.drawRoundedRect(QRectF(38, 184, 472, 86), 9, 9);
  QFont caption(QStringLiteral("微软雅黑"));
  caption.setPixelSize(14);
  p.setFont(caption);
  p.setPen(QColor(230, 250, 230));
  p.drawText(QRectF(48, 190, 70, 72), Qt::AlignCenter, QStringLiteral("本次\n子代"));
  p.drawText(QRectF(262, 190, 72, 72), Qt::AlignCenter, QStringLiteral("花色"));
  // The gamete tallies between the two white lines.
  p.setBrush(QColor(150, 206, 156));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(38, 274, 472, 52), 6, 6);
  // The counts, ratios and buttons.
  p.setBrush(QColor(255, 255, 255, 150));
  p.setPen(QPen(QColor(120, 180, 110), 1.2));
  p.drawRoundedRect(QRectF(38, 330, 472, 206), 9, 9);

  p.setBrush(QColor(236, 248, 226, 235));
  p.drawRoundedRect(QRectF(528, 184, 238, 352), 9, 9);
  drawPunnettSquare(p, QRectF(528, 196, 238, 330));

  // A dark strip under the credits line.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 90, 50, 200));
  p.drawRoundedRect(QRectF(376, 563, 412, 28), 6, 6);
  return image;
}

}  // namespace

void drawSegregationArt(Sink& sink) {
  sink.add(QStringLiteral("segregation/background.jpg"), background());
  for (const segregation::FlowerPicture& picture : segregation::kFlowerPictures) {
    sink.add(QStringLiteral("%1/%2.png").arg(segregation::kFlowerFolder).arg(picture.number),
             flowerPicture(picture.flower));
  }
}

}  // namespace tess::artwork
