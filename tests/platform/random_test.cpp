/*
 * Checks that Random seeded from a Clock is deterministic, that oneToN covers 1 to N and nothing
 * else, and that reseed mixes in the clock's millisecond count. Reseeds within one tick must still
 * differ, and reseed must never read the local date and time. SystemClock's millisecond count is
 * checked against its own now().
 */
#include <gtest/gtest.h>

#include <set>

#include "fakes.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace tess::platform {
namespace {

using testing::FixedClock;

TEST(Random, StartsFromTheSameStateInEveryRun) {
  FixedClock clock;
  Random a(clock), b(clock);
  // Two generators on the same clock with no reseed give the same twenty values.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a.next(), b.next());
}

TEST(Random, OneToNStaysWithinOneToN) {
  FixedClock clock;
  Random random(clock);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int n = random.oneToN(7);
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 7);
    seen.insert(n);
  }
  // 2000 draws from seven values leave practically no chance that a value in range goes unseen.
  EXPECT_EQ(seen.size(), 7u);
}

TEST(Random, ReseedsWithinOneClockTickDoNotRepeatEachOther) {
  FixedClock clock;  // the clock stands still: every reseed sees the same tick
  Random random(clock);
  std::set<double> draws;
  for (int i = 0; i < 200; ++i) {
    random.reseed();
    draws.insert(random.next());
  }
  // All 200 draws differ, though every reseed saw the same millisecond.
  EXPECT_EQ(draws.size(), 200u);
}

TEST(Random, ReseedBringsTheClockIn) {
  FixedClock early, late;
  // One millisecond apart is enough for the first draws after a reseed to differ.
  late.time = early.time.addMSecs(1);
  Random a(early), b(late);
  a.reseed();
  b.reseed();
  EXPECT_NE(a.next(), b.next());
}

// A segregation batch reseeds before every draw: the reseed takes the
// clock's plain count of milliseconds, never the local date and time.
TEST(Random, ReseedReadsTheClockWithoutTheLocalTime) {
  class CountingClock final : public Clock {
   public:
    QDateTime now() const override {
      ++localReads;
      // A null date and time; the test only counts how often it is asked for.
      return {};
    }
    qint64 msecsSinceEpoch() const override { return 1'700'000'000'000; }
    mutable int localReads = 0;
  } clock;
  Random random(clock);
  for (int i = 0; i < 10; ++i) random.reseed();
  EXPECT_EQ(clock.localReads, 0);
}

TEST(SystemClock, MillisecondsAgreeWithTheDateAndTime) {
  SystemClock clock;
  // The millisecond reading is taken between two readings of now(), so it must fall between them.
  const qint64 before = clock.now().toMSecsSinceEpoch();
  const qint64 ms = clock.msecsSinceEpoch();
  const qint64 after = clock.now().toMSecsSinceEpoch();
  EXPECT_GE(ms, before);
  EXPECT_LE(ms, after);
}

}  // namespace
}  // namespace tess::platform
