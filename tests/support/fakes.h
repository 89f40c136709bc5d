#pragma once
// Recorders that stand in for the platform services in tests.

#include <QDateTime>
#include <QImage>
#include <QStringList>
#include <vector>

#include "platform/random.h"
#include "platform/services.h"

namespace tess::testing {

struct ShownMessage {
  QString text;
  platform::MessageIcon icon;
  QString title;  // as the box shows it
  bool operator==(const ShownMessage&) const = default;
};

class RecordingMessageBoxes final : public platform::MessageBoxes {
 public:
  void show(const QString& text, platform::MessageIcon icon, const QString& title) override {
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
    return command.startsWith(QStringLiteral("open")) ? openResult : 0;
  }
  QStringList commands;
  int openResult = 0;
};

class MemoryClipboard final : public platform::Clipboard {
 public:
  void clear() override {
    image_ = QImage();
    ++clears;
  }
  void setImage(const QImage& image) override { image_ = image; }
  QImage image() const override { return image_; }
  int clears = 0;

 private:
  QImage image_;
};

// A full set of recorders, wired into one Services value.
struct FakeServices {
  FakeServices() {
    services.messages = &messages;
    services.wave = &wave;
    services.midi = &midi;
    services.clock = &clock;
    services.random = &random;
    services.clipboard = &clipboard;
    services.programFolder = QStringLiteral("/opt/lab");
  }
  RecordingMessageBoxes messages;
  RecordingWave wave;
  RecordingMidi midi;
  FixedClock clock;
  platform::Random random{clock};
  MemoryClipboard clipboard;
  platform::Services services;
};

}  // namespace tess::testing
