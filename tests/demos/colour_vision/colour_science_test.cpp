/*
 * Tests the colour-science helpers. It checks CIEDE2000 against a table of reference pairs, sRGB
 * byte round trips and gamut clipping, and the CIELAB coordinates of neutrals and of red. It also
 * checks the dichromat and anomalous vision simulations. Most simulation tests follow one path:
 * withConeContrast shifts a ground colour along a single cone, seenWith passes both colours
 * through a vision, labFromLinear converts them, and ciede2000 compares them through the local
 * difference helper.
 */
#include "demos/colour_vision/colour_science.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tess::colour_vision {
namespace {

// Compares each channel on its own, so a failure names the channel that drifted rather than one
// overall distance.
void expectSame(const LinearRgb& a, const LinearRgb& b, double tolerance) {
  EXPECT_NEAR(a.r, b.r, tolerance);
  EXPECT_NEAR(a.g, b.g, tolerance);
  EXPECT_NEAR(a.b, b.b, tolerance);
}

// Gives the difference as the given vision sees it: both colours are simulated first, then
// converted to Lab, then compared. With Vision::Normal this is the difference with no simulation
// loss.
double difference(Vision vision, const LinearRgb& a, const LinearRgb& b) {
  return ciede2000(labFromLinear(seenWith(vision, a)), labFromLinear(seenWith(vision, b)));
}

// --- CIEDE2000 against the published test data -------------------------------

struct SharmaPair {
  Lab first;
  Lab second;
  // The expected difference, checked to within 5e-5, which is half a unit in the fourth decimal.
  double difference;
};

// Sharma, Wu and Dalal 2005, Table 1: all 34 pairs, differences to 4 decimals.
const SharmaPair kSharmaPairs[] = {
    {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
    {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
    {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
    {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
    {{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
    {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
    {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
    {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
    {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
    {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
    {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
    {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
    {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
    {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
    {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
};

// The parameter is an index into kSharmaPairs, so each row runs and fails on its own.
class Ciede2000 : public ::testing::TestWithParam<int> {};

TEST_P(Ciede2000, GivesThePublishedDifference) {
  const SharmaPair& pair = kSharmaPairs[GetParam()];
  EXPECT_NEAR(ciede2000(pair.first, pair.second), pair.difference, 5e-5);
  // Both orders are checked because the metric must be symmetric in its two colours.
  EXPECT_NEAR(ciede2000(pair.second, pair.first), pair.difference, 5e-5);
}

// The range covers every row, and the name adds 1, so the first row is reported as pair_1.
INSTANTIATE_TEST_SUITE_P(SharmaWuDalal, Ciede2000,
                         ::testing::Range(0, int(std::size(kSharmaPairs))),
                         [](const auto& info) { return "pair_" + std::to_string(info.param + 1); });

TEST(Ciede2000, IsZeroForEqualColours) {
  // Uses exact equality, not a tolerance, so identical colours must give exactly zero, also for
  // the neutral black whose chroma is zero.
  EXPECT_EQ(ciede2000({50, 2.5, 0}, {50, 2.5, 0}), 0);
  EXPECT_EQ(ciede2000({0, 0, 0}, {0, 0, 0}), 0);
}

// --- sRGB and CIELAB -------------------------------------------------------------

TEST(Srgb, EveryByteComesBackFromLinearLight) {
  // r and g each take all 256 byte values and b takes 0 to 127, and every decode and encode must
  // return the same byte exactly.
  for (int v = 0; v < 256; ++v) {
    const QRgb c = qRgb(v, 255 - v, v / 2);
    EXPECT_EQ(rgbFromLinear(linearFromRgb(c)), c) << v;
  }
  EXPECT_NEAR(linearFromRgb(qRgb(128, 128, 128)).g, 0.2158605, 1e-6);
}

TEST(Srgb, ColoursOutsideTheGamutAreClipped) {
  // Out-of-range channels clip to 0 and 255, while the in-range 0.5 still goes through the sRGB
  // curve to 188.
  EXPECT_EQ(rgbFromLinear({1.4, -0.2, 0.5}), qRgb(255, 0, 188));
  EXPECT_FALSE(insideGamut({1.4, 0, 0}));
  // A channel exactly at 1 counts as inside, so the gamut bound is inclusive.
  EXPECT_TRUE(insideGamut({1, 0, 0.3}));
}

TEST(Lab, WhiteGreyAndBlackAreNeutral) {
  const Lab white = labFromLinear({1, 1, 1});
  EXPECT_NEAR(white.L, 100, 1e-9);
  EXPECT_NEAR(white.a, 0, 1e-9);
  EXPECT_NEAR(white.b, 0, 1e-9);
  // Grey byte 119 sits near L* 50, and equal channels must leave a* at zero to 1e-9.
  const Lab grey = labFromLinear(linearFromRgb(qRgb(119, 119, 119)));
  EXPECT_NEAR(grey.L, 50, 0.2);
  EXPECT_NEAR(grey.a, 0, 1e-9);
  const Lab black = labFromLinear({0, 0, 0});
  // Black must give L* exactly zero, with no offset from the low end of the curve.
  EXPECT_EQ(black.L, 0);
}

TEST(Lab, ThePrimariesHaveTheirKnownCoordinates) {
  // Red of sRGB under D65: L* 53.24, a* 80.09, b* 67.20.
  const Lab red = labFromLinear({1, 0, 0});
  EXPECT_NEAR(red.L, 53.24, 0.01);
  EXPECT_NEAR(red.a, 80.09, 0.02);
  EXPECT_NEAR(red.b, 67.20, 0.02);
}

// --- Cone excitations and the simulations -----------------------------------------

TEST(ConeContrast, NoContrastKeepsTheColour) {
  const LinearRgb c = linearFromRgb(qRgb(120, 150, 80));
  // Zero contrast on any cone must return the input to 1e-12.
  for (Cone cone : {Cone::L, Cone::M, Cone::S}) expectSame(withConeContrast(c, cone, 0), c, 1e-12);
}

// Each row pairs a dichromat vision with the cone it lacks, the opposite dichromat as a control,
// and its Machado-named vision.
struct Dichromat {
  const char* name;
  Vision vision;
  Cone missing;
  Vision other;
  Vision machado;  // the same dichromat in the other model
};

// Lets gtest print a row by its name instead of its raw bytes.
void PrintTo(const Dichromat& d, std::ostream* os) { *os << d.name; }

class DichromatSimulation : public ::testing::TestWithParam<Dichromat> {};

TEST_P(DichromatSimulation, LeavesBlackWhiteAndBlueAsTheyAre) {
  for (const LinearRgb& c :
       {LinearRgb{0, 0, 0}, LinearRgb{1, 1, 1}, LinearRgb{0.5, 0.5, 0.5}, LinearRgb{0, 0, 1}}) {
    // Black, white, mid grey and pure blue must each map to themselves within 1e-12.
    expectSame(seenWith(GetParam().vision, c), c, 1e-12);
  }
}

TEST_P(DichromatSimulation, ConfusesColoursThatDifferOnlyInTheMissingCone) {
  const Dichromat& d = GetParam();
  for (QRgb base : {qRgb(120, 150, 80), qRgb(200, 160, 120), qRgb(100, 180, 220)}) {
    const LinearRgb ground = linearFromRgb(base);
    for (double contrast : {-0.2, 0.15, 0.4}) {
      // The figure differs from the ground only in the missing cone, at three contrasts and three
      // bases.
      const LinearRgb figure = withConeContrast(ground, d.missing, contrast);
      EXPECT_LT(difference(d.vision, figure, ground), 1e-9);
      EXPECT_GT(difference(Vision::Normal, figure, ground), 5);
      // The simulated dichromat must see almost nothing, normal vision more than 5, and the
      // opposite dichromat more than 1. So the loss is specific to that cone.
      EXPECT_GT(difference(d.other, figure, ground), 1);
    }
  }
}

// Machado's matrices do not project onto the confusion lines exactly, but
// leave a tenth of the difference at most.
TEST_P(DichromatSimulation, AgreesWithMachadosModelAtFullSeverity) {
  const Dichromat& d = GetParam();
  // Neutrals are held to 1e-5, looser than the 1e-12 used for the other model.
  expectSame(seenWith(d.machado, {1, 1, 1}), {1, 1, 1}, 1e-5);
  expectSame(seenWith(d.machado, {0.2, 0.2, 0.2}), {0.2, 0.2, 0.2}, 1e-5);
  for (QRgb base : {qRgb(120, 150, 80), qRgb(200, 160, 120), qRgb(100, 180, 220)}) {
    const LinearRgb ground = linearFromRgb(base);
    for (double contrast : {-0.2, 0.15, 0.4}) {
      const LinearRgb figure = withConeContrast(ground, d.missing, contrast);
      // The bound scales with each pair, as a tenth of what normal vision sees for that same pair.
      EXPECT_LT(difference(d.machado, figure, ground),
                0.1 * difference(Vision::Normal, figure, ground));
    }
  }
}

TEST_P(DichromatSimulation, SeesTheBlueYellowDifferences) {
  const LinearRgb ground = linearFromRgb(qRgb(120, 140, 170));
  // A large S-cone shift, which neither dichromat loses, must still read as more than 20 units.
  const LinearRgb figure = withConeContrast(ground, Cone::S, -0.7);
  EXPECT_GT(difference(GetParam().vision, figure, ground), 20);
}

// The name generator takes each row's name field, so the suite runs as protanopia and
// deuteranopia.
INSTANTIATE_TEST_SUITE_P(
    VienotBrettelMollon, DichromatSimulation,
    ::testing::Values(Dichromat{"protanopia", Vision::Protanopia, Cone::L, Vision::Deuteranopia,
                                Vision::MachadoProtanopia},
                      Dichromat{"deuteranopia", Vision::Deuteranopia, Cone::M, Vision::Protanopia,
                                Vision::MachadoDeuteranopia}),
    [](const auto& info) { return std::string(info.param.name); });

// Anomalous vision must keep greys to 1e-5. It must see the missing-cone difference weakened to
// between a tenth and six tenths of normal: neither lost entirely nor kept whole.
TEST(AnomalousSimulation, KeepsGreysAndWeakensWhatTheDichromatLoses) {
  const LinearRgb ground = linearFromRgb(qRgb(120, 150, 80));
  const std::pair<Vision, Cone> kinds[] = {{Vision::Protanomaly, Cone::L},
                                           {Vision::Deuteranomaly, Cone::M}};
  for (const auto& [vision, cone] : kinds) {
    expectSame(seenWith(vision, {1, 1, 1}), {1, 1, 1}, 1e-5);
    expectSame(seenWith(vision, {0.2, 0.2, 0.2}), {0.2, 0.2, 0.2}, 1e-5);
    const LinearRgb figure = withConeContrast(ground, cone, 0.3);
    const double normal = difference(Vision::Normal, figure, ground);
    const double weak = difference(vision, figure, ground);
    EXPECT_LT(weak, 0.6 * normal);
    EXPECT_GT(weak, 0.1 * normal);
  }
}

}  // namespace
}  // namespace tess::colour_vision
