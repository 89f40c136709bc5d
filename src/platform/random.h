#pragma once
// The process-wide random generator. It starts from the same fixed state in
// every run; reseed() mixes the clock into the running state, so draws that
// follow each other within one clock tick still differ.

#include <cstdint>

namespace tess::platform {

class Clock;

class Random {
 public:
  explicit Random(const Clock& clock);

  // A number in [0, 1).
  double next();
  // Mixes the current time into the state.
  void reseed();
  // The integer part of next() * n, plus 1: a number from 1 to n.
  int oneToN(int n);

 private:
  const Clock& clock_;
  std::uint64_t state_;
};

}  // namespace tess::platform
