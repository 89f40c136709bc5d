/*
 * Checks the Timer interface in two implementations: Qt timers, which need a QCoreApplication and
 * run through an event loop, and FakeTimers from fakes.h, which tick only when advance() moves
 * their virtual clock. Each timer comes from its factory's create(), gets an interval and an
 * onTick, and ticks only while it is enabled. The fake tests log "name@time" at each tick, so the
 * order and times of ticks can be compared exactly.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "fakes.h"
#include "platform/timer.h"

namespace tess::platform {
namespace {

// Qt's timers tick in an event loop, and so need the application object the
// rest of these tests do without.
class QtTimer : public ::testing::Test {
  // QCoreApplication keeps argc and argv by reference, so both are members declared before app_
  // and so outlive it; members are built in declaration order.
  int argc_ = 1;
  char name_[16] = "platform_tests";
  char* argv_[1] = {name_};
  QCoreApplication app_{argc_, argv_};
};

TEST_F(QtTimer, TicksWhileEnabledAndStopsWhenDisabled) {
  QtTimerFactory factory;
  std::unique_ptr<Timer> timer = factory.create();
  EXPECT_FALSE(timer->enabled());
  int ticks = 0;
  timer->onTick = [&] {
    // The timer disables itself from inside its own tick.
    if (++ticks == 2) timer->setEnabled(false);
  };
  timer->setInterval(5);
  timer->setEnabled(true);
  // Waits up to 5000 ms while running the event loop, which is what lets the Qt timer tick.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks == 2; }, 5000));
  EXPECT_FALSE(timer->enabled());
  // 30 ms is six intervals of 5 ms, time for a timer that was still running to tick again.
  QTest::qWait(30);
  EXPECT_EQ(ticks, 2) << "a disabled timer does not tick";
}

TEST_F(QtTimer, NeverTicksWithoutAnInterval) {
  QtTimerFactory factory;
  std::unique_ptr<Timer> timer = factory.create();
  int ticks = 0;
  timer->onTick = [&] { ++ticks; };
  // Enabled without setInterval ever being called.
  timer->setEnabled(true);
  QTest::qWait(20);
  EXPECT_EQ(ticks, 0);
}

struct FakeTimersTest : ::testing::Test {
  testing::FakeTimers timers;
  std::vector<std::string> log;
  std::unique_ptr<Timer> make(const char* name, int interval) {
    std::unique_ptr<Timer> t = timers.create();
    t->setInterval(interval);
    // Capturing name is sound because only string literals are passed in.
    t->onTick = [this, name] {
      log.push_back(name + std::string("@") + std::to_string(timers.now()));
    };
    return t;
  }
};

TEST_F(FakeTimersTest, TicksFallDueInOrderOfTime) {
  auto a = make("a", 300);
  auto b = make("b", 200);
  a->setEnabled(true);
  b->setEnabled(true);
  timers.advance(650);
  // b ticks at 200, 400 and 600, and a at 300 and 600. At 600, where both are due, a is logged
  // first.
  EXPECT_EQ(log, (std::vector<std::string>{"b@200", "a@300", "b@400", "a@600", "b@600"}));
  EXPECT_EQ(timers.now(), 650);
}

TEST_F(FakeTimersTest, EnablingStartsTheCountAnew) {
  auto a = make("a", 300);
  a->setEnabled(true);
  timers.advance(200);
  // Enabling again at 200 restarts the count, so the first tick comes at 500 rather than at 300.
  a->setEnabled(true);
  timers.advance(299);
  EXPECT_TRUE(log.empty());
  timers.advance(1);
  EXPECT_EQ(log, std::vector<std::string>{"a@500"});
}

TEST_F(FakeTimersTest, ATickMayDisableOrDestroyTimers) {
  auto a = make("a", 100);
  auto b = make("b", 100);
  a->onTick = [&] {
    log.push_back("a");
    // b is destroyed inside a's tick at 100, before its own tick at the same time, so the log
    // holds only "a".
    b.reset();
    a->setEnabled(false);
  };
  a->setEnabled(true);
  b->setEnabled(true);
  timers.advance(1000);
  EXPECT_EQ(log, std::vector<std::string>{"a"});
  EXPECT_EQ(timers.enabledCount(), 0);
}

}  // namespace
}  // namespace tess::platform
