#pragma once
// The platform services every form reaches through one Services value.
// platform/desktop/system_services.h owns the real ones; tests wire recorders.

#include <QDateTime>
#include <QImage>
#include <QString>
#include <utility>

namespace tess::platform {

class Random;
class TimerFactory;

enum class MessageIcon { None, Critical, Information, Exclamation };

// The program's own name, the title of every message box that names none.
inline const QString kDefaultMessageTitle = QStringLiteral("Vellorin");

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Modal, one OK button; returns when the student has closed it.
  // An empty title stands for the default title.
  virtual void show(const QString& text, MessageIcon icon = MessageIcon::None,
                    const QString& title = QString()) = 0;
};

// Plays one WAV file asynchronously; a new sound cuts off the old one.
// A missing or unreadable file plays nothing and says nothing.
class WavePlayer {
 public:
  virtual ~WavePlayer() = default;
  virtual void play(const QString& path) = 0;
};

// The multimedia command interface of the MIDI sequencer: command strings
// such as "open sequencer!<file> alias midi", "play midi", "stop midi",
// "close midi". Returns 0 on success, an error number otherwise.
class MidiSequencer {
 public:
  virtual ~MidiSequencer() = default;
  virtual int sendString(const QString& command) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // The local date and time, for the dates and times that the program writes.
  virtual QDateTime now() const = 0;
  // Milliseconds since the epoch, for the generator's reseed before every
  // segregation draw: a clock that has a cheaper way than the conversion to
  // local time in now() gives it here.
  virtual qint64 msecsSinceEpoch() const { return now().toMSecsSinceEpoch(); }
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void clear() = 0;
  virtual void setImage(const QImage& image) = 0;
  virtual QImage image() const = 0;
};

// The printers installed on the system, as the print system lists them.
class Printers {
 public:
  virtual ~Printers() = default;
  virtual int count() const = 0;
};

// Finds, restores and raises a top-level window by its exact title, in this
// copy of the program or in the one that was running before it.
class WindowFinder {
 public:
  virtual ~WindowFinder() = default;
  // Whether another instance was already running when this one started.
  virtual bool previousInstance() const = 0;
  // A handle of a shown top-level window titled exactly `title`, 0 when none.
  virtual quintptr findWindow(const QString& title) = 0;
  // Restores the window and brings it to the front; a 0 handle does nothing.
  virtual void restoreAndRaise(quintptr handle) = 0;
};

// Made with every service or not at all, and fixed when made: none of them is
// ever null, and none is swapped for another behind the forms' backs.
struct Services {
  Services(MessageBoxes& messageBoxes, WavePlayer& wavePlayer, MidiSequencer& sequencer,
           Clock& localClock, Random& generator, Clipboard& systemClipboard,
           TimerFactory& timerFactory, Printers& installedPrinters, QString folder)
      : messages(&messageBoxes),
        wave(&wavePlayer),
        midi(&sequencer),
        clock(&localClock),
        random(&generator),
        clipboard(&systemClipboard),
        timers(&timerFactory),
        printers(&installedPrinters),
        programFolder(std::move(folder)) {}

  MessageBoxes* const messages;
  WavePlayer* const wave;
  MidiSequencer* const midi;
  Clock* const clock;
  Random* const random;
  Clipboard* const clipboard;
  TimerFactory* const timers;
  Printers* const printers;
  // The folder of the executable, without a trailing separator.
  const QString programFolder;
};

}  // namespace tess::platform
