#include "platform/desktop/midi_sequencer.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <utility>

namespace tess::platform {
namespace {

// A tune is a few kilobytes; anything this big is no tune of ours.
constexpr qint64 kMaxTuneSize = 4 * 1024 * 1024;

qint64 bigEndian(const QByteArray& bytes, qint64 at, int count) {
  qint64 value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

bool isStandardMidiFile(const QByteArray& bytes) {
  const qint64 size = bytes.size();
  if (size < 14 || !bytes.startsWith("MThd")) return false;
  const qint64 headerSize = bigEndian(bytes, 4, 4);
  if (headerSize < 6 || headerSize > size - 8) return false;
  const qint64 format = bigEndian(bytes, 8, 2);
  const qint64 tracks = bigEndian(bytes, 10, 2);
  const qint64 division = bigEndian(bytes, 12, 2);
  // The synthesiser plays formats 0 and 1 with ticks per quarter note only.
  if (format > 1 || tracks == 0 || (format == 0 && tracks != 1)) return false;
  if (division == 0 || (division & 0x8000) != 0) return false;
  qint64 at = 8 + headerSize;
  for (qint64 found = 0; found < tracks;) {
    if (size - at < 8) return false;
    const qint64 chunkSize = bigEndian(bytes, at + 4, 4);
    if (chunkSize > size - at - 8) return false;
    if (bytes.mid(at, 4) == "MTrk") ++found;
    at += 8 + chunkSize;
  }
  return true;
}

FluidSequencer::FluidSequencer(QString soundFont, QStringList audioDrivers, QString soundModule)
    : soundFont_(std::move(soundFont)),
      audioDrivers_(std::move(audioDrivers)),
      soundModule_(std::move(soundModule)) {}

FluidSequencer::~FluidSequencer() = default;

int FluidSequencer::sendString(const QString& command) {
  static const QRegularExpression blank(QStringLiteral("\\s+"));
  const QString text = command.trimmed();
  const QString verb = text.section(blank, 0, 0).toLower();
  const QString arguments = text.mid(verb.size()).trimmed();
  if (verb == QLatin1String("open")) return open(arguments);
  if (verb != QLatin1String("play") && verb != QLatin1String("stop") &&
      verb != QLatin1String("close")) {
    return kMciUnrecognizedCommand;
  }
  if (arguments.contains(blank)) return kMciUnrecognizedKeyword;
  if (alias_.isEmpty() || arguments.compare(alias_, Qt::CaseInsensitive) != 0) {
    return kMciInvalidDeviceName;
  }
  if (verb == QLatin1String("play")) {
    // Once started, the tune plays to its end; another play does not restart it.
    if (!started_) {
      if (!synth_) {
        // Without the module the music is silent, as without a sound card.
        if (const SoundModule* module = loadSoundModule(soundModule_))
          synth_.reset(module->makeMidiSynth(soundFont_, audioDrivers_));
      }
      if (synth_) synth_->play(tune_);
      started_ = true;
    }
    return kMciOk;
  }
  if (started_ && synth_) synth_->stop();
  started_ = false;
  if (verb == QLatin1String("close")) {
    alias_.clear();
    tune_.clear();
  }
  return kMciOk;
}

int FluidSequencer::open(const QString& arguments) {
  static const QString kType = QStringLiteral("sequencer!");
  static const QString kAlias = QStringLiteral(" alias ");
  // The alias is the last word; the file is everything between it and the
  // device type, so that blanks in the file's path need no quotes.
  const auto at = arguments.lastIndexOf(kAlias, -1, Qt::CaseInsensitive);
  if (at < 0) return kMciUnrecognizedKeyword;
  const QString alias = arguments.mid(at + kAlias.size()).trimmed();
  if (alias.isEmpty() || alias.contains(QRegularExpression(QStringLiteral("\\s")))) {
    return kMciUnrecognizedKeyword;
  }
  const QString device = arguments.left(at).trimmed();
  if (!device.startsWith(kType, Qt::CaseInsensitive)) return kMciInvalidDeviceName;
  QString path = device.mid(kType.size());
  if (path.size() >= 2 && path.startsWith(u'"') && path.endsWith(u'"')) {
    path = path.mid(1, path.size() - 2);
  }
  // One device at a time, as the music needs.
  if (!alias_.isEmpty()) return kMciDuplicateAlias;

  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists()) return kMciFileNotFound;
  QFile file(path);
  if (!info.isFile() || info.size() > kMaxTuneSize || !file.open(QIODevice::ReadOnly)) {
    return kMciInvalidFile;
  }
  const QByteArray tune = file.read(kMaxTuneSize);
  if (!isStandardMidiFile(tune)) return kMciInvalidFile;
  alias_ = alias;
  tune_ = tune;
  started_ = false;
  return kMciOk;
}

}  // namespace tess::platform
