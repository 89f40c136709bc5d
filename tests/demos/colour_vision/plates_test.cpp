#include "demos/colour_vision/plates.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <set>

namespace tess::colour_vision {
namespace {

using enum HiddenFrom;

// A figure stands out when it differs from every ground dot of its lightness
// by this much; it is hidden from one type when every dot has a look-alike of
// the other kind within this; it has faded for colour weakness below this.
constexpr double kReadable = 15;
constexpr double kHidden = 1;
constexpr double kFaded = 8;
// A figure is hidden from a dichromat when, compared at equal luminance, no
// figure colour differs from a ground colour by more than this, and the
// lightness the dichromat is left with is lost among the dots' own. The
// single-type plates 3 to 14, which their dichromats do not read, leave them
// up to 1.98 under Machado's model (plate 11).
constexpr double kHiddenHue = 2;
// How far a figure keeps from the edge of the dots, about a large dot.
constexpr double kMargin = 8;

// What each plate is for, read from its description: the demonstration plate
// is read by everybody, plate 12's duck too.
struct Purpose {
  int plate;
  std::vector<HiddenFrom> figures;
  bool weak = false;
};

const Purpose kPurposes[] = {
    {1, {Nobody}},        {2, {ProtansAndDeutans}}, {3, {Protans}},  {4, {ProtansAndDeutans}},
    {5, {Deutans}, true}, {6, {Protans}, true},     {7, {Protans}},  {8, {Protans}, true},
    {9, {Deutans}, true}, {10, {Deutans}},          {11, {Protans}}, {12, {Protans, Nobody}, true},
    {13, {Deutans}},      {14, {Protans}},
};

void PrintTo(const Purpose& p, std::ostream* os) { *os << "plate " << p.plate; }

std::string plateName(const ::testing::TestParamInfo<Purpose>& info) {
  return "plate_" + std::to_string(info.param.plate);
}

// How far a figure's dots are from the ground's in the eyes of `vision`,
// comparing only dots drawn at the same lightness: the nearest that any
// figure dot comes to a ground dot, and the farthest that any dot of either
// kind is from its nearest look-alike of the other.
struct Separation {
  double nearest = 1e9;
  double farthest = 0;
};

Separation separation(const std::vector<Dot>& dots, int figure, Vision vision) {
  Separation s;
  const auto lab = [vision](QRgb c) { return labFromLinear(seenWith(vision, linearFromRgb(c))); };
  for (int level = 0; level < int(kLightness.size()); ++level) {
    std::set<QRgb> figureColours;
    std::set<QRgb> groundColours;
    for (const Dot& d : dots) {
      if (d.level != level) continue;
      if (d.figure == figure) figureColours.insert(d.colour);
      if (d.figure < 0) groundColours.insert(d.colour);
    }
    const auto nearestOther = [&](QRgb c, const std::set<QRgb>& others) {
      double best = 1e9;
      for (QRgb o : others) best = std::min(best, ciede2000(lab(c), lab(o)));
      return best;
    };
    for (QRgb f : figureColours) {
      const double d = nearestOther(f, groundColours);
      s.nearest = std::min(s.nearest, d);
      s.farthest = std::max(s.farthest, d);
    }
    for (QRgb g : groundColours) s.farthest = std::max(s.farthest, nearestOther(g, figureColours));
  }
  return s;
}

std::ostream& operator<<(std::ostream& os, const Separation& s) {
  return os << s.nearest << "/" << s.farthest;
}

// With every dot's lightness drawn at random, normal vision groups the dots
// by hue: compared at equal luminance, the least difference between a figure
// colour and a ground colour, and the largest between two figure colours.
struct Hues {
  double gap = 1e9;
  double spread = 0;
};

double luminance(const LinearRgb& c) { return 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b; }

double hueDifference(const LinearRgb& a, const LinearRgb& b) {
  return ciede2000(labFromLinear(a), labFromLinear(scaled(b, luminance(a) / luminance(b))));
}

std::set<QRgb> coloursOf(const std::vector<Dot>& dots, int figure) {
  std::set<QRgb> colours;
  for (const Dot& d : dots) {
    if (d.figure == figure) colours.insert(d.colour);
  }
  return colours;
}

Hues hues(const std::vector<Dot>& dots, int figure) {
  const std::set<QRgb> figureColours = coloursOf(dots, figure);
  const std::set<QRgb> groundColours = coloursOf(dots, -1);
  Hues h;
  for (QRgb f : figureColours) {
    const LinearRgb a = linearFromRgb(f);
    for (QRgb g : groundColours) h.gap = std::min(h.gap, hueDifference(a, linearFromRgb(g)));
    for (QRgb o : figureColours) h.spread = std::max(h.spread, hueDifference(a, linearFromRgb(o)));
  }
  return h;
}

// The colour the figure's dots (or the ground's, -1) give together, as the
// eye sees the plate from afar.
LinearRgb areaMean(const std::vector<Dot>& dots, int figure) {
  LinearRgb sum;
  double area = 0;
  for (const Dot& d : dots) {
    if (d.figure != figure) continue;
    const double a = d.radius * d.radius;
    const LinearRgb c = linearFromRgb(d.colour);
    sum = {sum.r + a * c.r, sum.g + a * c.g, sum.b + a * c.b};
    area += a;
  }
  return scaled(sum, 1 / area);
}

double areaMeanDifference(const std::vector<Dot>& dots, int figure) {
  return ciede2000(labFromLinear(areaMean(dots, figure)), labFromLinear(areaMean(dots, -1)));
}

// The plate as the eye takes it in at the scale of a digit's stroke: at each
// pixel of the field, the colour of the dots around it, weighted by their
// area and by a Gaussian of this width. A thin stroke mixes with the ground
// on either side, so a figure that stands out as a patch of colour may still
// not stand out as a shape. The width is a quarter of the strokes of the
// single digits of plates 5 and 6, which read at a glance (about 29 px, twice
// their area over their outline's length): such a stroke holds the blur's
// central two widths either side of its middle.
constexpr double kStrokeScale = 7.3;

// The difference, for normal vision, between the mean of those colours over
// the figure's pixels and over the ground's.
double blurredDifference(int plate, int figure) {
  const std::vector<Dot> dots = plateDots(plate);
  std::vector<QPainterPath> outlines;
  for (int f = 0; f < int(plateDesign(plate).figures.size()); ++f) {
    outlines.push_back(figureOutline(plate, f));
  }
  LinearRgb sum[2];
  int count[2] = {0, 0};
  const double reach = 3 * kStrokeScale;
  for (int y = 0; y < kPlateSize.height(); ++y) {
    for (int x = 0; x < kPlateSize.width(); ++x) {
      const QPointF pixel(x + 0.5, y + 0.5);
      if (QLineF(pixel, kPlateCentre).length() > kFieldRadius) continue;
      int kind = 1;
      for (int f = 0; f < int(outlines.size()) && kind == 1; ++f) {
        if (outlines[size_t(f)].contains(pixel)) kind = f == figure ? 0 : -1;
      }
      if (kind < 0) continue;
      LinearRgb local;
      double weight = 0;
      for (const Dot& d : dots) {
        const QPointF offset = d.centre - pixel;
        const double square = QPointF::dotProduct(offset, offset);
        if (square > reach * reach) continue;
        const double w =
            d.radius * d.radius * std::exp(-square / (2 * kStrokeScale * kStrokeScale));
        const LinearRgb c = linearFromRgb(d.colour);
        local = {local.r + w * c.r, local.g + w * c.g, local.b + w * c.b};
        weight += w;
      }
      local = scaled(local, 1 / weight);
      sum[kind] = {sum[kind].r + local.r, sum[kind].g + local.g, sum[kind].b + local.b};
      ++count[kind];
    }
  }
  return ciede2000(labFromLinear(scaled(sum[0], 1.0 / count[0])),
                   labFromLinear(scaled(sum[1], 1.0 / count[1])));
}

// What a viewer whom a figure is hidden from is left with: the largest hue
// difference between a figure and a ground colour; and how far the mean
// lightness of the figure's dots lies from the ground's, against the spread
// of the dots' own lightness (pooled standard deviation of CIELAB L*).
struct Residual {
  double hue = 0;
  double lightness = 0;
  double spread = 0;
};

Residual residual(const std::vector<Dot>& dots, int figure, Vision vision) {
  const auto seen = [vision](QRgb c) { return seenWith(vision, linearFromRgb(c)); };
  Residual r;
  for (QRgb f : coloursOf(dots, figure)) {
    for (QRgb g : coloursOf(dots, -1)) r.hue = std::max(r.hue, hueDifference(seen(f), seen(g)));
  }
  double mean[2] = {0, 0};
  double square[2] = {0, 0};
  int count[2] = {0, 0};
  for (const Dot& d : dots) {
    if (d.figure != figure && d.figure >= 0) continue;
    const int kind = d.figure < 0 ? 1 : 0;
    const double l = labFromLinear(seen(d.colour)).L;
    mean[kind] += l;
    square[kind] += l * l;
    ++count[kind];
  }
  double variance = 0;
  for (int kind : {0, 1}) {
    mean[kind] /= count[kind];
    variance += (square[kind] / count[kind] - mean[kind] * mean[kind]) / 2;
  }
  r.lightness = mean[0] - mean[1];
  r.spread = std::sqrt(variance);
  return r;
}

std::ostream& operator<<(std::ostream& os, const Residual& r) {
  return os << r.hue << " hue, " << r.lightness << " of " << r.spread << " L*";
}

// Each dichromat in both models.
struct Dichromat {
  HiddenFrom type;
  Vision vision;
  const char* name;
};

const Dichromat kDichromats[] = {
    {Protans, Vision::Protanopia, "protanopia (Viénot)"},
    {Protans, Vision::MachadoProtanopia, "protanopia (Machado 1.0)"},
    {Deutans, Vision::Deuteranopia, "deuteranopia (Viénot)"},
    {Deutans, Vision::MachadoDeuteranopia, "deuteranopia (Machado 1.0)"},
};

class Plate : public ::testing::TestWithParam<Purpose> {
 protected:
  int plate() const { return GetParam().plate; }
};

TEST_P(Plate, HidesItsFiguresFromTheViewersItsDescriptionNames) {
  const Purpose& purpose = GetParam();
  const PlateDesign& design = plateDesign(plate());
  ASSERT_EQ(design.figures.size(), purpose.figures.size());
  EXPECT_EQ(design.weak, purpose.weak);
  const std::vector<Dot> dots = plateDots(plate());
  for (int f = 0; f < int(purpose.figures.size()); ++f) {
    SCOPED_TRACE("figure " + std::to_string(f));
    const HiddenFrom hidden = purpose.figures[size_t(f)];
    EXPECT_EQ(design.figures[size_t(f)].hiddenFrom, hidden);

    const Separation normal = separation(dots, f, Vision::Normal);
    const Separation protan = separation(dots, f, Vision::Protanopia);
    const Separation deutan = separation(dots, f, Vision::Deuteranopia);
    const Separation protanomaly = separation(dots, f, Vision::Protanomaly);
    const Separation deuteranomaly = separation(dots, f, Vision::Deuteranomaly);
    const Hues normalHues = hues(dots, f);
    const double mean = areaMeanDifference(dots, f);
    const double blurred = blurredDifference(plate(), f);
    std::cout << "plate " << plate() << " figure " << f << std::fixed << std::setprecision(2)
              << " ΔE00 nearest/farthest: normal " << normal << ", protanopia " << protan
              << ", deuteranopia " << deutan << ", protanomaly 0.6 " << protanomaly
              << ", deuteranomaly 0.6 " << deuteranomaly << "; normal hue gap " << normalHues.gap
              << ", spread " << normalHues.spread << "; normal area means " << mean << ", blurred "
              << blurred << '\n';

    EXPECT_GE(normal.nearest, kReadable);
    // The figure reads at a glance as one hue family set off from the ground,
    // and as a patch of another colour from afar.
    EXPECT_GE(normalHues.gap, kReadable);
    EXPECT_LE(normalHues.spread, 0.5 * normalHues.gap);
    EXPECT_GE(mean, kReadable);
    for (const Dichromat& d : kDichromats) {
      const Residual r = residual(dots, f, d.vision);
      std::cout << "  " << d.name << ": " << r << '\n';
      if (hidden != d.type && hidden != ProtansAndDeutans) continue;
      SCOPED_TRACE(d.name);
      EXPECT_LE(r.hue, kHiddenHue);
      EXPECT_LT(std::abs(r.lightness), 0.5 * r.spread);
    }
    if (hidden == Protans) {
      EXPECT_LE(protan.farthest, kHidden);
    } else if (hidden == Nobody) {
      EXPECT_GE(protan.nearest, kReadable);
    }
    if (hidden == Deutans) {
      EXPECT_LE(deutan.farthest, kHidden);
    } else if (hidden == Nobody) {
      EXPECT_GE(deutan.nearest, kReadable);
    }
    if (purpose.weak && hidden != Nobody) {
      const Separation& weak = hidden == Protans ? protanomaly : deuteranomaly;
      EXPECT_LE(weak.farthest, kFaded);
      EXPECT_LE(weak.farthest, 0.4 * normal.nearest);
    }
  }
}

TEST_P(Plate, VariesTheLightnessOfFigureAndGroundAlike) {
  const std::vector<Dot> dots = plateDots(plate());
  for (int f = -1; f < int(plateDesign(plate()).figures.size()); ++f) {
    std::set<int> levels;
    for (const Dot& d : dots) {
      if (d.figure == f) levels.insert(d.level);
    }
    EXPECT_EQ(levels.size(), kLightness.size()) << "figure " << f;
  }
}

TEST_P(Plate, FillsItsCircleWithRoundDotsOfManySizes) {
  const std::vector<Dot> dots = plateDots(plate());
  double area = 0;
  std::set<int> sizes;
  std::vector<int> perFigure(plateDesign(plate()).figures.size());
  for (size_t i = 0; i < dots.size(); ++i) {
    const Dot& d = dots[i];
    EXPECT_LE(QLineF(d.centre, kPlateCentre).length() + d.radius, kFieldRadius + 1e-9);
    for (size_t j = i + 1; j < dots.size(); ++j) {
      ASSERT_GT(QLineF(d.centre, dots[j].centre).length(), d.radius + dots[j].radius);
    }
    area += M_PI * d.radius * d.radius;
    sizes.insert(int(d.radius * 2));
    if (d.figure >= 0) ++perFigure[size_t(d.figure)];
  }
  EXPECT_GT(area / (M_PI * kFieldRadius * kFieldRadius), 0.55);
  EXPECT_GE(sizes.size(), 6u);
  for (int count : perFigure) EXPECT_GE(count, 40);
}

TEST_P(Plate, IsThePictureTheFormShows) {
  const QImage stored(QStringLiteral(":/art/colour_vision/plates/%1.png").arg(plate()));
  ASSERT_EQ(stored.size(), kPlateSize);
  EXPECT_EQ(stored.convertToFormat(QImage::Format_RGB32), drawPlate(plate()));
  // Each dot shows its own colour at its centre, where a pixel lies wholly
  // inside the dot.
  for (const Dot& d : plateDots(plate())) {
    if (d.radius < M_SQRT2) continue;
    const QPoint centre(int(std::floor(d.centre.x())), int(std::floor(d.centre.y())));
    ASSERT_EQ(stored.pixel(centre), d.colour);
  }
}

// Every figure keeps clear of the edge of the dots, so that the circle does
// not cut into its outline.
TEST_P(Plate, KeepsItsFiguresInsideTheCircle) {
  for (int f = 0; f < int(plateDesign(plate()).figures.size()); ++f) {
    double farthest = 0;
    for (const QPolygonF& polygon : figureOutline(plate(), f).toFillPolygons()) {
      for (const QPointF& p : polygon)
        farthest = std::max(farthest, QLineF(p, kPlateCentre).length());
    }
    std::cout << "plate " << plate() << " figure " << f << " reaches " << farthest << '\n';
    EXPECT_LE(farthest, kFieldRadius - kMargin) << "figure " << f;
  }
}

// The holes of a figure's outline, as the widest disc each leaves clear, in
// pixels across.
std::vector<double> counterWidths(const QPainterPath& outline) {
  const QList<QPolygonF> rings = outline.toSubpathPolygons();
  const auto distanceToOutline = [&](const QPointF& p) {
    double nearest = 1e9;
    for (const QPolygonF& ring : rings) {
      for (qsizetype i = 0; i + 1 < ring.size(); ++i) {
        const QPointF a = ring[i];
        const QPointF edge = ring[i + 1] - a;
        const double length = QPointF::dotProduct(edge, edge);
        const double t =
            length > 0 ? std::clamp(QPointF::dotProduct(p - a, edge) / length, 0.0, 1.0) : 0;
        nearest = std::min(nearest, QLineF(p, a + t * edge).length());
      }
    }
    return nearest;
  };
  std::vector<double> widths;
  for (const QPolygonF& ring : rings) {
    // A hole's ring lies inside another.
    if (std::none_of(rings.begin(), rings.end(), [&](const QPolygonF& other) {
          return &other != &ring && other.containsPoint(ring.first(), Qt::OddEvenFill);
        })) {
      continue;
    }
    const QRectF box = ring.boundingRect();
    double widest = 0;
    for (double y = box.top(); y < box.bottom(); y += 0.5) {
      for (double x = box.left(); x < box.right(); x += 0.5) {
        const QPointF p(x, y);
        if (!ring.containsPoint(p, Qt::OddEvenFill) || outline.contains(p)) continue;
        widest = std::max(widest, 2 * distanceToOutline(p));
      }
    }
    if (widest > 0) widths.push_back(widest);
  }
  return widths;
}

// The width added to bold digits narrows their counters: each stays open by
// at least two dots of ground across, so that no 6, 8 or 9 reads as a blob.
TEST_P(Plate, KeepsTheCountersOfBoldDigitsOpen) {
  const std::vector<Dot> dots = plateDots(plate());
  double diameters = 0;
  for (const Dot& d : dots) diameters += 2 * d.radius;
  const double dot = diameters / double(dots.size());
  for (int f = 0; f < int(plateDesign(plate()).figures.size()); ++f) {
    if (plateDesign(plate()).figures[size_t(f)].boldStroke == 0) continue;
    for (double width : counterWidths(figureOutline(plate(), f))) {
      std::cout << "plate " << plate() << " counter " << width << " px, dots " << dot << " px\n";
      EXPECT_GE(width, 2 * dot);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllFourteen, Plate, ::testing::ValuesIn(kPurposes), plateName);

// Digits hidden from both types keep little colour to stand out by, so they
// must stand out by their shape: blurred at the scale of a stroke, at least
// as much as digits that read at a glance. Plate 4's two digits reach plates
// 5 and 6. Plate 2 sets three digits across the circle, whose strokes can
// only grow so far before their counters close: it reaches plate 5.
TEST(Plates, DigitsHiddenFromBothTypesStandOutAsShapes) {
  struct Case {
    int plate;
    std::vector<int> readAtAGlance;
  };
  const Case cases[] = {{2, {5}}, {4, {5, 6}}};
  for (const Case& c : cases) {
    for (int other : c.readAtAGlance) {
      EXPECT_GE(blurredDifference(c.plate, 0), blurredDifference(other, 0))
          << "plate " << c.plate << " against plate " << other;
    }
  }
}

TEST(Plates, DescriptionsSayWhatNormalVisionReads) {
  const char* const read[] = {"6", "6 9 8", "3 6",   "6 6",  " 6",     " 9", "8 0 6",
                              "3", "5",     "6 8 9", "金鱼", "兔和鸭", "A",  "C"};
  ASSERT_EQ(PlateDescriptions().size(), std::size(read));
  for (int n = 1; n <= kPlateCount; ++n) {
    EXPECT_TRUE(PlateDescriptions()[size_t(n - 1)].startsWith(QStringLiteral("    "))) << n;
    EXPECT_EQ(readByNormalVision(n), QString::fromUtf8(read[n - 1])) << n;
  }
}

TEST(Plates, PicturePlatesShowWhatTheirDescriptionsName) {
  for (int n = 1; n <= kPlateCount; ++n) {
    std::vector<Shape> shapes;
    for (const FigureDesign& f : plateDesign(n).figures) shapes.push_back(f.shape);
    const std::vector<Shape> expected = n == 11   ? std::vector{Shape::Goldfish}
                                        : n == 12 ? std::vector{Shape::Rabbit, Shape::Duck}
                                                  : std::vector{Shape::Glyphs};
    EXPECT_EQ(shapes, expected) << n;
  }
}

}  // namespace
}  // namespace tess::colour_vision
