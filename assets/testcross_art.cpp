// The test-cross laboratory: its background and the pictures of the
// offspring phenotype classes, drawn from the laboratory's own table.

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "artwork.h"
#include "test_cross_lab/offspring_picture.h"

namespace tess::artwork {
namespace {

using test_cross_lab::OffspringClass;
using test_cross_lab::PictureContent;

const QColor kInk(20, 40, 110);
const QColor kLabelInk(0, 70, 20);
const QColor kCountInk(190, 20, 20);
const QColor kStem(58, 130, 44);
const QColor kLeaf(92, 170, 70);
const QColor kLeafEdge(40, 100, 36);
const QColor kViolet(150, 78, 200);
const QColor kWhiteFlower(252, 252, 248);
// Flowers of plants whose colour is not one of the traits shown.
const QColor kPlainFlower(246, 178, 206);

QFont heiFont(qreal pixels, bool bold = false) {
  QFont font(QStringLiteral("黑体"));
  font.setPixelSize(qRound(pixels));
  font.setBold(bold);
  return font;
}

// The pale blue ground with lighter diagonal streaks.
void drawGround(QPainter& p, const QSize& size) {
  QLinearGradient sky(0, 0, size.width(), size.height());
  sky.setColorAt(0, QColor(196, 226, 250));
  sky.setColorAt(1, QColor(172, 210, 244));
  p.fillRect(QRect(QPoint(0, 0), size), sky);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const int reach = size.width() + size.height();
  for (int i = 0; i < 9; ++i) {
    const qreal x = -size.height() + i * reach / 8.0;
    QPen streak(QColor(255, 255, 255, 34 + 10 * (i % 3)), 10 + 9 * (i % 4));
    streak.setCapStyle(Qt::FlatCap);
    p.setPen(streak);
    p.drawLine(QPointF(x, size.height()), QPointF(x + size.height(), 0));
  }
  p.restore();
}

// The sign of the test cross: a downward arrow with × at its right.
void drawCrossSign(QPainter& p, qreal centreX, qreal top) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const qreal x = centreX - 6;
  p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(x, top), QPointF(x, top + 22));
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawPolygon(QPolygonF({{x - 6, top + 19}, {x + 6, top + 19}, {x, top + 30}}));
  p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
  const QPointF c(x + 15, top + 15);
  p.drawLine(c + QPointF(-5, -5), c + QPointF(5, 5));
  p.drawLine(c + QPointF(5, -5), c + QPointF(-5, 5));
  p.restore();
}

void drawFlower(QPainter& p, QPointF at, qreal size, const QColor& colour, bool facingRight) {
  p.save();
  p.translate(at);
  if (!facingRight) p.scale(-1, 1);
  const QColor edge = colour.lightness() > 230 ? QColor(150, 150, 160) : colour.darker(150);
  p.setPen(QPen(edge, 0.9));
  // Banner, wings and the green calyx of a pea flower.
  p.setBrush(colour);
  p.drawEllipse(QPointF(size * 0.35, -size * 0.35), size * 0.55, size * 0.62);
  p.setBrush(colour.darker(108));
  p.drawEllipse(QPointF(size * 0.7, size * 0.05), size * 0.42, size * 0.3);
  p.setBrush(kLeaf);
  p.setPen(QPen(kLeafEdge, 0.8));
  p.drawEllipse(QPointF(0, size * 0.1), size * 0.22, size * 0.18);
  p.restore();
}

void drawLeaf(QPainter& p, QPointF at, qreal size, bool right) {
  p.save();
  p.translate(at);
  p.rotate(right ? -28 : 208);
  p.setPen(QPen(kLeafEdge, 0.9));
  p.setBrush(kLeaf);
  QPainterPath leaf;
  leaf.moveTo(0, 0);
  leaf.cubicTo(size * 0.4, -size * 0.45, size * 1.1, -size * 0.35, size * 1.35, 0);
  leaf.cubicTo(size * 1.1, size * 0.35, size * 0.4, size * 0.45, 0, 0);
  p.drawPath(leaf);
  p.setPen(QPen(kLeafEdge, 0.6));
  p.drawLine(QPointF(0, 0), QPointF(size * 1.2, 0));
  p.restore();
}

void drawPod(QPainter& p, QPointF at, qreal length, qreal angle) {
  p.save();
  p.translate(at);
  p.rotate(angle);
  QPainterPath pod;
  pod.moveTo(0, 0);
  pod.cubicTo(length * 0.3, -length * 0.22, length * 0.8, -length * 0.2, length, 0);
  pod.cubicTo(length * 0.8, length * 0.12, length * 0.3, length * 0.12, 0, 0);
  p.setPen(QPen(kLeafEdge, 1));
  p.setBrush(QColor(128, 196, 80));
  p.drawPath(pod);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(196, 236, 130));
  for (int i = 1; i <= 4; ++i) p.drawEllipse(QPointF(length * i / 5.0, -length * 0.05), length * 0.07, length * 0.07);
  p.restore();
}

struct PlantLook {
  qreal height = 100;  // from the soil to the top of the stem
  qreal size = 10;     // leaves and flowers
  bool axial = true;   // flowers along the stem, else at its top
  QColor flower = kPlainFlower;
  bool pods = false;
};

// A pea plant standing on a little mound of soil at `base`.
void drawPlant(QPainter& p, QPointF base, const PlantLook& look) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(140, 96, 56));
  p.drawChord(QRectF(base.x() - look.size * 2, base.y() - look.size * 0.6, look.size * 4,
                     look.size * 1.2),
              0, 180 * 16);

  const auto stemAt = [&](qreal t) {
    return QPointF(base.x() + look.size * 0.35 * qSin(t * 6.0), base.y() - t * look.height);
  };
  QPainterPath stem;
  stem.moveTo(stemAt(0));
  for (int i = 1; i <= 24; ++i) stem.lineTo(stemAt(i / 24.0));
  p.setPen(QPen(kStem, qMax(1.6, look.size * 0.22), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(stem);

  // Nodes about every two leaf lengths, alternating sides.
  const int nodes = qMax(2, qRound(look.height / (look.size * 2.2)));
  for (int n = 0; n < nodes; ++n) {
    const qreal t = (n + 0.8) / (nodes + 0.6);
    const bool right = n % 2 == 0;
    const QPointF node = stemAt(t);
    drawLeaf(p, node, look.size, right);
    drawLeaf(p, node + QPointF(0, look.size * 0.2), look.size * 0.8, !right);
    if (look.axial && n % 2 == 1) {
      drawFlower(p, node + QPointF(right ? -look.size * 0.5 : look.size * 0.5, -look.size * 0.5),
                 look.size, look.flower, !right);
    }
    if (look.pods && n % 2 == 0 && n > 0) {
      drawPod(p, node + QPointF(right ? -look.size * 0.2 : look.size * 0.2, look.size * 0.3),
              look.size * 2.2, right ? 120 : 60);
    }
  }
  const QPointF top = stemAt(1);
  if (look.axial) {
    p.setPen(QPen(kStem, 1.2));
    p.drawLine(top, top + QPointF(look.size * 0.3, -look.size * 0.6));
  } else {
    drawFlower(p, top + QPointF(-look.size * 0.6, -look.size * 0.1), look.size, look.flower, false);
    drawFlower(p, top + QPointF(look.size * 0.6, -look.size * 0.1), look.size, look.flower, true);
    drawFlower(p, top + QPointF(0, -look.size * 0.9), look.size, look.flower, true);
  }
  p.restore();
}

// How a class of offspring looks: its traits drawn on the plant.
PlantLook lookOf(const OffspringClass& c, qreal tallHeight, qreal size) {
  PlantLook look;
  look.size = size;
  look.height = c.dominant[0] ? tallHeight : tallHeight * 0.6;
  if (c.dominant.size() >= 2) look.axial = c.dominant[1];
  if (c.dominant.size() >= 3) look.flower = c.dominant[2] ? kViolet : kWhiteFlower;
  return look;
}

void drawText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
              const QColor& colour) {
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter, text);
}

QImage pictureCanvas() {
  QImage image = canvas(test_cross_lab::kPictureWidth, test_cross_lab::kPictureHeight);
  QPainter p(&image);
  drawGround(p, image.size());
  drawCrossSign(p, image.width() / 2.0, 6);
  return image;
}

QImage neutralPicture() {
  QImage image = pictureCanvas();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  PlantLook look;
  look.height = 220;
  look.size = 15;
  look.flower = kViolet;
  look.pods = true;
  drawPlant(p, QPointF(160, 292), look);
  QFont brush(QStringLiteral("AR PL UKai CN"));
  brush.setPixelSize(30);
  const QString caption = QStringLiteral("暂无分析结果");
  for (int i = 0; i < caption.size(); ++i) {
    drawText(p, QRectF(14, 52 + i * 38, 40, 38), caption.mid(i, 1), brush, QColor(70, 40, 20));
  }
  return image;
}

QImage classPicture(const PictureContent& content) {
  QImage image = pictureCanvas();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal w = image.width();
  const QFont label = heiFont(content.pairs == 3 ? 13 : 15);
  const QFont count = heiFont(15, true);
  const int classes = static_cast<int>(content.classes.size());

  if (classes == 1) {
    drawPlant(p, QPointF(w / 2, 248), lookOf(content.classes[0], 180, 16));
    drawText(p, QRectF(0, 258, w, 34), content.caption, heiFont(17, true), kLabelInk);
  } else if (classes == 2) {
    const qreal xs[] = {w * 0.27, w * 0.73};
    for (int i = 0; i < 2; ++i) {
      drawPlant(p, QPointF(xs[i], 232), lookOf(content.classes[i], 164, 14));
      drawText(p, QRectF(xs[i] - 60, 240, 120, 24), content.labels[i], label, kLabelInk);
    }
    drawText(p, QRectF(w / 2 - 12, 240, 24, 24), content.colon, label, kLabelInk);
    drawText(p, QRectF(0, 266, w, 28), content.counts.join(QLatin1Char(' ') + content.colon + QLatin1Char(' ')),
             count, kCountInk);
  } else if (classes == 4) {
    const qreal xs[] = {w * 0.27, w * 0.73};
    const qreal bases[] = {128, 262};
    for (int i = 0; i < 4; ++i) {
      const qreal x = xs[i % 2];
      const qreal y = bases[i / 2];
      drawPlant(p, QPointF(x, y), lookOf(content.classes[i], 86, 10));
      drawText(p, QRectF(x - 60, y + 2, 120, 18), content.labels[i], label, kLabelInk);
      drawText(p, QRectF(x - 30, y + 19, 60, 18), content.counts[i], count, kCountInk);
    }
    if (content.upperRowColons) {
      drawText(p, QRectF(w / 2 - 12, bases[0] + 2, 24, 18), content.colon, label, kLabelInk);
      drawText(p, QRectF(w / 2 - 12, bases[0] + 19, 24, 18), content.colon, count, kCountInk);
    }
  } else {
    const qreal bases[] = {134, 262};
    for (int i = 0; i < classes; ++i) {
      const qreal x = w * (0.125 + 0.25 * (i % 4));
      const qreal y = bases[i / 4];
      drawPlant(p, QPointF(x, y), lookOf(content.classes[i], 96, 8));
      drawText(p, QRectF(x - 31, y + 3, 62, 18), content.labels[i], heiFont(15), kLabelInk);
      drawText(p, QRectF(x - 31, y + 21, 62, 18), content.counts[i], count, kCountInk);
    }
  }
  return image;
}

// 12000 x 8964 twips: a title over a light working panel and a dark foot
// for the white credits line.
QImage formBackground() {
  QImage image = canvas(800, 598);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  drawGround(p, image.size());
  QLinearGradient foot(0, 556, 0, 598);
  foot.setColorAt(0, QColor(30, 80, 130));
  foot.setColorAt(1, QColor(14, 44, 86));
  p.fillRect(QRect(0, 556, 800, 42), foot);

  p.setPen(QPen(QColor(40, 90, 150), 2.5));
  p.setBrush(QColor(250, 253, 255, 225));
  p.drawRoundedRect(QRectF(28, 136, 744, 410), 14, 14);
  p.setPen(QPen(QColor(150, 190, 230), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(34, 142, 732, 398), 10, 10);

  QFont title(QStringLiteral("微软雅黑"));
  title.setPixelSize(40);
  title.setBold(true);
  const QRectF titleBox(0, 26, 800, 58);
  p.setFont(title);
  p.setPen(QColor(10, 30, 80, 90));
  p.drawText(titleBox.translated(3, 3), Qt::AlignCenter, QStringLiteral("豌豆测交模拟实验室"));
  p.setPen(QColor(24, 70, 170));
  p.drawText(titleBox, Qt::AlignCenter, QStringLiteral("豌豆测交模拟实验室"));
  drawText(p, QRectF(0, 86, 800, 30), QStringLiteral("—— 与隐性纯合子交配，检测个体的基因型 ——"),
           heiFont(17), QColor(30, 80, 60));

  PlantLook left;
  left.height = 110;
  left.size = 11;
  left.flower = kViolet;
  left.pods = true;
  drawPlant(p, QPointF(70, 130), left);
  PlantLook right = left;
  right.height = 70;
  right.axial = false;
  right.flower = kWhiteFlower;
  drawPlant(p, QPointF(730, 130), right);
  return image;
}

}  // namespace

void drawTestCrossArt(Sink& sink) {
  sink.add(QStringLiteral("testcross/background.png"), formBackground());
  const auto name = [](test_cross_lab::PictureNumber n) {
    const QString& folder =
        n.list == 1 ? test_cross_lab::kImageList1Folder : test_cross_lab::kImageList2Folder;
    return QStringLiteral("%1/%2.png").arg(folder).arg(n.number);
  };
  sink.add(name(test_cross_lab::kNeutralPicture), neutralPicture());
  for (const test_cross_lab::PictureRow& row : test_cross_lab::genotypePictureIndex()) {
    sink.add(name(row.picture), classPicture(test_cross_lab::pictureContent(row)));
  }
}

}  // namespace tess::artwork
