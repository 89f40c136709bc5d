#pragma once
// The colour science the plates are made and checked with: sRGB (IEC
// 61966-2-1), CIELAB under D65, the CIEDE2000 colour difference (Sharma, Wu
// and Dalal 2005), cone excitations (Smith and Pokorny), the dichromat
// simulation of Viénot, Brettel and Mollon 1999 and the matrices of Machado,
// Oliveira and Fernandes 2009 for anomalous trichromats and dichromats.

#include <QRgb>

namespace tess::colour_vision {

// Linear light of the sRGB primaries, 0 to 1 inside the gamut.
struct LinearRgb {
  double r = 0;
  double g = 0;
  double b = 0;
};

struct Lab {
  double L = 0;
  double a = 0;
  double b = 0;
};

double linearFromEncoded(double encoded);
// Clipped to 0 .. 1.
double encodedFromLinear(double linear);

LinearRgb linearFromRgb(QRgb rgb);
// Rounded to the nearest 8-bit sRGB value, clipped to the gamut.
QRgb rgbFromLinear(const LinearRgb& colour);

LinearRgb scaled(const LinearRgb& colour, double factor);
bool insideGamut(const LinearRgb& colour);

// CIELAB with the D65 white of the sRGB primaries as reference white.
Lab labFromLinear(const LinearRgb& colour);

double ciede2000(const Lab& first, const Lab& second);

enum class Cone { L, M, S };

// The colour whose excitation of `cone` is (1 + contrast) times that of
// `colour`, the other two cones unchanged. Two colours that differ only in
// the L cone lie on one protan confusion line, in the M cone on one deutan
// line.
LinearRgb withConeContrast(const LinearRgb& colour, Cone cone, double contrast);

enum class Vision {
  Normal,
  Protanopia,     // Viénot, Brettel and Mollon 1999
  Deuteranopia,   // Viénot, Brettel and Mollon 1999
  Protanomaly,    // Machado 2009, severity 0.6
  Deuteranomaly,  // Machado 2009, severity 0.6
  // Machado 2009 at severity 1.0: a second model of the dichromats, which
  // does not confuse the colours of one confusion line quite exactly.
  MachadoProtanopia,
  MachadoDeuteranopia,
};

// How a viewer with `vision` sees `colour`, as the colour a normal viewer
// would see alike. Linear in the colour; the result may leave the gamut.
LinearRgb seenWith(Vision vision, const LinearRgb& colour);

}  // namespace tess::colour_vision
