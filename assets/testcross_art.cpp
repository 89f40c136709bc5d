// The test-cross laboratory: its background and the pictures of the
// offspring phenotype classes, drawn from the laboratory's own table.

#include <QPainter>

#include "artwork.h"
#include "pea_art.h"
#include "testcross/offspring_pictures.h"

namespace tess::artwork {
namespace {

using testcross::PhenotypeClass;
using testcross::PictureContent;

// The picture's width as a qreal, the unit for every horizontal position below.
constexpr qreal kWidth = kPeaPictureSize.width();

// A picture on its way: the ground and the sign of the test cross first; the
// words drawn go with the finished picture, so that a test can read them back.
struct Drawing {
  // `image` is declared before `p`, so it is constructed first and the painter can open on it.
  // Reordering the members would start the painter on an unbuilt image.
  Drawing()
      : image(canvas(kPeaPictureSize.width(), kPeaPictureSize.height(), Qt::white)), p(&image) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawPeaGround(p, image.size());
    // The cross sign is centred at the top, 6 px down, as a test cross rather than a selfing.
    drawCrossSign(p, kWidth / 2, 6, /*selfing=*/false);
  }
  void caption(const QRectF& box, const QString& text, int pixelSize) {
    drawCaption(p, box, text, pixelSize, captions);
  }
  // Call once, after all drawing. Ending the painter here keeps later drawing off the returned
  // image. Every caption is stored under the "Captions" key, one per line.
  QImage finish() {
    p.end();
    image.setText(QStringLiteral("Captions"), captions.join(QLatin1Char('\n')));
    return image;
  }

  QImage image;
  QPainter p;
  QStringList captions;
};

QImage neutralPicture() {
  Drawing d;
  const QString words = QStringLiteral("暂无分析结果");
  // drawBrushColumn takes no caption list, so the words are added to `captions` by hand on the
  // next line.
  drawBrushColumn(d.p, QPointF(42, 48), words, 30);
  d.captions << words;
  PlantLook look;
  look.flowers = FlowerPlace::Axils;
  look.pods = true;
  drawPeaPlant(d.p, QPointF(164, 286), 236, look);
  return d.finish();
}

// Only the class's dominant traits choose the plant's look. `unit` is passed through unchanged, 0
// by default.
void drawClass(QPainter& p, QPointF base, qreal height, const PhenotypeClass& c, qreal unit = 0) {
  drawPeaPlant(p, base, height, plantLookOf(c.dominant), unit);
}

// The layout is chosen by the class count: one, two, four, or any other count in rows of four.
// `labels` and `counts` are indexed by class, so each needs an entry per class in the 2, 4 and
// row-of-four layouts.
QImage classPicture(const PictureContent& content) {
  Drawing d;
  const std::size_t classes = content.classes.size();
  if (classes == 1) {
    drawClass(d.p, QPointF(kWidth / 2, 250), 196, content.classes[0]);
    d.caption(QRectF(0, 258, kWidth, 34), content.caption, 20);
  } else if (classes == 2) {
    const qreal xs[] = {kWidth * 0.27, kWidth * 0.73};
    // With three pairs the labels shrink from 17 to 14 pixels, presumably to fit longer labels.
    const int size = content.pairs == 3 ? 14 : 17;
    for (int i = 0; i < 2; ++i) {
      drawClass(d.p, QPointF(xs[i], 236), 180, content.classes[i]);
      d.caption(QRectF(xs[i] - 60, 240, 120, 24), content.labels[i], size);
    }
    // The colon sits centred between the two labels, in a 24 px box.
    d.caption(QRectF(kWidth / 2 - 12, 240, 24, 24), content.colon, size);
    // The counts are joined around the colon with spaces: counts {"1", "1"} and a colon ":" give
    // "1 : 1".
    d.caption(QRectF(0, 266, kWidth, 28),
              content.counts.join(QLatin1Char(' ') + content.colon + QLatin1Char(' ')), 20);
  } else if (classes == 4) {
    // Two rows of two, each plant over its label and its count.
    for (int i = 0; i < 4; ++i) {
      // i % 2 picks the column, at a quarter or three quarters of the width. i / 2 picks the row,
      // with tops at 36 and 171.
      const qreal x = kWidth * (i % 2 ? 0.75 : 0.25);
      const qreal top = 36 + (i / 2) * 135;
      drawClass(d.p, QPointF(x, top + 92), 84, content.classes[i], 11);
      d.caption(QRectF(x - 62, top + 94, 124, 20), content.labels[i], 14);
      d.caption(QRectF(x - 30, top + 113, 60, 20), content.counts[i], 16);
      // When set, the colons appear once, between the two upper-row plants, level with both the
      // label and the count.
      if (i == 0 && content.upperRowColons) {
        d.caption(QRectF(kWidth / 2 - 10, top + 94, 20, 20), content.colon, 14);
        d.caption(QRectF(kWidth / 2 - 10, top + 113, 20, 20), content.colon, 16);
      }
    }
  } else {
    // Two rows of four, the tall classes above.
    for (std::size_t i = 0; i < classes; ++i) {
      // The columns are centred at 12.5 %, 37.5 %, 62.5 % and 87.5 % of the width, with four
      // classes to a row.
      const qreal x = kWidth * (0.125 + 0.25 * static_cast<qreal>(i % 4));
      const qreal top = 36 + static_cast<qreal>(i / 4) * 135;
      drawClass(d.p, QPointF(x, top + 96), 92, content.classes[i], 9);
      d.caption(QRectF(x - 31, top + 98, 62, 20), content.labels[i], 15);
      d.caption(QRectF(x - 31, top + 117, 62, 20), content.counts[i], 15);
    }
  }
  return d.finish();
}

// 12000 x 8964 twips: a title over a light working panel and a dark foot
// for the white credits line.
QImage formBackground() {
  // 12000 / 15 = 800 and 8964 / 15 = 597.6, drawn as 598 px.
  QImage image = canvas(800, 598);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  drawPeaGround(p, image.size());
  // The foot runs from y = 556 to the bottom, 42 px, under the working panel that ends at y = 546.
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

  drawTitleBlock(p, {.heading = QStringLiteral("豌豆测交模拟实验室"),
                     .headingLine = {QRectF(0, 26, 800, 58), Qt::AlignCenter, 30, 3},
                     .headingColour = QColor(24, 70, 170),
                     .headingShadow = QColor(10, 30, 80, 90)});
  QStringList drawn;
  drawCaption(p, QRectF(0, 86, 800, 30), QStringLiteral("—— 与隐性纯合子交配，检测个体的基因型 ——"),
              17, drawn);

  PlantLook mother;
  // The parental plant on the left, with axil flowers and pods. The tester on the right is short,
  // with top flowers and not violet.
  mother.flowers = FlowerPlace::Axils;
  mother.pods = true;
  drawPeaPlant(p, QPointF(70, 130), 116, mother);
  PlantLook tester;
  tester.tall = false;
  tester.flowers = FlowerPlace::Top;
  tester.violet = false;
  drawPeaPlant(p, QPointF(730, 130), 116, tester);
  return image;
}

}  // namespace

// Adds the background, then the neutral picture, then one picture per entry in
// offspringPictures(). Each picture is named "folder/number.png" from its reference's list and
// number.
void drawTestCrossArt(Sink& sink) {
  sink.add(QStringLiteral("testcross/background.jpg"), formBackground());
  const auto name = [](testcross::PictureRef n) {
    return QStringLiteral("%1/%2.png").arg(testcross::pictureFolder(n.list)).arg(n.number);
  };
  sink.add(name(testcross::kNeutralPicture), neutralPicture());
  for (const testcross::OffspringPicture& picture : testcross::offspringPictures()) {
    sink.add(name(picture.ref), classPicture(testcross::pictureContent(picture.ref)));
  }
}

}  // namespace tess::artwork
