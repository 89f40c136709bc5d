// The self-cross laboratory: its background and the 40 pictures of the
// offspring's phenotype classes, drawn from the table the form chooses from.

#include <QPainterPath>

#include "artwork.h"
#include "pea_art.h"
#include "selfcross/offspring_pictures.h"

namespace tess::artwork {
namespace {

using selfcross::PhenotypeClass;
using selfcross::PictureContent;
using selfcross::PictureKind;

// The width is kept as a qreal, so the halves, quarters and eighths below are not truncated to
// whole pixels.
constexpr qreal kWidth = kPeaPictureSize.width();

// What a picture carries, kept with it so that a test can hold it against the table.
struct Drawn {
  // The texts in the order they are drawn, joined later into the image's "Captions" text.
  QStringList captions;
  QStringList plants;  // per plant: stem, flower place, flower colour
};

// The look depends only on the class's dominant field.
PlantLook lookOf(const PhenotypeClass& c) { return plantLookOf(c.dominant); }

void drawClassPlant(QPainter& p, Drawn& drawn, QPointF base, qreal height, const PhenotypeClass& c,
                    qreal unit = 0) {
  const PlantLook look = lookOf(c);
  drawPeaPlant(p, base, height, look, unit);
  const char* place = look.flowers == FlowerPlace::None    ? "none"
                      : look.flowers == FlowerPlace::Axils ? "axils"
                                                           : "top";
  // This records one line per plant, such as "tall axils violet". The colour is "-" when the plant
  // has no flowers.
  drawn.plants << QStringLiteral("%1 %2 %3")
                      .arg(look.tall ? "tall" : "short", place,
                           look.flowers == FlowerPlace::None ? "-"
                           : look.violet                     ? "violet"
                                                             : "white");
}

// Only the first caption is used. The plant is a fixed look with axil flowers and pods, drawn
// without drawClassPlant, so nothing is added to drawn.plants.
void drawNeutral(QPainter& p, const PictureContent& content, Drawn& drawn) {
  const QString words = content.captions().front();
  drawBrushColumn(p, QPointF(44, 50), words, 31);
  drawn.captions << words;
  PlantLook look;
  look.flowers = FlowerPlace::Axils;
  look.pods = true;
  drawPeaPlant(p, QPointF(164, 284), 236, look);
}

void drawOneClass(QPainter& p, const PictureContent& content, Drawn& drawn) {
  drawClassPlant(p, drawn, QPointF(kWidth / 2, 252), 200, content.classes[0]);
  drawCaption(p, QRectF(0, 262, kWidth, 36), content.captions()[0], 20, drawn.captions);
}

void drawTwoClasses(QPainter& p, const PictureContent& content, Drawn& drawn) {
  drawClassPlant(p, drawn, QPointF(66, 238), 186, content.classes[0]);
  drawClassPlant(p, drawn, QPointF(182, 238), 186, content.classes[1]);
  const QStringList captions = content.captions();
  // The first caption is 16 pixels for three pairs and 18 otherwise.
  drawCaption(p, QRectF(0, 246, kWidth, 26), captions[0], content.pairs == 3 ? 16 : 18,
              drawn.captions);
  drawCaption(p, QRectF(0, 274, kWidth, 28), captions[1], 20, drawn.captions);
}

// Two rows of two; for three pairs the name runs down the right of the plant
// and its number, turned on its side, ends the column.
void drawFourClasses(QPainter& p, const PictureContent& content, Drawn& drawn) {
  const bool threePairs = content.pairs == 3;
  for (int i = 0; i < 4; ++i) {
    const PhenotypeClass& c = content.classes[i];
    // i % 2 picks the column and i / 2 the row, and rows stand 135 pixels apart under the cross
    // sign. For example, i = 3 gives left = kWidth / 2 and top = 171.
    const qreal left = (i % 2) * (kWidth / 2);
    const qreal top = 36 + (i / 2) * 135;
    const QString number = QString::number(c.number);
    if (!threePairs) {
      drawClassPlant(p, drawn, QPointF(left + kWidth / 4, top + 94), 88, c, 12);
      drawCaption(p, QRectF(left, top + 96, kWidth / 2, 20), c.name, 17, drawn.captions);
      drawCaption(p, QRectF(left, top + 115, kWidth / 2, 20), number, 17, drawn.captions);
      continue;
    }
    drawClassPlant(p, drawn, QPointF(left + 46, top + 124), 114, c, 12);
    const int size = 15;
    const qreal column = left + 96;
    // The name runs down one character per cell at a 16-pixel pitch. Each character goes into a
    // throwaway list, so only the whole name is recorded, once.
    for (int k = 0; k < c.name.size(); ++k) {
      QStringList letters;
      drawCaption(p, QRectF(column, top + 4 + k * (size + 1), size + 6, size + 1), c.name.mid(k, 1),
                  size, letters);
    }
    drawn.captions << c.name;
    p.save();
    // The origin moves to just below the last character, and the 90-degree turn makes the number
    // read downwards in a box centred there. A three-character name puts it at top + 66.
    p.translate(column + (size + 6) / 2.0,
                top + 8 + static_cast<qreal>(c.name.size()) * (size + 1) + 10);
    p.rotate(90);
    drawCaption(p, QRectF(-12, -10, 24, 20), number, size + 1, drawn.captions);
    p.restore();
  }
}

void drawEightClasses(QPainter& p, const PictureContent& content, Drawn& drawn) {
  for (int i = 0; i < 8; ++i) {
    const PhenotypeClass& c = content.classes[i];
    // Four columns of a quarter width in two rows of 135 pixels. Each caption is the short name
    // followed by the count.
    const qreal left = (i % 4) * (kWidth / 4);
    const qreal top = 36 + (i / 4) * 135;
    drawClassPlant(p, drawn, QPointF(left + kWidth / 8, top + 108), 98, c, 10);
    drawCaption(p, QRectF(left - 2, top + 110, kWidth / 4 + 4, 20),
                c.shortName + QString::number(c.number), 13, drawn.captions);
  }
}

QImage classPicture(const PictureContent& content) {
  QImage image = canvas(kPeaPictureSize.width(), kPeaPictureSize.height(), Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  drawPeaGround(p, image.size());
  // Every picture carries the selfing cross sign, centred at the top.
  drawCrossSign(p, kWidth / 2, 6, /*selfing=*/true);
  Drawn drawn;
  switch (content.kind()) {
    case PictureKind::Neutral: drawNeutral(p, content, drawn); break;
    case PictureKind::OneClass: drawOneClass(p, content, drawn); break;
    case PictureKind::TwoClasses: drawTwoClasses(p, content, drawn); break;
    case PictureKind::FourClasses: drawFourClasses(p, content, drawn); break;
    case PictureKind::EightClasses: drawEightClasses(p, content, drawn); break;
  }
  p.end();
  // Opaque 24-bit colour, as a photograph of a drawing would be.
  image = image.convertToFormat(QImage::Format_RGB32);
  // Both texts stay with the image, so that what was drawn can be checked against the table.
  image.setText(QStringLiteral("Captions"), drawn.captions.join(QLatin1Char('\n')));
  image.setText(QStringLiteral("Plants"), drawn.plants.join(QLatin1Char('\n')));
  return image;
}

// 12090 x 8940 twips: a light field with the laboratory's name above the controls.
QImage background() {
  QImage image = canvas(806, 596);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient field(0, 0, 0, image.height());
  field.setColorAt(0, QColor(52, 140, 88));
  field.setColorAt(0.22, QColor(176, 222, 178));
  field.setColorAt(0.3, QColor(232, 246, 226));
  field.setColorAt(0.88, QColor(200, 232, 196));
  field.setColorAt(0.94, QColor(40, 120, 70));
  field.setColorAt(1, QColor(24, 96, 52));
  p.fillRect(image.rect(), field);
  // Seven pods line the foot of the field. Odd ones stand 10 pixels higher and turn to 160 degrees
  // instead of 20.
  for (int i = 0; i < 7; ++i) {
    drawPeaPod(p, QPointF(40 + i * 120, 548 - (i % 2) * 10), 64, (i % 2) ? 160 : 20);
  }
  // Two larger pods at the top corners lean towards each other at mirrored angles.
  drawPeaPod(p, QPointF(60, 70), 90, -30);
  drawPeaPod(p, QPointF(746, 70), 90, 30);
  drawTitleBlock(p, {.heading = QStringLiteral("豌豆自交模拟实验室"),
                     .headingLine = {QRectF(0, 30, image.width(), 80), Qt::AlignCenter, 30, 3},
                     .headingColour = QColor(255, 255, 240),
                     .headingShadow = QColor(0, 60, 20, 110)});
  // The panel behind the message area and the picture.
  p.setPen(QPen(QColor(60, 140, 80), 2));
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawRoundedRect(QRectF(52, 286, 420, 200), 10, 10);
  p.drawRoundedRect(QRectF(486, 222, 266, 310), 10, 10);
  return image;
}

}  // namespace

void drawSelfCrossArt(Sink& sink) {
  sink.add(QStringLiteral("selfcross/background.jpg"), background());
  // Each picture's folder and file number and its drawn content all come from the same ref, so a
  // file always shows what its ref describes.
  for (const selfcross::OffspringPicture& picture : selfcross::offspringPictures()) {
    sink.add(QStringLiteral("%1/%2.png")
                 .arg(selfcross::pictureFolder(picture.ref.list))
                 .arg(picture.ref.number),
             classPicture(selfcross::pictureContent(picture.ref)));
  }
}

}  // namespace tess::artwork
