#pragma once
// The notes file "mytext.dll" beside the program: plain text in the Chinese
// ANSI code page (GBK), read line by line.

#include <QString>

namespace tess::colour_vision {

inline const QString kNotesFileName = QStringLiteral("mytext.dll");

// The largest notes file read, far above any real notes (a few kilobytes):
// a larger one is not read at all, as one that cannot be read.
constexpr qint64 kMaxNotesBytes = 1 << 20;

// What the notes box holds at most, far above the real notes (54 lines, none
// of 500 characters): the box's layout grows faster than its longest line
// and its memory with its lines. A file past them is refused whole.
constexpr qsizetype kMaxNotesLength = kMaxNotesBytes;  // characters, a line break as one
constexpr qsizetype kMaxNotesLineLength = 4096;        // characters, the line break left out
constexpr qsizetype kMaxNotesLines = 1 << 15;

struct NotesReading {
  // Every line read, each followed by a CR LF, the last one too. A line ends
  // at CR LF, CR or LF; bytes that are no GBK character read as U+FFFD.
  QString text;
  // False when the file is no regular file, is larger than kMaxNotesBytes,
  // could not be opened or not be read to its end; the text then holds the
  // lines read before. False too, and no text, for a file of a line longer
  // than kMaxNotesLineLength, of more than kMaxNotesLines lines or of more
  // than kMaxNotesLength characters with a line break after every line.
  bool complete = false;
};

NotesReading ReadNotes(const QString& path);

}  // namespace tess::colour_vision
