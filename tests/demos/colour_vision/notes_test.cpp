/*
 * Tests ReadNotes, which turns a GBK file into text whose every line ends in CR LF and flags
 * whether the file was read whole. Each test writes its bytes to one file in a fresh temporary
 * directory, then checks both the text and the `complete` flag. Two parameter tables drive the
 * shared NotesIn fixture: one for decoding and line ends, one for the size, line-length and
 * line-count bounds. A file that is missing, unreadable, failing or too big is expected to give
 * empty text with `complete` false. The last test checks that the notes shipped beside the program
 * decode back to their UTF-8 source.
 */
#include "demos/colour_vision/notes.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

namespace tess::colour_vision {
namespace {

// Lets each case state its text in UTF-8 while the file holds the GBK bytes that ReadNotes
// decodes.
QByteArray gbkBytes(const char* utf8) {
  QStringEncoder encoder("GBK");
  return encoder.encode(QString::fromUtf8(utf8));
}

struct NotesCase {
  const char* name;
  QByteArray bytes;
  QString text;
};

// Makes gtest print a case by its name rather than dumping its bytes.
void PrintTo(const NotesCase& c, std::ostream* os) { *os << c.name; }

// The first read's 64 KiB less one byte, in lines of a thousand letters.
const QString kLongLine = [] {
  // Each line is 1000 letters plus CR LF, 1002 chars, so 65 of them give 65130; the final 405
  // letters bring it to 65535. A CR LF or a two-byte GBK character that follows therefore starts
  // at byte 65535 and straddles byte 65536.
  QString lines = (QString(1000, QLatin1Char('a')) + QStringLiteral("\r\n")).repeated(65);
  return lines + QString(65535 - lines.size(), QLatin1Char('a'));
}();

// Every non-empty expected text ends in CR LF, even when the bytes do not, and a lone CR or LF
// becomes CR LF.
const NotesCase kCases[] = {
    {"empty", "", ""},
    {"one_line", "abc\r\n", "abc\r\n"},
    {"last_line_without_break", "one\r\ntwo", "one\r\ntwo\r\n"},
    {"blank_lines_kept", "\r\n\r\nx\r\n", "\r\n\r\nx\r\n"},
    {"cr_and_lf_alone_end_lines", "a\rb\nc\r", "a\r\nb\r\nc\r\n"},
    {"chinese_in_gbk", gbkBytes("色觉与色盲\r\n伴X染色体隐性遗传"),
     QString::fromUtf8("色觉与色盲\r\n伴X染色体隐性遗传\r\n")},
    {"invalid_gbk_reads_as_replacement", "\x81\x20ok\x80\xff\r\n",
     QStringLiteral("\uFFFD ok\u20AC\uF8F5\r\n")},
    {"first_byte_cut_off_by_the_line_end", "\xd1\r\n\xd5", QStringLiteral("\uFFFD\r\n\uFFFD\r\n")},
    {"cr_lf_across_two_reads", kLongLine.toLatin1() + "\r\nb", kLongLine + "\r\nb\r\n"},
    {"character_across_two_reads", kLongLine.toLatin1() + gbkBytes("色"),
     kLongLine + QString::fromUtf8("色\r\n")},
};

// Shares the temporary directory and the write helper between NotesCase and BoundCase parameters.
template <typename Case>
class NotesIn : public ::testing::TestWithParam<Case> {
 protected:
  // Every call writes the same file name, so a later write replaces the file. QFile closes it on
  // return, so the bytes are on disk before ReadNotes opens the path.
  QString write(const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("mytext.dll"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  // Made per test and removed with it, so no test sees another's file.
  QTemporaryDir dir;
};

using ReadingNotes = NotesIn<NotesCase>;

TEST_P(ReadingNotes, GivesEveryLineWithItsLineBreak) {
  const NotesReading reading = ReadNotes(write(GetParam().bytes));
  EXPECT_TRUE(reading.complete);
  EXPECT_EQ(reading.text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadingNotes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Reuses the fixture's directory and write helper in plain TEST_F tests that never call GetParam.
class UnreadableNotes : public ReadingNotes {};

TEST_F(UnreadableNotes, AMissingFileIsNotRead) {
  const NotesReading reading = ReadNotes(dir.filePath(QStringLiteral("mytext.dll")));
  EXPECT_FALSE(reading.complete);
  EXPECT_TRUE(reading.text.isEmpty());
}

TEST_F(UnreadableNotes, ADirectoryIsNotRead) {
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("mytext.dll")));
  const NotesReading reading = ReadNotes(dir.filePath(QStringLiteral("mytext.dll")));
  EXPECT_FALSE(reading.complete);
  EXPECT_TRUE(reading.text.isEmpty());
}

TEST_F(UnreadableNotes, AFileWithoutReadPermissionIsNotRead) {
  const QString path = write("secret\r\n");
  // Empty permissions clear every read bit; `access` then detects a user such as root who can
  // still read, for whom the test cannot fail the read.
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
  if (::access(path.toLocal8Bit().constData(), R_OK) == 0) {
    GTEST_SKIP() << "this user reads files without read permission (root)";
  }
  const NotesReading reading = ReadNotes(path);
  EXPECT_FALSE(reading.complete);
  EXPECT_TRUE(reading.text.isEmpty());
}

TEST_F(UnreadableNotes, AFileThatOpensButFailsToReadIsNotRead) {
  // Reading this process's memory from address 0 fails even for root.
  const NotesReading reading = ReadNotes(QStringLiteral("/proc/self/mem"));
  EXPECT_FALSE(reading.complete);
  EXPECT_TRUE(reading.text.isEmpty());
}

// Lines of real notes filling `size` bytes, the rest blanks.
QByteArray notesOfSize(qint64 size, const QByteArray& lineEnd) {
  // Repeats the line while a whole copy still fits, then pads with spaces to exactly `size` bytes.
  const QByteArray line =
      gbkBytes("红绿色盲是伴X染色体隐性遗传病，男性患者多于女性患者。") + lineEnd;
  QByteArray bytes;
  while (bytes.size() + line.size() <= size) bytes += line;
  return bytes + QByteArray(size - bytes.size(), ' ');
}

TEST_F(ReadingNotes, AFileUpToTheLimitIsReadWhole) {
  // The padding leaves the last line without a break, so the expected text gains a trailing CR LF.
  const QByteArray bytes = notesOfSize(kMaxNotesBytes, "\r\n");
  const NotesReading reading = ReadNotes(write(bytes));
  EXPECT_TRUE(reading.complete);
  EXPECT_EQ(reading.text, QString(QStringDecoder("GBK").decode(bytes + "\r\n")));
}

// The box's bounds: a file just within them is read, one past them not at all.
struct BoundCase {
  const char* name;
  QByteArray bytes;
  bool read;
};

void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

// A case marked `read` must come back whole; any other must give nothing at all, not a truncated
// prefix.
const BoundCase kBoundCases[] = {
    {"longest_line", QByteArray(kMaxNotesLineLength, 'a') + "\r\nb", true},
    {"longest_line_of_chinese", gbkBytes("色").repeated(kMaxNotesLineLength), true},
    {"line_too_long", "a\r\n" + QByteArray(kMaxNotesLineLength + 1, 'a') + "\r\nb", false},
    {"last_line_too_long", QByteArray(kMaxNotesLineLength + 1, 'a'), false},
    {"one_line_of_a_megabyte", QByteArray(kMaxNotesBytes, 'a'), false},
    {"most_lines", QByteArray("x\n").repeated(kMaxNotesLines), true},
    {"a_line_too_many", QByteArray("x\n").repeated(kMaxNotesLines) + "x", false},
    {"a_megabyte_of_line_feeds", QByteArray(kMaxNotesBytes, '\n'), false},
    // The box holds a line break after the last line too.
    {"most_characters", (QByteArray(kMaxNotesLineLength - 1, 'a') + "\n").repeated(256), true},
    {"a_character_too_many",
     (QByteArray(kMaxNotesLineLength - 1, 'a') + "\n").repeated(255) +
         QByteArray(kMaxNotesLineLength, 'a'),
     false},
};

using NotesBounds = NotesIn<BoundCase>;

TEST_P(NotesBounds, AFilePastThemIsRefusedWhole) {
  const BoundCase& c = GetParam();
  const NotesReading reading = ReadNotes(write(c.bytes));
  EXPECT_EQ(reading.complete, c.read);
  if (c.read) {
    QByteArray ended = c.bytes;
    // Builds the expected text: add a final break if missing, fold CR LF to LF, then expand every
    // LF to CR LF, so "x\n" becomes "x\r\n".
    if (!ended.endsWith('\n')) ended += "\r\n";
    ended.replace("\r\n", "\n").replace("\n", "\r\n");
    EXPECT_TRUE(reading.text == QString(QStringDecoder("GBK").decode(ended)));
  } else {
    EXPECT_TRUE(reading.text.isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Files, NotesBounds, ::testing::ValuesIn(kBoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnreadableNotes, AFileOverTheLimitIsNotReadAtAll) {
  // One byte past the limit, and 200 MiB.
  for (const qint64 size : {kMaxNotesBytes + 1, qint64(200) << 20}) {
    SCOPED_TRACE(size);
    const QString path = write(notesOfSize(kMaxNotesBytes, "\r\n"));
    QFile file(path);
    ASSERT_TRUE(file.resize(size));  // sparse: no need to write it all
    const NotesReading reading = ReadNotes(path);
    EXPECT_FALSE(reading.complete);
    EXPECT_TRUE(reading.text.isEmpty());
  }
}

// The notes beside the program are the UTF-8 source, written as GBK with CR LF.
TEST(NotesFile, IsTheSourceInGbkWithCrLf) {
  // The built notes sit in the test binary's directory under kNotesFileName.
  QFile built(QCoreApplication::applicationDirPath() + QLatin1Char('/') + kNotesFileName);
  ASSERT_TRUE(built.open(QIODevice::ReadOnly));
  const QByteArray bytes = built.readAll();
  QFile source(QStringLiteral(TESS_NOTES_SOURCE));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  QString expected = QString::fromUtf8(source.readAll());
  // The source uses bare LF; the shipped file is expected to use CR LF throughout.
  expected.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));

  QStringDecoder decoder("GBK");
  EXPECT_EQ(decoder.decode(bytes), expected);
  // The decoder reports any byte sequence that is not valid GBK.
  EXPECT_FALSE(decoder.hasError());
  // Equal counts mean every LF is preceded by a CR.
  EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  // Reading the shipped file through ReadNotes must give the source text back unchanged.
  EXPECT_EQ(ReadNotes(built.fileName()).text, expected);
}

}  // namespace
}  // namespace tess::colour_vision
