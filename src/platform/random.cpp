#include "platform/random.h"

#include "platform/services.h"

namespace tess::platform {
namespace {
constexpr std::uint64_t kStartState = 0x5DEECE66D2024ULL;

std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}
}  // namespace

Random::Random(const Clock& clock) : clock_(clock), state_(kStartState) {}

double Random::next() {
  // 53 random bits give a double uniformly spread over [0, 1).
  return static_cast<double>(splitmix(state_) >> 11) * 0x1.0p-53;
}

void Random::reseed() {
  // The cheap read of the clock: a segregation batch reseeds before every draw.
  const auto ticks = static_cast<std::uint64_t>(clock_.msecsSinceEpoch());
  // Hash state and time together: the same tick twice still moves the state on.
  std::uint64_t mix = state_ ^ (ticks * 0xD1B54A32D192ED03ULL);
  state_ = splitmix(mix);
}

int Random::oneToN(int n) { return static_cast<int>(next() * n) + 1; }

}  // namespace tess::platform
