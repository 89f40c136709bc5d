#include "demos/colour_vision/plates.h"

#include <QFont>
#include <QPainter>
#include <QTransform>
#include <QtMath>
#include <cmath>
#include <random>

namespace tess::colour_vision {
namespace {

constexpr double kRingRadius = 114;

// Radii, and the paper left between neighbours.
struct DotSizes {
  double smallest;
  double largest;
  double gap;
};
constexpr DotSizes kDots{1.4, 4.6, 0.6};

// How digits and letters are set: the weight and the room between glyphs at
// 100 pixels, the width added to every stroke and the box of a row of three.
struct Lettering {
  QFont::Weight weight;
  double spacing;
  double stroke;
  QSizeF rowOfThree;
};
constexpr Lettering kLettering{QFont::Bold, 12, 3, {180, 116}};

// A generator whose numbers are the same with every standard library.
class Draws {
 public:
  explicit Draws(unsigned seed) : engine_(seed) {}
  // The engine's numbers have 32 bits: a double holds each exactly.
  double uniform() { return static_cast<double>(engine_()) / 4294967296.0; }  // [0, 1)
  double between(double low, double high) { return low + (high - low) * uniform(); }
  int below(int n) { return int(uniform() * n); }

 private:
  std::mt19937 engine_;
};

// Fills the field with dots, the largest first, rejecting overlaps.
std::vector<Dot> packDots(Draws& draws, DotSizes sizes) {
  std::vector<Dot> dots;
  const double cell = 2 * sizes.largest + sizes.gap;
  const int cells = int(std::ceil(2 * kFieldRadius / cell)) + 1;
  std::vector<std::vector<int>> grid(size_t(cells * cells));
  const auto cellOf = [&](const QPointF& p) {
    const int x = std::clamp(int((p.x() - kPlateCentre.x() + kFieldRadius) / cell), 0, cells - 1);
    const int y = std::clamp(int((p.y() - kPlateCentre.y() + kFieldRadius) / cell), 0, cells - 1);
    return std::pair{x, y};
  };
  constexpr int kSteps = 28;
  for (int step = 0; step <= kSteps; ++step) {
    const double nominal = sizes.largest - (sizes.largest - sizes.smallest) * step / kSteps;
    // Smaller dots search longer for the gaps the larger ones left.
    const int tries = 400 + 160 * step;
    for (int attempt = 0; attempt < tries; ++attempt) {
      const double radius = nominal * draws.between(0.92, 1.0);
      const double reach = kFieldRadius - radius;
      const double angle = draws.between(0, 2 * M_PI);
      const double distance = reach * std::sqrt(draws.uniform());
      const QPointF centre =
          kPlateCentre + QPointF(distance * std::cos(angle), distance * std::sin(angle));
      const auto [cx, cy] = cellOf(centre);
      bool free = true;
      for (int y = std::max(cy - 1, 0); free && y <= std::min(cy + 1, cells - 1); ++y) {
        for (int x = std::max(cx - 1, 0); free && x <= std::min(cx + 1, cells - 1); ++x) {
          for (int other : grid[size_t(y * cells + x)]) {
            const Dot& d = dots[size_t(other)];
            if (QLineF(centre, d.centre).length() < radius + d.radius + sizes.gap) {
              free = false;
              break;
            }
          }
        }
      }
      if (!free) continue;
      grid[size_t(cy * cells + cx)].push_back(int(dots.size()));
      Dot dot;
      dot.centre = centre;
      dot.radius = radius;
      dots.push_back(dot);
    }
  }
  return dots;
}

QPainterPath glyphOutline(const QString& text, QFont::Weight weight, double spacing) {
  QFont font(QString::fromLatin1(kLetteringFamily));
  font.setWeight(weight);
  font.setPixelSize(100);
  // The blanks between digits would cost height in a full row.
  font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
  QPainterPath path;
  path.addText(0, 0, font, text);
  return path;
}

// Strokes of dots read best when they are several dots wide.
QPainterPath thickened(const QPainterPath& path, double width) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setJoinStyle(Qt::RoundJoin);
  stroker.setCapStyle(Qt::RoundCap);
  return path.united(stroker.createStroke(path)).simplified();
}

// Scales and moves `path` to fill `box` as far as it keeps its proportions.
QPainterPath fitted(const QPainterPath& path, const QRectF& box) {
  const QRectF bounds = path.boundingRect();
  const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(scale, scale);
  t.translate(-bounds.center().x(), -bounds.center().y());
  return t.map(path);
}

// How far from the centre bold digits reach, a little inside the margin the
// figures keep from the edge of the dots.
constexpr double kBoldReach = 97;
// The width added to bold digits narrows their counters. A row of three,
// whose digits are the narrowest, starts from the regular face and stands a
// little farther apart, so that every counter and gap stays open by about
// two dots.
constexpr double kBoldRowSpacing = 14;

// Scales `path` about the centre of the plate until its farthest point lies
// `reach` from it.
QPainterPath reaching(const QPainterPath& path, double reach) {
  double farthest = 0;
  for (const QPolygonF& polygon : path.toFillPolygons()) {
    for (const QPointF& p : polygon)
      farthest = std::max(farthest, QLineF(p, kPlateCentre).length());
  }
  const double scale = reach / farthest;
  QTransform t;
  t.translate(kPlateCentre.x(), kPlateCentre.y());
  t.scale(scale, scale);
  t.translate(-kPlateCentre.x(), -kPlateCentre.y());
  return t.map(path);
}

QPainterPath ellipse(QPointF centre, double rx, double ry, double degrees = 0) {
  QPainterPath path;
  path.addEllipse(QPointF(0, 0), rx, ry);
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.rotate(degrees);
  return t.map(path);
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(points));
  path.closeSubpath();
  return path;
}

// The pictures, drawn in a box of 100 x 100 around the origin.
QPainterPath goldfish() {
  QPainterPath fish = ellipse({-8, 0}, 40, 24);
  fish = fish.united(polygon({{24, 0}, {50, -26}, {44, 0}, {50, 26}}));  // tail
  fish = fish.united(polygon({{-26, -18}, {-4, -36}, {10, -18}}));       // back fin
  fish = fish.united(polygon({{-12, 18}, {-2, 32}, {6, 18}}));           // belly fin
  return fish.subtracted(ellipse({-32, -6}, 4.5, 4.5));                  // the eye
}

// A sitting rabbit in profile facing right: a round head on a short neck,
// two long ears fanned apart above it, a hunched body and a round tail.
QPainterPath rabbit() {
  QPainterPath r = ellipse({-8, 26}, 33, 25, -12);  // body
  r = r.united(ellipse({22, -8}, 17, 16));          // head
  r = r.united(ellipse({10, 4}, 9, 12, 30));        // neck
  r = r.united(ellipse({-2, -46}, 11.5, 28, -24));  // ears
  r = r.united(ellipse({38, -50}, 11.5, 28, 14));
  r = r.united(ellipse({-40, 34}, 10, 10));           // tail
  r = r.united(ellipse({18, 48}, 14, 6));             // fore paw
  return r.subtracted(ellipse({28, -11}, 3.5, 3.5));  // the eye
}

// A swimming duck facing left: a round head on a neck, a long flat bill.
QPainterPath duck() {
  QPainterPath d = ellipse({8, 20}, 36, 20);                                // body
  d = d.united(polygon({{30, 8}, {48, -12}, {42, 24}}));                    // tail
  d = d.united(ellipse({-18, -24}, 19, 18));                                // head
  d = d.united(ellipse({-14, -4}, 9, 16));                                  // neck
  d = d.united(polygon({{-32, -30}, {-54, -22}, {-54, -14}, {-32, -14}}));  // bill
  return d.subtracted(ellipse({-20, -29}, 3.5, 3.5));
}

// Where a figure stands: the rabbit and the duck side by side, the rabbit's
// ears rising above the duck, apart enough for their outlines to stay two;
// digits and letters as large as the circle lets them be.
QRectF figureBox(Shape shape, const QString& glyphs) {
  const double x = kPlateCentre.x();
  const double y = kPlateCentre.y();
  switch (shape) {
    case Shape::Rabbit: return QRectF(x - 92, y - 82, 88, 132);
    case Shape::Duck: return QRectF(x + 4, y - 30, 90, 80);
    case Shape::Goldfish: return QRectF(x - 80, y - 64, 160, 128);
    case Shape::Glyphs: break;
  }
  if (glyphs.size() >= 3) {
    const QSizeF row = kLettering.rowOfThree;
    return QRectF(QPointF(x - row.width() / 2, y - row.height() / 2), row);
  }
  if (glyphs.size() == 2) return QRectF(x - 80, y - 64, 160, 128);
  return QRectF(x - 66, y - 70, 132, 140);
}

void drawFlower(QPainter& p, QPointF at, double size, const QColor& petals) {
  p.setBrush(petals);
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5;
    p.drawEllipse(at + QPointF(std::cos(a), std::sin(a)) * size * 0.55, size * 0.42, size * 0.42);
  }
  p.setBrush(QColor(255, 240, 170, 200));
  p.drawEllipse(at, size * 0.28, size * 0.28);
}

void drawGround(QPainter& p, int plate) {
  p.fillRect(QRect(QPoint(0, 0), kPlateSize), QColor(206, 234, 196));
  Draws draws{7000u + unsigned(plate)};
  const QColor petals[] = {QColor(255, 255, 255, 150), QColor(255, 226, 236, 150),
                           QColor(255, 250, 214, 150)};
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 46; ++i) {
    const QPointF at(draws.between(0, kPlateSize.width()), draws.between(0, kPlateSize.height()));
    drawFlower(p, at, draws.between(5, 9), petals[draws.below(3)]);
  }
  // The plate itself: paper inside the orange ring.
  p.setBrush(QColor(246, 240, 226));
  p.drawEllipse(kPlateCentre, kRingRadius, kRingRadius);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(238, 142, 36), 6));
  p.drawEllipse(kPlateCentre, kRingRadius, kRingRadius);
  p.setPen(QPen(QColor(190, 100, 20), 1));
  p.drawEllipse(kPlateCentre, kRingRadius + 3, kRingRadius + 3);
}

LinearRgb figureColour(QRgb ground, const FigureDesign& f) {
  LinearRgb c = withConeContrast(linearFromRgb(ground), Cone::L, f.lContrast);
  c = withConeContrast(c, Cone::M, f.mContrast);
  return withConeContrast(c, Cone::S, f.sContrast);
}

}  // namespace

const std::array<QString, kPlateCount>& PlateDescriptions() {
  static const std::array<QString, kPlateCount> descriptions{
      QStringLiteral("    无论色觉正常或色觉异常者均能读出“6”，此图为示教图。"),
      QStringLiteral("    此图色觉正常者能读出“6 9 8”"),
      QStringLiteral(
          "    此图色觉正常者能读出“3 6”，色觉异常者不能读出，结论：红色盲。此图用于检出红色盲。"),
      QStringLiteral("    此图色觉正常者能读出“6 "
                     "6”，色觉异常者不能读出，结论：红绿色盲。此图用于检出红绿色盲。"),
      QStringLiteral("    此图色觉正常者能读出“ "
                     "6”，色觉异常者全不能读或部分不能读，结论：绿色盲。此图为绿色弱分类总图。"),
      QStringLiteral("    此图色觉正常者能读出“ "
                     "9”，色觉异常者全不能读或部分不能读，结论：红色盲。此图为红色弱分类总图。"),
      QStringLiteral("    此图色觉正常者能读出“8 0 "
                     "6”，色觉异常者不能读出，结论：红色盲。此图用于检出红色盲。"),
      QStringLiteral(
          "    此图色觉正常者能读出“3”，色觉异常者不能读出，结论：红色弱。此图为红色弱分类总图。"),
      QStringLiteral(
          "    此图色觉正常者能读出“5”，色觉异常者不能读出，结论：绿色弱。此图为绿色弱分类总图。"),
      QStringLiteral("    此图色觉正常者能读出“6 8 "
                     "9”，色觉异常者不能读出，结论：绿色盲。此图为绿色盲检出图。"),
      QStringLiteral(
          "    "
          "此图色觉正常者能读出“金鱼”，色觉异常者不能读出，结论：红绿色觉异常。此图检出红色盲。"),
      QStringLiteral("    "
                     "此图色觉正常者能读出“兔和鸭”，色觉异常者只能读出“鸭”，结论：红绿色觉异常。此"
                     "图检出红色盲和部分色弱。"),
      QStringLiteral("    "
                     "此图为色觉矫正图，色觉正常者能读出“A”，异常者不能读出，结论：绿色盲，此图用于"
                     "A类绿色盲检出。"),
      QStringLiteral("    "
                     "此图为色觉矫正图，色觉正常者能读出“C”，异常者不能读出，结论：红色盲，此图用于"
                     "B类红色盲检出"),
  };
  return descriptions;
}

QString readByNormalVision(int plate) {
  const QString& d = PlateDescriptions().at(size_t(plate - 1));
  const qsizetype open = d.indexOf(QChar(0x201C));
  const qsizetype close = d.indexOf(QChar(0x201D), open + 1);
  return d.mid(open + 1, close - open - 1);
}

const PlateDesign& plateDesign(int plate) {
  using enum Shape;
  using enum HiddenFrom;
  // Ground colour; figures as shape, whom they hide from and the contrasts of
  // the L, M and S cones against the ground; whether the plate is for colour
  // weakness. The weak plates change the cones less. Plates 2 and 4 set the
  // figure's light so that protans and deutans see its dots about as much
  // darker and lighter than the ground's; their digits are bold, plate 4's
  // less, since more of its dots would tip that balance. Plate 12's rabbit
  // lies as far along its protan line as the fade for protanomaly lets it,
  // on a ground a shade darker, so that it is no lighter than it was.
  static const std::array<PlateDesign, kPlateCount> designs{{
      {qRgb(120, 140, 170), {{Glyphs, Nobody, 0.25, 0.05, -0.72}}},
      {qRgb(155, 170, 120), {{Glyphs, ProtansAndDeutans, 0.079, -0.055, 0.012, 10}}},
      {qRgb(110, 140, 110), {{Glyphs, Protans, 0.45}}},
      {qRgb(125, 140, 100), {{Glyphs, ProtansAndDeutans, 0.04, -0.1, -0.03, 6}}},
      {qRgb(200, 200, 140), {{Glyphs, Deutans, 0, -0.1}}, true},
      {qRgb(200, 160, 120), {{Glyphs, Protans, -0.12}}, true},
      {qRgb(120, 150, 80), {{Glyphs, Protans, 0.5}}},
      {qRgb(180, 200, 140), {{Glyphs, Protans, 0.14}}, true},
      {qRgb(100, 180, 220), {{Glyphs, Deutans, 0, -0.12}}, true},
      {qRgb(110, 170, 120), {{Glyphs, Deutans, 0, -0.4}}},
      {qRgb(100, 150, 150), {{Goldfish, Protans, 0.5}}},
      {qRgb(149, 169, 149), {{Rabbit, Protans, 0.14}, {Duck, Nobody, 0.1, 0.05, -0.75}}, true},
      {qRgb(150, 170, 100), {{Glyphs, Deutans, 0, -0.35}}},
      {qRgb(130, 150, 110), {{Glyphs, Protans, 0.45}}},
  }};
  return designs.at(size_t(plate - 1));
}

QPainterPath figureOutline(int plate, int figure) {
  const FigureDesign& design = plateDesign(plate).figures.at(size_t(figure));
  const Shape shape = design.shape;
  const QString glyphs = readByNormalVision(plate).remove(QLatin1Char(' '));
  const QRectF box = figureBox(shape, glyphs);
  switch (shape) {
    case Shape::Glyphs: {
      if (design.boldStroke == 0) {
        const QPainterPath lettering = glyphOutline(glyphs, kLettering.weight, kLettering.spacing);
        return thickened(fitted(lettering, box), kLettering.stroke);
      }
      const bool row = glyphs.size() >= 3;
      const QPainterPath lettering = glyphOutline(glyphs, row ? QFont::Normal : kLettering.weight,
                                                  row ? kBoldRowSpacing : kLettering.spacing);
      return reaching(thickened(fitted(lettering, box), design.boldStroke), kBoldReach);
    }
    case Shape::Goldfish: return fitted(goldfish(), box);
    case Shape::Rabbit: return fitted(rabbit(), box);
    case Shape::Duck: return fitted(duck(), box);
  }
  return {};
}

std::vector<Dot> plateDots(int plate) {
  const PlateDesign& design = plateDesign(plate);
  Draws draws{unsigned(plate)};
  std::vector<Dot> dots = packDots(draws, kDots);
  std::vector<QPainterPath> outlines;
  std::vector<LinearRgb> figures;
  for (int i = 0; i < int(design.figures.size()); ++i) {
    outlines.push_back(figureOutline(plate, i));
    figures.push_back(figureColour(design.ground, design.figures[size_t(i)]));
  }
  const LinearRgb ground = linearFromRgb(design.ground);
  for (Dot& dot : dots) {
    for (int i = 0; i < int(outlines.size()); ++i) {
      if (outlines[size_t(i)].contains(dot.centre)) {
        dot.figure = i;
        break;
      }
    }
    // Each dot draws a shade before its lightness; there is one shade, but
    // the draw keeps the lightness of every dot where the plates have it.
    draws.uniform();
    dot.level = draws.below(int(kLightness.size()));
    const LinearRgb& colour = dot.figure < 0 ? ground : figures[size_t(dot.figure)];
    dot.colour = rgbFromLinear(scaled(colour, kLightness[size_t(dot.level)]));
  }
  return dots;
}

QImage drawPlate(int plate) {
  QImage image(kPlateSize, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  drawGround(p, plate);
  p.setPen(Qt::NoPen);
  for (const Dot& dot : plateDots(plate)) {
    p.setBrush(QColor(dot.colour));
    p.drawEllipse(dot.centre, dot.radius, dot.radius);
  }
  return image;
}

}  // namespace tess::colour_vision
