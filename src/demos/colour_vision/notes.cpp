#include "demos/colour_vision/notes.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace tess::colour_vision {
namespace {

constexpr qint64 kChunk = 64 * 1024;
const QByteArray kBreak = QByteArrayLiteral("\r\n");

}  // namespace

NotesReading ReadNotes(const QString& path) {
  NotesReading reading;
  QStringDecoder gbk("GBK");
  QFile file(path);
  // Only a regular file: a FIFO would wait for a writer, a device might never end.
  if (!gbk.isValid() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) ||
      file.size() > kMaxNotesBytes) {
    return reading;
  }

  // GBK's second bytes are never CR or LF, so lines split before decoding.
  // Each line is decoded with its CR LF behind it: a first byte that the line
  // end cuts off reads as U+FFFD and the decoder starts the next line afresh.
  qsizetype lines = 0;
  qsizetype characters = 0;  // as the box counts them, a line break as one
  const auto addLine = [&](QByteArrayView line) {
    const QString decoded = gbk.decode(line);
    characters += decoded.size() + 1;
    if (decoded.size() > kMaxNotesLineLength || ++lines > kMaxNotesLines ||
        characters > kMaxNotesLength) {
      return false;
    }
    reading.text += decoded;
    reading.text += gbk.decode(kBreak);
    return true;
  };
  const auto refused = [&] {
    reading.text.clear();
    return reading;
  };
  QByteArray pending;
  qsizetype scanned = 0;  // the bytes of `pending` known to hold no line end
  qint64 total = 0;
  for (;;) {
    const QByteArray chunk = file.read(kChunk);
    if (file.error() != QFileDevice::NoError) return reading;
    // A file that grows while it is read stops at the limit as well.
    total += chunk.size();
    if (total > kMaxNotesBytes) return reading;
    const bool atEnd = chunk.isEmpty();
    pending += chunk;
    qsizetype start = 0;
    qsizetype i = scanned;
    for (; i < pending.size(); ++i) {
      const char c = pending[i];
      if (c != '\r' && c != '\n') continue;
      // A CR at the end of what is read so far may still meet its LF.
      if (c == '\r' && i + 1 == pending.size() && !atEnd) break;
      if (!addLine(QByteArrayView(pending).sliced(start, i - start))) return refused();
      if (c == '\r' && i + 1 < pending.size() && pending[i + 1] == '\n') ++i;
      start = i + 1;
    }
    pending.remove(0, start);
    scanned = i - start;
    if (atEnd) break;
  }
  if (!pending.isEmpty() && !addLine(pending)) return refused();
  reading.complete = true;
  return reading;
}

}  // namespace tess::colour_vision
