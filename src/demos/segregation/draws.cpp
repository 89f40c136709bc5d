#include "demos/segregation/draws.h"

#include "platform/random.h"

namespace tess::segregation {
namespace {

const QString kUnitTerm = QStringLiteral("1");

QString tallyText(qint64 dominant, qint64 recessive) {
  return QStringLiteral("%1 : %2").arg(dominant).arg(recessive);
}

}  // namespace

Genotype genotypeOf(Gamete male, Gamete female) {
  if (male != female) return Genotype::Cc;
  return male == Gamete::C ? Genotype::CC : Genotype::cc;
}

Flower flowerOf(Genotype genotype) { return kFlowerPictures[rowOf(genotype).flower - 1].flower; }

QString GameteTallies::maleText() const { return tallyText(maleDominantTally, maleRecessiveTally); }

QString GameteTallies::femaleText() const {
  return tallyText(femaleDominantTally, femaleRecessiveTally);
}

Genotype DrawGametes(platform::Random& random, DrawNumbers& numbers, GameteTallies& tallies) {
  // Compared one by one: comparing the arrays calls memcmp on every draw.
  const auto& [CC, Cc, cc] = numbers.counts;
  if (CC == 0 && Cc == 0 && cc == 0) numbers.drawNumber = 0;
  // The reseed keeps the running state, so draws within one clock tick differ.
  random.reseed();
  const auto male = static_cast<Gamete>(random.oneToN(2));
  const auto female = static_cast<Gamete>(random.oneToN(2));
  const Genotype genotype = genotypeOf(male, female);
  ++numbers.counts[static_cast<int>(genotype)];
  ++(male == Gamete::C ? tallies.maleDominantTally : tallies.maleRecessiveTally);
  ++(female == Gamete::C ? tallies.femaleDominantTally : tallies.femaleRecessiveTally);
  ++numbers.drawNumber;
  return genotype;
}

std::optional<Genotype> DrawMany(platform::Random& random, DrawNumbers& numbers,
                                 GameteTallies& tallies, qint64 n) {
  std::optional<Genotype> last;
  for (qint64 i = 0; i < n; ++i) last = DrawGametes(random, numbers, tallies);
  return last;
}

RatioTexts ratioTexts(const std::array<qint64, 3>& counts) {
  const auto [CC, Cc, cc] = counts;
  return {{kUnitTerm, quotientText(Cc, CC), quotientText(cc, CC)},
          {quotientText(CC + Cc, cc), kUnitTerm}};
}

std::optional<QString> quotientText(qint64 dividend, qint64 divisor) {
  if (divisor == 0) return std::nullopt;
  return QString::number(static_cast<double>(dividend) / static_cast<double>(divisor), 'f', 2);
}

qint64 numericValue(const QString& text) {
  qint64 value = 0;
  for (const QChar ch : text) {
    if (ch < u'0' || ch > u'9') break;
    value = value * 10 + (ch.unicode() - u'0');
  }
  return value;
}

}  // namespace tess::segregation
