#pragma once
// The fourteen colour-vision plates: what each description says, what each
// plate hides in its dots and from whom, and the dots themselves. The
// artwork program draws the pictures from these tables and the tests hold
// the colours against the simulated deficiencies.

#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRgb>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

#include "demos/colour_vision/colour_science.h"

namespace tess::colour_vision {

inline constexpr int kPlateCount = 14;
inline constexpr QSize kPlateSize(266, 244);
// The dots fill this circle, inside the orange ring.
inline constexpr QPointF kPlateCentre(133, 122);
inline constexpr double kFieldRadius = 108;

// What a viewer with normal colour vision, a colour-deficient viewer and the
// plate's purpose are, per plate, entry 0 for plate 1.
const std::array<QString, kPlateCount>& PlateDescriptions();

// What stands inside the curly quotation marks of the description of
// `plate` (1 .. 14): what a viewer with normal colour vision reads.
QString readByNormalVision(int plate);

enum class Shape {
  Glyphs,  // the digits or letters that normal vision reads
  Goldfish,
  Rabbit,
  Duck,
};

// Whom a figure is hidden from: the colour-deficient viewers whose confusion
// lines join its colours to the ground's.
enum class HiddenFrom { Nobody, Protans, Deutans, ProtansAndDeutans };

// A figure's colours are the ground's with changed cone excitations. Hidden
// from protans: L only; from deutans: M only. Hidden from both: the ground's
// two shades change L alone and M alone, while the figure keeps the colour
// and changes both in its second shade; so each figure colour shares a
// protan line with one ground shade and a deutan line with the other, and
// the figure is one hue between the ground's reddish and greenish dots.
struct FigureDesign {
  Shape shape;
  HiddenFrom hiddenFrom;
  double lContrast = 0;
  double mContrast = 0;
  double sContrast = 0;
};

struct PlateDesign {
  QRgb ground;
  std::vector<FigureDesign> figures;
  // A plate for colour weakness (色弱): its figures fade for anomalous
  // trichromats of the kind it names, not only for dichromats.
  bool weak = false;
};

const PlateDesign& plateDesign(int plate);

// The ground's colours (one, or two for a figure hidden from both), then the
// colours of a figure (one, or two), at full lightness.
std::vector<LinearRgb> groundColours(const PlateDesign& design);
std::vector<LinearRgb> figureColours(const PlateDesign& design, int figure);

// Each dot is drawn at one of these fractions of its colour's full light.
inline constexpr std::array<double, 5> kLightness{1.0, 0.87, 0.76, 0.66, 0.57};

struct Dot {
  QPointF centre;
  double radius = 0;
  int figure = -1;  // index into the plate's figures, -1 for the ground
  int shade = 0;    // index into the ground's or the figure's colours
  int level = 0;    // index into kLightness
  QRgb colour = 0;
};

// The outline of figure `figure` of `plate`, in picture pixels.
QPainterPath figureOutline(int plate, int figure);

// The dots of `plate`, the same at every call: random sizes packed into the
// circle, random shades and lightness.
std::vector<Dot> plateDots(int plate);

// The picture of `plate`, kPlateSize: the dots inside an orange ring on a
// light green ground with pale flowers.
QImage drawPlate(int plate);

}  // namespace tess::colour_vision
