/*
 * Hands the docx reader broken, oversized and hostile packages and checks that each is refused
 * with its own ReadError. Each case is tried both through readDocx and through the fake Word
 * session, which must read a refused file once and not again until it is replaced. A second suite
 * opens banks whose first question is extreme, then copies it inside a death-test child held to an
 * address-space limit and checks the clipboard picture. Further tests tighten PackageLimits to
 * probe the story, attribute, markup and size caps at their exact edges, and flood a bank with
 * bookmarks to check the name index.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <functional>

#include "docx/docx.h"
#include "docx/render.h"
#include "fixtures.h"
#include "office/word_session.h"
#include "office_fakes.h"
#include "open_counter.h"

namespace tess::office {
namespace {

using testing::packageWithBody;
using testing::zipOf;

// The prefix w: is declared here, so the "undeclared prefix" case can rely on x: being unbound.
const QByteArray kBodyOpen =
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
const QByteArray kBodyClose = "</w:body></w:document>";

// Writes the bank fixture anew on each call; most bad cases start from these bytes and spoil one
// thing.
QByteArray goodDocx() { return *writeDocx(testing::bankDocument()); }

// A package with one 32-bit field of the main part's entry changed, in its
// local header and in the central directory alike.
QByteArray withMainPartField(QByteArray b, int localOffset, int centralOffset,
                             const std::function<quint32(quint32)>& change) {
  // Scans every match of a record signature and skips any whose file name at nameOffset is not the
  // main part. It then rewrites the little-endian 32-bit field at fieldOffset. Names sit 30 bytes
  // into a ZIP local header and 46 into a central directory record.
  const QByteArray name = "word/document.xml";
  const auto patch = [&](const char* signature, int nameOffset, int fieldOffset) {
    // The search resumes 4 bytes on, so a signature that happens to occur inside compressed data
    // is tried too, but it is passed over unless the name follows.
    for (qsizetype at = b.indexOf(signature); at >= 0; at = b.indexOf(signature, at + 4)) {
      if (b.mid(at + nameOffset, name.size()) != name) continue;
      // Points into b itself, so the write below changes the bytes that are returned.
      auto* field = reinterpret_cast<uchar*>(b.data() + at + fieldOffset);
      qToLittleEndian(change(qFromLittleEndian<quint32>(field)), field);
    }
  };
  patch("PK\x03\x04", 30, localOffset);
  patch("PK\x01\x02", 46, centralOffset);
  return b;
}
QByteArray withWrongChecksum(QByteArray b) {
  // CRC-32 sits at offset 14 in the local header and 16 in the central record. Flipping its lowest
  // bit in both places leaves no copy that matches the data.
  return withMainPartField(std::move(b), 14, 16, [](quint32 crc) { return crc ^ 1; });
}
QByteArray withWrongSize(QByteArray b) {
  // The uncompressed size sits at offset 22 and 24. Halving it (for example 2,000 to 1,000) makes
  // the inflated part longer than its entry claims.
  return withMainPartField(std::move(b), 22, 24, [](quint32 size) { return size / 2; });
}
// A main part large enough to be deflated.
QByteArray deflatedDocx() {
  QByteArray body = kBodyOpen;
  for (int i = 0; i < 400; ++i) body += "<w:p><w:r><w:t>压缩的正文</w:t></w:r></w:p>";
  return packageWithBody(body + kBodyClose);
}

// what names the gtest case, why is the expected error, and bytes builds the input inside each
// test.
struct BadInput {
  const char* what;
  docx::ReadError why;
  std::function<QByteArray()> bytes;
};
void PrintTo(const BadInput& c, std::ostream* os) { *os << c.what; }

const BadInput kBadInputs[] = {
    {"empty file", docx::ReadError::NotAZip, [] { return QByteArray(); }},
    {"not a zip", docx::ReadError::NotAZip, [] { return QByteArray("<w:document/>"); }},
    {"truncated zip", docx::ReadError::NotAZip,
     [] { return goodDocx().left(goodDocx().size() / 2); }},
    {"zip cut before its directory", docx::ReadError::NotAZip,
     [] { return goodDocx().chopped(30); }},
    {"damaged compressed data", docx::ReadError::CorruptPart,
     [] {
       // The first match of the name is in the local header. The 40 bytes XOR-ed with 0x5A start
       // 23 past the end of that 17-byte name, so the directory stays intact and the error is
       // CorruptPart rather than NotAZip.
       QByteArray b = goodDocx();
       const auto at = b.indexOf("word/document.xml") + 40;
       for (int i = 0; i < 40; ++i) b[at + i] = static_cast<char>(b[at + i] ^ 0x5A);
       return b;
     }},
    {"a wrong checksum", docx::ReadError::CorruptPart,
     [] { return withWrongChecksum(goodDocx()); }},
    {"a wrong checksum of deflated data", docx::ReadError::CorruptPart,
     [] { return withWrongChecksum(deflatedDocx()); }},
    {"a part larger than its entry says", docx::ReadError::CorruptPart,
     [] { return withWrongSize(goodDocx()); }},
    {"a deflated part larger than its entry says", docx::ReadError::CorruptPart,
     [] { return withWrongSize(deflatedDocx()); }},
    {"malformed XML", docx::ReadError::MalformedXml,
     [] { return packageWithBody(kBodyOpen + "<w:p><w:r><w:t>断</w:r></w:p>" + kBodyClose); }},
    {"unclosed XML", docx::ReadError::MalformedXml,
     [] { return packageWithBody(kBodyOpen + "<w:p><w:r><w:t>断"); }},
    {"undeclared prefix", docx::ReadError::MalformedXml,
     [] { return packageWithBody(kBodyOpen + "<x:p/>" + kBodyClose); }},
    {"undeclared entity", docx::ReadError::MalformedXml,
     [] {
       // nbsp is none of XML's five predefined entities, and no DTD declares it.
       return packageWithBody(kBodyOpen + "<w:p><w:r><w:t>&nbsp;</w:t></w:r></w:p>" + kBodyClose);
     }},
    {"reference to a character XML cannot hold", docx::ReadError::MalformedXml,
     [] {
       // U+0000 is outside XML 1.0's character range, even when written as a reference.
       return packageWithBody(kBodyOpen + "<w:p><w:r><w:t>&#0;</w:t></w:r></w:p>" + kBodyClose);
     }},
    {"a character XML cannot hold in an attribute", docx::ReadError::MalformedXml,
     [] {
       // 0x18 is a control character that XML 1.0 does not allow anywhere, attribute values
       // included.
       return packageWithBody(
           kBodyOpen + "<w:p><w:bookmarkStart w:id=\"1\" w:name=\"\x18\"/></w:p>" + kBodyClose);
     }},
    {"an attribute twice", docx::ReadError::MalformedXml,
     [] { return packageWithBody(kBodyOpen + "<w:p w:a=\"1\" w:a=\"2\"/>" + kBodyClose); }},
    {"an end tag of another element", docx::ReadError::MalformedXml,
     [] { return packageWithBody(kBodyOpen + "<w:p></w:r>" + kBodyClose); }},
    {"text after the root", docx::ReadError::MalformedXml,
     [] { return packageWithBody(kBodyOpen + kBodyClose + "x"); }},
    {"a second root", docx::ReadError::MalformedXml,
     [] { return packageWithBody(kBodyOpen + kBodyClose + "<w:document/>"); }},
    {"entity declarations", docx::ReadError::Dtd,
     [] {
       // Each level expands eightfold. The reader must refuse the DTD itself with Dtd, not expand
       // it and fail later.
       return packageWithBody(
           "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
           "\"&a;&a;&a;&a;&a;&a;&a;&a;\">]>" +
           kBodyOpen + "<w:p><w:r><w:t>&b;&b;&b;</w:t></w:r></w:p>" + kBodyClose);
     }},
    {"another root element", docx::ReadError::NotADocument,
     [] { return packageWithBody("<html><body>x</body></html>"); }},
    {"missing main part", docx::ReadError::MissingPart,
     [] {
       // The relationship names word/document.xml, but the zip has no such entry.
       return zipOf(
           {{QStringLiteral("[Content_Types].xml"), "<Types/>"},
            {QStringLiteral("_rels/.rels"),
             "<Relationships "
             "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
             "<Relationship Id=\"r\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
             "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>"}});
     }},
    {"missing relationships", docx::ReadError::MissingPart,
     [] {
       // The main part is present, but without _rels/.rels nothing leads to it.
       return zipOf({{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                     {QStringLiteral("word/document.xml"), kBodyOpen + kBodyClose}});
     }},
    {"main part outside the package", docx::ReadError::MissingPart,
     [] {
       // The target climbs out of the package with "..", and the reader reports the part as
       // missing instead of resolving it.
       return zipOf(
           {{QStringLiteral("[Content_Types].xml"), "<Types/>"},
            {QStringLiteral("_rels/.rels"),
             "<Relationships "
             "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
             "<Relationship Id=\"r\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
             "relationships/officeDocument\" Target=\"../../etc/passwd\"/></Relationships>"}});
     }},
    {"deep nesting", docx::ReadError::TooDeep,
     [] {
       QByteArray deep = kBodyOpen + "<w:p>";
       for (int i = 0; i < 5000; ++i) deep += "<w:hyperlink>";
       for (int i = 0; i < 5000; ++i) deep += "</w:hyperlink>";
       return packageWithBody(deep + "</w:p>" + kBodyClose);
     }},
    {"deep nesting of runs", docx::ReadError::TooDeep,
     [] {
       QByteArray deep = kBodyOpen + "<w:p>";
       for (int i = 0; i < 200000; ++i) deep += "<w:r>";
       for (int i = 0; i < 200000; ++i) deep += "</w:r>";
       return packageWithBody(deep + "</w:p>" + kBodyClose);
     }},
    {"nested elements inside a text", docx::ReadError::TooDeep,
     [] {
       // A few kilobytes once zipped: every level must count against the depth bound.
       QByteArray deep = kBodyOpen + "<w:p><w:r><w:t>";
       // Text elements nested in a text element still raise the depth; 80,000 levels must hit
       // TooDeep.
       for (int i = 0; i < 80000; ++i) deep += "<w:t>";
       for (int i = 0; i < 80000; ++i) deep += "</w:t>";
       return packageWithBody(deep + "</w:t></w:r></w:p>" + kBodyClose);
     }},
    {"many attributes on one element", docx::ReadError::TooManyAttributes,
     [] {
       // 300,000 distinct attributes on a single element.
       QByteArray body = kBodyOpen + "<w:p";
       for (int i = 0; i < 300000; ++i) body += " a" + QByteArray::number(i) + "=\"\"";
       return packageWithBody(body + "/>" + kBodyClose);
     }},
    {"zip bomb", docx::ReadError::ZipBomb,
     [] {
       // 40 MiB of blanks inflate from a few tens of kilobytes.
       QByteArray body = kBodyOpen + "<w:p><w:r><w:t>";
       // 40 << 20 is 41,943,040 spaces, which compress to very little.
       body += QByteArray(40 << 20, ' ');
       return packageWithBody(body + "</w:t></w:r></w:p>" + kBodyClose);
     }},
    {"small file inflating a thousandfold", docx::ReadError::ZipBomb,
     [] {
       // Within the size of one part, but 8 MiB from a few kilobytes.
       QByteArray body = kBodyOpen + "<w:p><w:r><w:t>";
       body += QByteArray(8 << 20, ' ');
       return packageWithBody(body + "</w:t></w:r></w:p>" + kBodyClose);
     }},
    {"too many entries", docx::ReadError::TooManyEntries,
     [] {
       // 3,000 empty entries under junk/, passed beside an otherwise sound main part.
       std::vector<std::pair<QString, QByteArray>> parts;
       for (int i = 0; i < 3000; ++i)
         parts.emplace_back(QStringLiteral("junk/%1").arg(i), QByteArray());
       return packageWithBody(kBodyOpen + kBodyClose, {}, std::move(parts));
     }},
};

class BadInputTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, OpenFailsCleanlyForItsReason) {
  // Built once, so the reader and the session see identical bytes.
  const QByteArray bytes = GetParam().bytes();
  const docx::DocxReading reading = docx::readDocx(bytes);
  EXPECT_FALSE(reading);
  EXPECT_EQ(reading.error, GetParam().why);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("bad.docx"));
  ASSERT_TRUE(testing::writeFile(path, bytes));
  testing::FakeServices fakes;
  testing::FakeOffice office(fakes, dir.filePath(QStringLiteral("docs")));
  auto word = office.word.start();
  // Counts opens of bad.docx from here on, so the Open below is the one read expected.
  testing::OpenCounter reads(dir.path(), QStringLiteral("bad.docx"));
  ASSERT_TRUE(reads.watching());
  // A refused file leaves no open document behind that Item could find.
  EXPECT_FALSE(word->Documents().Open(path, false).valid());
  EXPECT_FALSE(word->Documents().Item(QStringLiteral("bad.docx")).valid());
  word->Documents().Add();
  // A paper of 50 questions reads the file that was refused once.
  for (int q = 0; q < 50; ++q)
    EXPECT_FALSE(word->Selection().InsertFile(path, QStringLiteral("单选题第1题")));
  // Open read the file once; the 50 InsertFile calls must reuse that refusal without reading
  // again.
  EXPECT_EQ(reads.opens(), 1);
  // Until the file is replaced (a new file, though it may have the same size and time).
  const QString sound = dir.filePath(QStringLiteral("sound.docx"));
  ASSERT_TRUE(testing::writeFile(sound, goodDocx()));
  // rename puts a new file at the same path in one step, and the session must notice it and insert
  // the sound content.
  ASSERT_EQ(::rename(QFile::encodeName(sound).constData(), QFile::encodeName(path).constData()), 0);
  EXPECT_TRUE(word->Selection().InsertFile(path, QStringLiteral("单选题第1题")));
}

// gtest names must be identifiers, so each non-alphanumeric character of what becomes '_'.
INSTANTIATE_TEST_SUITE_P(Docx, BadInputTest, ::testing::ValuesIn(kBadInputs),
                         [](const ::testing::TestParamInfo<BadInput>& info) {
                           std::string name = info.param.what;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// Banks that open, each with a hostile first question. Its copy, the
// picture of what the preview shows, must come within a bounded memory.
struct HostileQuestion {
  const char* what;
  std::function<docx::DocumentModel()> question;
  std::function<void(const QImage&)> check;  // of the copied picture
};
void PrintTo(const HostileQuestion& c, std::ostream* os) { *os << c.what; }

// What the copy may add to the process, on top of the bank it has open.
constexpr qint64 kCopyBudget = 200LL << 20;

const QString kFirst = QStringLiteral("单选题第1题");
const docx::CharFormat kSong{QStringLiteral("宋体"), 10.5};

// A question line, then references copies of one picture, each shown side × side pixels.
docx::DocumentModel withPictures(int references, const QByteArray& png, int side) {
  docx::DocumentModel d;
  d.appendText(u"下图中哪一个与其余的不同？", kSong);
  d.appendParagraphEnd(docx::Alignment::Left, kSong);
  const auto picture = testing::pictureOf(png, side, side);
  for (int i = 0; i < references; ++i) d.appendPicture(picture, kSong);
  return d;
}

const HostileQuestion kHostileQuestions[] = {
    {"one picture x 12 references",
     [] {
       // 4,000 × 4,000 one-pixel columns drawn twelve times at 150 × 150:
       // scaled smoothly they are an even grey.
       return withPictures(12, testing::stripedPicture(4000, 4000), 150);
     },
     [](const QImage& shown) {
       // Grey counts pixels between 96 and 160, and black counts those under 32. Twelve pictures
       // of 150 × 150 with at least 140 × 140 grey each give 235,200. Fewer than 22,500 black
       // pixels rules out unsmoothed stripes.
       const QImage rgb = shown.convertToFormat(QImage::Format_RGB32);
       int grey = 0, black = 0;
       for (int y = 0; y < rgb.height(); ++y) {
         for (int x = 0; x < rgb.width(); ++x) {
           const int g = qGray(rgb.pixel(x, y));
           grey += g > 96 && g < 160 ? 1 : 0;
           black += g < 32 ? 1 : 0;
         }
       }
       EXPECT_GE(grey, 12 * 140 * 140) << "twelve smooth pictures";
       EXPECT_LT(black, 150 * 150) << "no strokes but the text's";
     }},
    {"a picture past the pixel cap",
     [] {
       // The smallest square side whose area passes the cap: side² ≥ kMaxPicturePixels + 1.
       const int past = static_cast<int>(std::ceil(std::sqrt(double(docx::kMaxPicturePixels + 1))));
       return withPictures(1, testing::stripedPicture(past, past), 150);
     },
     [](const QImage& shown) {
       // Under 100 pixels tall means the picture was dropped and no 150-pixel box was kept for it.
       EXPECT_LT(shown.height(), 100) << "left out, with no room kept for it";
     }},
    {"a 3.5-million-character question",
     [] {
       docx::DocumentModel d;
       const QString sentence = QStringLiteral("豌豆的高茎对矮茎为显性，下列叙述正确的是。");
       QString text;
       while (text.size() < 3'500'000) text += sentence;
       d.appendText(text, kSong);
       return d;
     },
     [](const QImage& shown) {
       // Its first kMaxParagraphPositions, some 200 lines.
       EXPECT_GT(shown.height(), 2000);
       EXPECT_LT(shown.height(), 8000);
     }},
    {"500,000 mixed-direction characters",
     [] {
       docx::DocumentModel d;
       // Alternating Latin "a" and Hebrew alef, 250,000 times each, gives 500,000 characters of
       // mixed direction.
       d.appendText(QStringLiteral("a\u05D0").repeated(250'000), kSong);
       return d;
     },
     [](const QImage& shown) { EXPECT_LT(shown.height(), 8000) << "its first positions alone"; }},
    {"one small picture at 400 sizes",
     [] {
       docx::DocumentModel d;
       const QByteArray png = testing::pngPicture(Qt::darkGreen, 10, 10);
       // Each height from 2,000 to 2,399 differs, so no scaled copy can be reused. The picture
       // must stop at kMaxRenderHeight.
       for (int i = 0; i < 400; ++i) d.appendPicture(testing::pictureOf(png, 546, 2000 + i), kSong);
       return d;
     },
     [](const QImage& shown) {
       EXPECT_EQ(shown.height(), docx::kMaxRenderHeight) << "as many as fit";
     }},
    {"1,950 pictures of 256 x 256",
     [] {
       docx::DocumentModel d;
       // Multiplying by 997 gives each picture its own colour, so all 1,950 encoded pictures
       // differ.
       for (int i = 0; i < 1950; ++i)
         d.appendPicture(
             testing::pictureOf(testing::pngPicture(QColor::fromRgb(QRgb(i * 997)), 256, 256), 256,
                                256),
             kSong);
       return d;
     },
     [](const QImage& shown) {
       EXPECT_EQ(shown.height(), docx::kMaxRenderHeight) << "as many as fit";
     }},
    {"a JPEG with 20,000 scans",
     [] { return withPictures(1, testing::jpegWithScans(2000, 2000, 20'000), 400); },
     [](const QImage& shown) { EXPECT_LT(shown.height(), 100) << "left out"; }},
};

#if !defined(__SANITIZE_ADDRESS__)
// The address space the process holds now.
qint64 addressSpace() {
  // The first field of statm is total program size in pages, and multiplying by the page size
  // gives bytes. It returns 0 if the file cannot be read.
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  return statm.readAll().split(' ').value(0).toLongLong() * ::sysconf(_SC_PAGESIZE);
}
#endif

// Opens a bank whose first question is `question`, then copies it with the
// address space allowed to grow by kCopyBudget; exits 0 when the picture
// passes `check`.
[[noreturn]] void copyWithinBudget(const HostileQuestion& c) {
  // The question sits at position 0 under its bookmark, followed by one paragraph end.
  docx::DocumentModel bank;
  bank.insertContent(0, c.question());
  bank.addBookmark(kFirst, 0, bank.size());
  bank.appendParagraphEnd(docx::Alignment::Left, kSong);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("musir.dll"));
  // std::_Exit ends the child at once without destructors or atexit handlers. Codes 2 to 4 mark
  // setup failures, apart from code 1 for a failed check.
  if (!testing::writeFile(path, *docx::writeDocx(bank))) std::_Exit(2);
  testing::FakeServices fakes;
  testing::FakeOffice office(fakes, dir.filePath(QStringLiteral("docs")));
  auto word = office.word.start();
  if (!word->Documents().Open(path, false).valid()) std::_Exit(3);
  word::Document document = word->Documents().Item(QStringLiteral("musir.dll"));
  // Qt scales a large picture smoothly on the threads of its pool, which
  // cannot start once the limit is reached: started here, their stacks
  // take address space that is no memory.
  QImage warm(2048, 2048, QImage::Format_RGB32);
  warm.fill(Qt::white);
  warm = warm.scaled(1024, 1024, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
#if !defined(__SANITIZE_ADDRESS__)
  // A sanitizer's shadow memory takes the address space of its own.
  const rlimit limit{static_cast<rlim_t>(addressSpace() + kCopyBudget),
                     static_cast<rlim_t>(addressSpace() + kCopyBudget)};
  ::setrlimit(RLIMIT_AS, &limit);
#endif
  // Copy renders the bookmarked range into the fake clipboard's image.
  const bool copied = document.Bookmarks().Item(kFirst).Range().Copy();
  const QImage shown = fakes.clipboard.image();
  if (!copied || shown.isNull()) std::_Exit(4);
  c.check(shown);
  // Any EXPECT that fails inside check turns the exit code into 1.
  std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
}

class HostileQuestionTest : public ::testing::TestWithParam<HostileQuestion> {};

TEST_P(HostileQuestionTest, ItsPreviewShowsWhatFitsWithinABoundedMemory) {
  // The threadsafe style re-runs the test binary for the child, rather than forking a process that
  // already has Qt threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The empty pattern accepts any stderr; only the exit code decides.
  EXPECT_EXIT(copyWithinBudget(GetParam()), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Docx, HostileQuestionTest, ::testing::ValuesIn(kHostileQuestions),
                         [](const ::testing::TestParamInfo<HostileQuestion>& info) {
                           std::string name = info.param.what;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// The file reports 4 GiB, and Open must refuse it without reading its content.
TEST(BadInput, AHugeFileIsRefusedBeforeItIsRead) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("huge.docx"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(goodDocx());
  ASSERT_TRUE(f.resize(4LL << 30));  // sparse: takes no room on disk
  f.close();
  testing::FakeServices fakes;
  testing::FakeOffice office(fakes, dir.filePath(QStringLiteral("docs")));
  auto word = office.word.start();
  EXPECT_FALSE(word->Documents().Open(path, false).valid());
}

// With maxStoryLength 99, 98 letters plus one paragraph end give 99 positions and pass, while 99
// letters give 100. Two paragraphs of 48 give 2 × 49 = 98, and two of 49 give 100.
TEST(BadInput, TheStoryLengthIsCapped) {
  struct Case {
    int letters;
    int paragraphs;
    docx::ReadError why;
  };
  // Each paragraph end is a position of the story too.
  const Case cases[] = {{98, 1, docx::ReadError::None},
                        {99, 1, docx::ReadError::StoryTooLong},
                        {48, 2, docx::ReadError::None},
                        {49, 2, docx::ReadError::StoryTooLong},
                        {1000, 1, docx::ReadError::StoryTooLong}};
  docx::PackageLimits limits;
  limits.maxStoryLength = 99;
  for (const Case& c : cases) {
    QByteArray body = kBodyOpen;
    for (int p = 0; p < c.paragraphs; ++p)
      body += "<w:p><w:r><w:t>" + QByteArray(c.letters, 'x') + "</w:t></w:r></w:p>";
    const docx::DocxReading reading = readDocx(packageWithBody(body + kBodyClose), limits);
    EXPECT_EQ(reading.has_value(), c.why == docx::ReadError::None)
        << c.letters << " letters in " << c.paragraphs;
    EXPECT_EQ(reading.error, c.why) << c.letters << " letters in " << c.paragraphs;
  }
}

// Each run paragraph is six elements. With a cap of 1,000, 150 of them make 900 and pass, while
// 200 make 1,200; 300 bare paragraphs pass and 2,000 do not.
TEST(BadInput, AttributesPerElementAndTheMarkupOfAllPartsAreCapped) {
  struct Case {
    const char* what;
    QByteArray body;
    docx::ReadError why;
  };
  const auto repeated = [](const QByteArray& markup, int times) {
    QByteArray out;
    for (int i = 0; i < times; ++i) out += markup;
    return out;
  };
  const auto attributes = [](int count) {
    QByteArray element = "<w:p";
    for (int i = 0; i < count; ++i) element += " a" + QByteArray::number(i) + "=\"1\"";
    return element + "/>";
  };
  // Run properties read once still count each time they repeat.
  const QByteArray run = "<w:p><w:r><w:rPr><w:b/><w:i/></w:rPr><w:t>x</w:t></w:r></w:p>";
  const Case cases[] = {
      {"8 attributes", attributes(8), docx::ReadError::None},
      {"9 attributes", attributes(9), docx::ReadError::TooManyAttributes},
      {"300 paragraphs", repeated("<w:p/>", 300), docx::ReadError::None},
      {"2000 paragraphs", repeated("<w:p/>", 2000), docx::ReadError::TooMuchMarkup},
      {"150 runs with properties", repeated(run, 150), docx::ReadError::None},
      {"200 runs with properties", repeated(run, 200), docx::ReadError::TooMuchMarkup},
  };
  docx::PackageLimits limits;
  limits.maxAttributes = 8;
  limits.maxMarkup = 1000;
  for (const Case& c : cases) {
    const docx::DocxReading reading =
        readDocx(packageWithBody(kBodyOpen + c.body + kBodyClose), limits);
    EXPECT_EQ(reading.has_value(), c.why == docx::ReadError::None) << c.what;
    EXPECT_EQ(reading.error, c.why) << c.what;
  }
}

TEST(BadInput, TheFileAndEachPartAreCappedInSize) {
  const QByteArray sound = goodDocx();
  docx::PackageLimits smallFile;
  // One byte under the package's size gives FileTooLarge. The exact size passes below, so the cap
  // is inclusive.
  smallFile.maxFileSize = sound.size() - 1;
  EXPECT_EQ(docx::readDocx(sound, smallFile).error, docx::ReadError::FileTooLarge);
  docx::PackageLimits smallPart;
  smallPart.maxPartSize = 1000;  // the main part is larger
  EXPECT_EQ(docx::readDocx(sound, smallPart).error, docx::ReadError::PartTooLarge);
  docx::PackageLimits exact;
  exact.maxFileSize = sound.size();
  EXPECT_EQ(docx::readDocx(sound, exact).error, docx::ReadError::None);
}

// The element count is kRuns + 1 because the paragraph end is an element too. The last run keeps
// its own font name, and the model writes back out.
TEST(BadInput, ARunPerFormatStillOpens) {
  // Tens of thousands of runs, each in a font of its own: read in one pass.
  constexpr int kRuns = 60000;
  QByteArray body = kBodyOpen + "<w:p>";
  for (int i = 0; i < kRuns; ++i)
    body += "<w:r><w:rPr><w:rFonts w:ascii=\"f" + QByteArray::number(i) +
            "\"/></w:rPr><w:t>x</w:t></w:r>";
  const auto d = docx::readDocx(packageWithBody(body + "</w:p>" + kBodyClose));
  ASSERT_TRUE(d);
  ASSERT_EQ(d->size(), kRuns + 1);
  EXPECT_EQ(d->format(d->elements()[kRuns - 1]).fontName, QStringLiteral("f%1").arg(kRuns - 1));
  EXPECT_TRUE(docx::writeDocx(*d));
}

// A bank whose 152 keys and thousands of other bookmarks all span its whole
// text: every question inserted brings all of them along.
docx::DocumentModel bookmarkFlood(int others) {
  // The text and its paragraph end come first, so each bookmark's span 0 to size() covers all of
  // it.
  docx::DocumentModel d;
  d.appendText(u"每个书签都包含全文。", docx::CharFormat{});
  d.appendParagraphEnd(docx::Alignment::Left, docx::CharFormat{});
  for (int n = 1; n <= 152; ++n) d.addBookmark(QStringLiteral("单选题第%1题").arg(n), 0, d.size());
  for (int n = 0; n < others; ++n) d.addBookmark(QStringLiteral("书签%1").arg(n), 0, d.size());
  return d;
}

TEST(BadInput, BookmarksThatBringBookmarksAreKeptInOneNameIndex) {
  constexpr int kOthers = 4000;
  constexpr int kQuestions = 8;
  const auto bank = docx::readDocx(*docx::writeDocx(bookmarkFlood(kOthers)));
  ASSERT_TRUE(bank);
  docx::DocumentModel paper = docx::DocumentModel::blank();
  for (int q = 1; q <= kQuestions; ++q) {
    const QString key = QStringLiteral("单选题第%1题").arg(q);
    const docx::Bookmark* b = bank->findBookmark(key);
    ASSERT_NE(b, nullptr);
    // Inserts before the blank paper's final paragraph end.
    const qsizetype at = paper.size() - 1;
    const qsizetype n = paper.insertContent(at, bank->slice(b->start, b->end));
    EXPECT_TRUE(paper.removeBookmark(key));
    // Each name brought along again moves to the copy just inserted.
    const docx::Bookmark* other = paper.findBookmark(QStringLiteral("书签%1").arg(q * 397));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->start, at);
    EXPECT_EQ(other->end, at + n);
  }
  // The last copy brought every name back but the key deleted after it.
  EXPECT_EQ(paper.bookmarks().size(), size_t(kOthers + 152 - 1));
  // Built at the first look-up and kept up to date after, whatever the count.
  EXPECT_EQ(paper.bookmarkIndexBuilds(), 1);
}

TEST(BadInput, APaperFromABankOfBookmarksThatBringBookmarksIsWritten) {
  constexpr int kOthers = 4000;
  constexpr int kQuestions = 8;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("musir.dll"));
  ASSERT_TRUE(testing::writeFile(path, *docx::writeDocx(bookmarkFlood(kOthers))));
  testing::FakeServices fakes;
  testing::FakeOffice office(fakes, dir.filePath(QStringLiteral("docs")));
  {
    auto word = office.word.start();
    word->setVisible(true);
    word->Documents().Add();
    for (int q = 1; q <= kQuestions; ++q) {
      const QString key = QStringLiteral("单选题第%1题").arg(q);
      EXPECT_TRUE(word->Selection().TypeText(QStringLiteral("%1、").arg(q)));
      EXPECT_TRUE(word->Selection().InsertFile(path, key));
      EXPECT_TRUE(word->ActiveDocument().Bookmarks().Item(key).Delete());
      EXPECT_TRUE(word->Selection().TypeParagraph());
    }
  }
  ASSERT_EQ(office.viewer.opened.size(), 1);
  QFile shown(office.viewer.opened[0]);
  ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
  const auto paper = docx::readDocx(shown.readAll());
  ASSERT_TRUE(paper);
  // Each of the 8 inserted questions brings the bank's sentence once.
  EXPECT_EQ(paper->text(0, paper->size()).count(QStringLiteral("每个书签都包含全文。")),
            kQuestions);
  EXPECT_EQ(paper->bookmarks().size(), size_t(kOthers + 152 - 1));
  EXPECT_EQ(paper->findBookmark(QStringLiteral("单选题第%1题").arg(kQuestions)), nullptr);
}

// The sound package reads, so each refusal above comes from the one change that case made.
TEST(BadInput, TheSameDocumentStillOpensWhenSound) {
  const docx::DocxReading reading = docx::readDocx(goodDocx());
  EXPECT_TRUE(reading);
  EXPECT_EQ(reading.error, docx::ReadError::None);
}

}  // namespace
}  // namespace tess::office
