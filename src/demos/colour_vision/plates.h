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
// The face of the plates' digits and letters: their counters and margins
// are measured in it.
inline constexpr char kLetteringFamily[] = "DejaVu Sans Condensed";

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

// Whom a figure is hidden from: the colour-deficient viewers who cannot tell
// its colour from the ground's.
enum class HiddenFrom { Nobody, Protans, Deutans, ProtansAndDeutans };

// A figure's colour is the ground's with changed cone excitations. Hidden
// from protans: L only; from deutans: M only. Hidden from both: L up and M
// down by a few hundredths, so that figure and ground differ along the
// red-green direction, which both types lose, at nearly the same luminance.
// What each type is left with, the figure a little darker for protans and a
// little lighter for deutans, is lost among the dots' own lightness.
struct FigureDesign {
  Shape shape;
  HiddenFrom hiddenFrom;
  double lContrast = 0;
  double mContrast = 0;
  double sContrast = 0;
  // Digits whose colour is held back by hiding them from both types read by
  // their shape: the width added to every stroke, the digits then set as
  // large as the circle lets them be. 0 for the common lettering.
  double boldStroke = 0;
};

struct PlateDesign {
  QRgb ground;
  std::vector<FigureDesign> figures;
  // A plate for colour weakness (色弱): its figures fade for anomalous
  // trichromats of the kind it names, not only for dichromats.
  bool weak = false;
};

const PlateDesign& plateDesign(int plate);

// Each dot is drawn at one of these fractions of its colour's full light.
inline constexpr std::array<double, 5> kLightness{1.0, 0.87, 0.76, 0.66, 0.57};

struct Dot {
  QPointF centre;
  double radius = 0;
  int figure = -1;  // index into the plate's figures, -1 for the ground
  int level = 0;    // index into kLightness
  QRgb colour = 0;
};

// The outline of figure `figure` of `plate`, in picture pixels.
QPainterPath figureOutline(int plate, int figure);

// The dots of `plate`, the same at every call: random sizes packed into the
// circle, each of random lightness.
std::vector<Dot> plateDots(int plate);

// The picture of `plate`, kPlateSize: the dots inside an orange ring on a
// light green ground with pale flowers.
QImage drawPlate(int plate);

}  // namespace tess::colour_vision
