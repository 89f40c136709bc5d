// The colour-vision laboratory: its background and the fourteen plates, drawn
// from the plate tables the form and the tests use.

#include <QPainter>

#include "artwork.h"
#include "demos/colour_vision/plates.h"

namespace tess::artwork {
namespace {

const QColor kInk(18, 92, 48);

void drawCaption(QPainter& p, const QRect& area, const QString& text) {
  QFont caption(QStringLiteral("微软雅黑"));
  caption.setPointSizeF(11);
  caption.setBold(true);
  p.setFont(caption);
  p.setPen(kInk);
  p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
}

QImage background() {
  // 12108 x 8832 twips.
  QImage image = canvas(807, 589);
  QPainter p(&image);
  const QRect panel(30, 150, 747, 420);
  drawGreenDesign(p, image.size(), panel);
  p.setRenderHint(QPainter::Antialiasing);
  drawTitleBlock(p, {.heading = QStringLiteral("人类色盲检测实验室"),
                     .headingLine = {QRectF(0, 40, image.width(), 80), Qt::AlignCenter, 24}});
  drawCaption(p, QRect(60, 180, 380, 30), QStringLiteral("色觉与红绿色盲 · 阅读资料"));
  drawCaption(p, QRect(484, 176, 280, 30), QStringLiteral("色觉检查图"));
  // A white frame behind the notes box and a pale one behind the plate.
  p.setPen(QPen(QColor(120, 180, 110), 1.4));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(52, 209, 407, 327), 8, 8);
  p.setBrush(QColor(236, 248, 226));
  p.drawRoundedRect(QRectF(476, 201, 275, 316), 8, 8);
  return image;
}

}  // namespace

void drawColourVisionArt(Sink& sink) {
  sink.add(QStringLiteral("colour_vision/background.jpg"), background());
  for (int n = 1; n <= colour_vision::kPlateCount; ++n) {
    sink.add(QStringLiteral("colour_vision/plates/%1.png").arg(n), colour_vision::drawPlate(n));
  }
}

}  // namespace tess::artwork
