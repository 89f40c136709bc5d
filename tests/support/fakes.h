/*
 * Test doubles for the platform services: each one records the calls it gets into public fields,
 * or returns a field the test sets. FakeTimers runs the timers it creates on a simulated
 * millisecond clock that only moves when a test calls advance(). FakeServices owns one of each
 * double and binds them, or the non-null overrides a test passes instead, into a single
 * platform::Services value that code under test receives. Tests then read the recorders through
 * that same FakeServices object.
 */
#pragma once
// Recorders that stand in for the platform services in tests.

#include <QDateTime>
#include <QImage>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "platform/random.h"
#include "platform/services.h"
#include "platform/timer.h"

namespace tess::testing {

struct ShownMessage {
  QString text;
  platform::MessageIcon icon;
  QString title;  // as the box shows it
  // The defaulted equality lets a test compare whole recorded messages, title included, in one
  // EXPECT_EQ.
  bool operator==(const ShownMessage&) const = default;
};

class RecordingMessageBoxes final : public platform::MessageBoxes {
 public:
  void show(const QString& text, platform::MessageIcon icon, const QString& title) override {
    // An empty title is stored as platform::kDefaultMessageTitle, so tests compare the title the
    // box would show rather than the one the caller passed.
    shown.push_back({text, icon, title.isEmpty() ? platform::kDefaultMessageTitle : title});
  }
  std::vector<ShownMessage> shown;
};

class FixedClock final : public platform::Clock {
 public:
  QDateTime now() const override { return time; }
  QDateTime time{QDate(2026, 5, 4), QTime(9, 8, 7)};
};

class RecordingWave final : public platform::WavePlayer {
 public:
  void play(const QString& path) override { played << path; }
  QStringList played;
};

class RecordingMidi final : public platform::MidiSequencer {
 public:
  int sendString(const QString& command) override {
    commands << command;
    // Only commands that start with "open" return openResult; every other command returns 0, so a
    // test can make the opening step alone fail.
    return command.startsWith(QStringLiteral("open")) ? openResult : 0;
  }
  QStringList commands;
  int openResult = 0;
};

class MemoryClipboard final : public platform::Clipboard {
 public:
  void clear() override {
    image_ = QImage();
    // Counts every call, whether or not an image was set before it.
    ++clears;
  }
  void setImage(const QImage& image) override { image_ = image; }
  QImage image() const override { return image_; }
  int clears = 0;

 private:
  QImage image_;
};

// Timers on a simulated clock: advance() runs every tick that falls due, in
// order of time, as the event loop would.
class FakeTimers final : public platform::TimerFactory {
 public:
  class FakeTimer final : public platform::Timer {
   public:
    // Each timer registers itself with its factory and unregisters in its destructor, so the
    // factory must outlive every timer it creates.
    explicit FakeTimer(FakeTimers& owner) : owner_(owner) { owner_.timers_.push_back(this); }
    ~FakeTimer() override { std::erase(owner_.timers_, this); }
    void setInterval(int milliseconds) override {
      interval_ = milliseconds;
      // A running timer restarts its period from the current simulated time; a disabled one only
      // keeps the interval until it is enabled.
      if (enabled_) due_ = owner_.now_ + interval_;
    }
    int interval() const override { return interval_; }
    void setEnabled(bool enabled) override {
      enabled_ = enabled;
      // Enabling and disabling both reset the due time to now plus the interval, so re-enabling
      // restarts the period.
      due_ = owner_.now_ + interval_;
    }
    bool enabled() const override { return enabled_; }

   private:
    friend class FakeTimers;
    // An interval of zero or less never ticks, so advance() cannot loop at one instant forever.
    bool running() const { return enabled_ && interval_ > 0; }
    FakeTimers& owner_;
    int interval_ = 0;
    bool enabled_ = false;
    long long due_ = 0;
  };

  std::unique_ptr<platform::Timer> create() override { return std::make_unique<FakeTimer>(*this); }

  // Moves the clock on by `milliseconds`, ticking each timer as it falls due.
  void advance(long long milliseconds) {
    // Picks the earliest due running timer at or before `end`; on a tie the first registered wins.
    // For example, timers of 100 and 250 ms with advance(500) tick at 100, 200, 250, 300, 400,
    // then 500 for the first timer and 500 for the second.
    const long long end = now_ + milliseconds;
    for (;;) {
      FakeTimer* next = nullptr;
      for (FakeTimer* t : timers_) {
        if (t->running() && t->due_ <= end && (!next || t->due_ < next->due_)) next = t;
      }
      if (!next) break;
      // The clock is set to the tick's time before the callback, so a callback that reads now() or
      // re-arms a timer works from that instant.
      now_ = next->due_;
      // The next due time is set before onTick, so a callback that changes the interval or enables
      // the timer overrides it. The list is rescanned each round, so timers a callback makes or
      // destroys count from then on.
      next->due_ += next->interval_;
      if (next->onTick) next->onTick();
    }
    // The clock always ends at `end`, even when the last tick came earlier.
    now_ = end;
  }
  long long now() const { return now_; }
  // Counts enabled timers, including those whose zero interval keeps them from ticking.
  int enabledCount() const {
    return int(
        std::count_if(timers_.begin(), timers_.end(), [](FakeTimer* t) { return t->enabled(); }));
  }

 private:
  std::vector<FakeTimer*> timers_;
  long long now_ = 0;
};

class FixedPrinters final : public platform::Printers {
 public:
  int count() const override { return installed; }
  int installed = 0;
};

// What a test puts in place of the recorders of FakeServices; those it
// leaves null stay.
struct ServiceOverrides {
  platform::MessageBoxes* messages = nullptr;
  platform::WavePlayer* wave = nullptr;
  platform::MidiSequencer* midi = nullptr;
  platform::Clock* clock = nullptr;
  QString programFolder = QStringLiteral("/opt/lab");
};

// A full set of recorders, wired into one Services value with the overrides.
struct FakeServices {
  // Each non-null override replaces the matching recorder, which is then unused. `random` is
  // always built on the member clock, not on an overriding one.
  explicit FakeServices(const ServiceOverrides& use = {})
      : services(use.messages ? *use.messages : messages, use.wave ? *use.wave : wave,
                 use.midi ? *use.midi : midi, use.clock ? *use.clock : clock, random, clipboard,
                 timers, printers, use.programFolder) {}

  RecordingMessageBoxes messages;
  RecordingWave wave;
  RecordingMidi midi;
  FixedClock clock;
  platform::Random random{clock};
  MemoryClipboard clipboard;
  FakeTimers timers;
  FixedPrinters printers;
  // Declared last because its initializer binds the members above, and members are initialized in
  // declaration order.
  platform::Services services;
};

}  // namespace tess::testing
