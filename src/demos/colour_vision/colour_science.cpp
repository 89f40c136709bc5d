#include "demos/colour_vision/colour_science.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tess::colour_vision {
namespace {

using Vec = std::array<double, 3>;
using Matrix = std::array<Vec, 3>;

Vec times(const Matrix& m, const Vec& v) {
  Vec out{};
  for (int i = 0; i < 3; ++i) out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
  return out;
}

Matrix product(const Matrix& a, const Matrix& b) {
  Matrix out{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) out[i][j] += a[i][k] * b[k][j];
  return out;
}

Matrix inverse(const Matrix& m) {
  const auto [a, b, c] = m[0];
  const auto [d, e, f] = m[1];
  const auto [g, h, i] = m[2];
  const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  return {{{(e * i - f * h) / det, (c * h - b * i) / det, (b * f - c * e) / det},
           {(f * g - d * i) / det, (a * i - c * g) / det, (c * d - a * f) / det},
           {(d * h - e * g) / det, (b * g - a * h) / det, (a * e - b * d) / det}}};
}

Vec vec(const LinearRgb& c) { return {c.r, c.g, c.b}; }
LinearRgb rgb(const Vec& v) { return {v[0], v[1], v[2]}; }

// Linear sRGB to CIE XYZ, IEC 61966-2-1.
constexpr Matrix kXyzFromRgb{{{0.4124564, 0.3575761, 0.1804375},
                              {0.2126729, 0.7151522, 0.0721750},
                              {0.0193339, 0.1191920, 0.9503041}}};

// CIE XYZ to cone excitations, Smith and Pokorny 1975, as Viénot et al. use them.
constexpr Matrix kLmsFromXyz{
    {{0.15514, 0.54312, -0.03286}, {-0.15514, 0.45684, 0.03286}, {0.0, 0.0, 0.01608}}};

// Machado, Oliveira and Fernandes 2009, severity 0.6, on linear RGB.
constexpr Matrix kProtanomaly{{{0.385450, 0.769005, -0.154455},
                               {0.100526, 0.829802, 0.069673},
                               {-0.007442, -0.022190, 1.029632}}};
constexpr Matrix kDeuteranomaly{{{0.498864, 0.674741, -0.173604},
                                 {0.205199, 0.754872, 0.039929},
                                 {-0.011131, 0.030969, 0.980162}}};

// The same at severity 1.0.
constexpr Matrix kMachadoProtanopia{{{0.152286, 1.052583, -0.204868},
                                     {0.114503, 0.786281, 0.099216},
                                     {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kMachadoDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                       {0.280085, 0.672501, 0.047413},
                                       {-0.011820, 0.042940, 0.968881}}};

const Matrix& lmsFromRgb() {
  static const Matrix m = product(kLmsFromXyz, kXyzFromRgb);
  return m;
}

const Matrix& rgbFromLms() {
  static const Matrix m = inverse(lmsFromRgb());
  return m;
}

// Viénot et al. 1999: the missing cone's excitation is replaced by the mix of
// the other two that leaves black, white and the blue primary (nearly the
// 475 nm and 575 nm stimuli that dichromats see as normal viewers do) as they
// are: a projection along the missing cone's axis onto that plane.
Matrix dichromat(int missing) {
  const Vec white = times(lmsFromRgb(), {1, 1, 1});
  const Vec blue = times(lmsFromRgb(), {0, 0, 1});
  const int p = missing == 0 ? 1 : 0;  // the cone that is kept beside S
  const double det = white[p] * blue[2] - white[2] * blue[p];
  const double x = (white[missing] * blue[2] - white[2] * blue[missing]) / det;
  const double y = (white[p] * blue[missing] - white[missing] * blue[p]) / det;
  Matrix projection{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  projection[missing] = {0, 0, 0};
  projection[missing][p] = x;
  projection[missing][2] = y;
  return product(rgbFromLms(), product(projection, lmsFromRgb()));
}

const Matrix& protanopia() {
  static const Matrix m = dichromat(0);
  return m;
}

const Matrix& deuteranopia() {
  static const Matrix m = dichromat(1);
  return m;
}

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// The hue angle in degrees, 0 to 360; 0 for a neutral colour.
double hueAngle(double b, double a) {
  if (a == 0 && b == 0) return 0;
  const double h = degrees(std::atan2(b, a));
  return h < 0 ? h + 360 : h;
}

}  // namespace

double linearFromEncoded(double v) {
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double encodedFromLinear(double v) {
  v = std::clamp(v, 0.0, 1.0);
  return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

LinearRgb linearFromRgb(QRgb c) {
  return {linearFromEncoded(qRed(c) / 255.0), linearFromEncoded(qGreen(c) / 255.0),
          linearFromEncoded(qBlue(c) / 255.0)};
}

QRgb rgbFromLinear(const LinearRgb& c) {
  const auto byte = [](double v) { return int(std::lround(encodedFromLinear(v) * 255)); };
  return qRgb(byte(c.r), byte(c.g), byte(c.b));
}

LinearRgb scaled(const LinearRgb& c, double factor) {
  return {c.r * factor, c.g * factor, c.b * factor};
}

bool insideGamut(const LinearRgb& c) {
  const auto in = [](double v) { return v >= -1e-9 && v <= 1 + 1e-9; };
  return in(c.r) && in(c.g) && in(c.b);
}

Lab labFromLinear(const LinearRgb& c) {
  static const Vec white = times(kXyzFromRgb, {1, 1, 1});
  const Vec xyz = times(kXyzFromRgb, vec(c));
  const auto f = [](double t) {
    constexpr double epsilon = 216.0 / 24389.0;
    constexpr double kappa = 24389.0 / 27.0;
    return t > epsilon ? std::cbrt(t) : (kappa * t + 16) / 116;
  };
  const double fx = f(xyz[0] / white[0]);
  const double fy = f(xyz[1] / white[1]);
  const double fz = f(xyz[2] / white[2]);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double ciede2000(const Lab& one, const Lab& two) {
  const double pow25to7 = std::pow(25.0, 7);
  const double c1 = std::hypot(one.a, one.b);
  const double c2 = std::hypot(two.a, two.b);
  const double cMean7 = std::pow((c1 + c2) / 2, 7);
  const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + pow25to7)));
  const double a1 = (1 + g) * one.a;
  const double a2 = (1 + g) * two.a;
  const double c1p = std::hypot(a1, one.b);
  const double c2p = std::hypot(a2, two.b);
  const double h1p = hueAngle(one.b, a1);
  const double h2p = hueAngle(two.b, a2);
  const bool neutral = c1p * c2p == 0;

  const double dL = two.L - one.L;
  const double dC = c2p - c1p;
  double dh = 0;
  if (!neutral) {
    dh = h2p - h1p;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2));

  const double lMean = (one.L + two.L) / 2;
  const double cMean = (c1p + c2p) / 2;
  double hMean = h1p + h2p;
  if (!neutral) {
    if (std::abs(h1p - h2p) <= 180) {
      hMean /= 2;
    } else {
      hMean = (hMean < 360 ? hMean + 360 : hMean - 360) / 2;
    }
  }
  const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) + 0.24 * std::cos(radians(2 * hMean)) +
                   0.32 * std::cos(radians(3 * hMean + 6)) -
                   0.20 * std::cos(radians(4 * hMean - 63));
  const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
  const double cMeanP7 = std::pow(cMean, 7);
  const double rC = 2 * std::sqrt(cMeanP7 / (cMeanP7 + pow25to7));
  const double l50 = (lMean - 50) * (lMean - 50);
  const double sL = 1 + 0.015 * l50 / std::sqrt(20 + l50);
  const double sC = 1 + 0.045 * cMean;
  const double sH = 1 + 0.015 * cMean * t;
  const double rT = -std::sin(radians(2 * dTheta)) * rC;
  const double l = dL / sL;
  const double c = dC / sC;
  const double h = dH / sH;
  return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

LinearRgb withConeContrast(const LinearRgb& colour, Cone cone, double contrast) {
  Vec lms = times(lmsFromRgb(), vec(colour));
  lms[int(cone)] *= 1 + contrast;
  return rgb(times(rgbFromLms(), lms));
}

LinearRgb seenWith(Vision vision, const LinearRgb& colour) {
  switch (vision) {
    case Vision::Normal: return colour;
    case Vision::Protanopia: return rgb(times(protanopia(), vec(colour)));
    case Vision::Deuteranopia: return rgb(times(deuteranopia(), vec(colour)));
    case Vision::Protanomaly: return rgb(times(kProtanomaly, vec(colour)));
    case Vision::Deuteranomaly: return rgb(times(kDeuteranomaly, vec(colour)));
    case Vision::MachadoProtanopia: return rgb(times(kMachadoProtanopia, vec(colour)));
    case Vision::MachadoDeuteranopia: return rgb(times(kMachadoDeuteranopia, vec(colour)));
  }
  return colour;
}

}  // namespace tess::colour_vision
