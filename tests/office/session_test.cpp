/*
 * Tests of the word session against the fake office. The fixture writes the bank into a program
 * folder. Visible sessions hand a copy of their document to the fake viewer when they end or when
 * the event loop runs, and shown() reads that copy back. Along the way the tests check copying
 * bookmarked ranges to the fake clipboard as pictures, inserting questions from the bank,
 * formatting that follows the selection, MoveRight, and how new documents are written to a private
 * folder. They also check that hidden sessions and the program folder leave no file behind.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "docx/docx.h"
#include "fixtures.h"
#include "office/word_session.h"
#include "office_fakes.h"

namespace tess::office {
namespace {

using word::Unit;

class WordSessionTest : public ::testing::Test {
 protected:
  // The bank is written as program/musir.dll before any test opens it.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    programFolder = dir.filePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(programFolder));
    bankPath = programFolder + QStringLiteral("/musir.dll");
    ASSERT_TRUE(testing::writeFile(bankPath, *writeDocx(testing::bankDocument())));
  }

  // What the desktop was handed, read back.
  docx::DocumentModel shown(int index = 0) {
    // EXPECT rather than ASSERT, because the helper returns a value. value(index) gives an empty
    // path for an index out of range, so the open fails instead of reading past the list.
    EXPECT_GT(office.viewer.opened.size(), index);
    QFile f(office.viewer.opened.value(index));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    auto d = docx::readDocx(f.readAll());
    EXPECT_TRUE(d);
    // A failed read still returns a blank model, so the caller's comparisons fail instead of
    // touching an empty optional.
    return d.value_or(docx::DocumentModel::blank());
  }

  static QString bookmarkText(const docx::DocumentModel& d, const QString& name) {
    const docx::Bookmark* b = d.findBookmark(name);
    // The marker never equals real bookmark text, so a missing bookmark fails the comparison.
    return b ? d.text(b->start, b->end) : QStringLiteral("<none>");
  }

  QTemporaryDir dir;
  QString programFolder;
  QString bankPath;
  testing::FakeServices fakes;
  // Members are built in declaration order, so dir and fakes exist before office takes its folder
  // path and its fakes.
  testing::FakeOffice office{fakes, dir.filePath(QStringLiteral("docs"))};
};

TEST_F(WordSessionTest, BankOpenedHiddenIsFoundByFileNameAndCopiesAPictureOfARange) {
  auto bank = office.word.start();
  ASSERT_TRUE(bank);
  // The session is hidden, so nothing may reach the viewer, which the last check confirms.
  ASSERT_TRUE(bank->setVisible(false));
  ASSERT_TRUE(bank->Documents().Open(bankPath, false).valid());
  // Documents are found by file name, not by full path.
  word::Document doc = bank->Documents().Item(QStringLiteral("musir.dll"));
  ASSERT_TRUE(doc.valid());
  for (const char* key : {"单选题第1题", "单选题第2题", "多选题第1题"}) {
    // The clipboard is cleared for each key, so an image left from the previous key cannot pass
    // the check.
    fakes.clipboard.clear();
    word::Range range = doc.Bookmarks().Item(QString::fromUtf8(key)).Range();
    ASSERT_TRUE(range.Copy()) << key;
    const QImage picture = fakes.clipboard.image();
    ASSERT_FALSE(picture.isNull()) << key;
    EXPECT_GT(picture.height(), 10) << key;
    // The width limit works out to 8400 / 15 = 560 pixels.
    EXPECT_LE(picture.width(), 8400 / 15) << key;  // fits beside the preview's scroll bar
  }
  // The bookmark with the picture shows it: red pixels in the copy.
  doc.Bookmarks().Item(QStringLiteral("单选题第2题")).Range().Copy();
  const QImage picture = fakes.clipboard.image().convertToFormat(QImage::Format_RGB32);
  int red = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) red += picture.pixel(x, y) == qRgb(255, 0, 0);
  // More than 40 × 20 = 800 pure red pixels in the copy.
  EXPECT_GT(red, 40 * 20);
  // A key that is not in the bank has no range to copy.
  EXPECT_FALSE(doc.Bookmarks().Item(QStringLiteral("单选题第9题")).Range().Copy());
  EXPECT_TRUE(doc.setSaved(true));
  EXPECT_TRUE(doc.Close(false));
  // Once closed, the document can no longer be found by its name.
  EXPECT_FALSE(bank->Documents().Item(QStringLiteral("musir.dll")).valid());
  EXPECT_TRUE(bank->Quit());
  EXPECT_TRUE(office.viewer.opened.isEmpty());
}

// Edits to an opened file stay in memory. Text typed and a bookmark deleted there do not change
// what InsertFile reads from the file on disk, and opening the file again still finds the
// bookmark.
TEST_F(WordSessionTest, ChangingAnOpenedFileLeavesWhatIsInsertedFromItAsTheFileHasIt) {
  const QString key = QStringLiteral("单选题第1题");
  const QString question = bookmarkText(testing::bankDocument(), key);
  auto word = office.word.start();
  word::Document opened = word->Documents().Open(bankPath, false);
  ASSERT_TRUE(opened.valid());
  ASSERT_TRUE(word->Selection().TypeText(QStringLiteral("改动")));
  ASSERT_TRUE(opened.Bookmarks().Item(key).Delete());
  EXPECT_FALSE(opened.Bookmarks().Item(key).valid());
  ASSERT_TRUE(word->Documents().Add().valid());
  ASSERT_TRUE(word->Selection().InsertFile(bankPath, key));
  word::Document again = word->Documents().Open(bankPath, false);
  EXPECT_TRUE(again.Bookmarks().Item(key).valid());
  ASSERT_TRUE(word->setVisible(true));
  QCoreApplication::processEvents();
  // The shown document kept its inserted bookmark, so its text can be compared with the bank's
  // text for the same key.
  EXPECT_EQ(bookmarkText(shown(), key), question);
}

TEST_F(WordSessionTest, OpenFailsForMissingFilesAndEverythingFailsAfterQuit) {
  auto word = office.word.start();
  EXPECT_FALSE(word->Documents().Open(programFolder + QStringLiteral("/none.dll"), false).valid());
  EXPECT_FALSE(word->Documents().Item(QStringLiteral("none.dll")).valid());
  word::Document doc = word->Documents().Open(bankPath, false);
  word::Bookmark mark = doc.Bookmarks().Item(QStringLiteral("单选题第1题"));
  ASSERT_TRUE(mark.valid());
  // The second Quit fails: a session quits only once.
  EXPECT_TRUE(word->Quit());
  EXPECT_FALSE(word->Quit());
  // After Quit, every handle taken from the session is invalid, and each operation on it returns
  // false.
  EXPECT_FALSE(doc.valid());
  EXPECT_FALSE(mark.Range().Copy());
  EXPECT_FALSE(mark.Delete());
  EXPECT_FALSE(doc.Close(false));
  EXPECT_FALSE(word->Documents().Add().valid());
  EXPECT_FALSE(word->Selection().TypeText(QStringLiteral("x")));
  EXPECT_FALSE(word->setVisible(true));
}

// Three questions are inserted after their numbers, and each bookmark is deleted. The shown paper
// must have the questions' text, their own format, the picture and the paragraph alignment, with
// no bookmarks.
TEST_F(WordSessionTest, InsertFileBringsContentFormatPictureAndBookmarkAndDeleteKeepsTheContent) {
  auto word = office.word.start();
  word->setVisible(true);
  word->Documents().Add();
  word::Selection sel = word->Selection();
  sel.Font().setSize(10.5f);
  sel.Font().setName(QStringLiteral("宋体"));
  int q = 0;
  for (const char* key : {"单选题第1题", "单选题第2题", "多选题第1题"}) {
    sel.TypeText(QStringLiteral("%1、").arg(++q));
    ASSERT_TRUE(sel.InsertFile(bankPath, QString::fromUtf8(key), false, false, false)) << key;
    word::Bookmark mark = word->ActiveDocument().Bookmarks().Item(QString::fromUtf8(key));
    ASSERT_TRUE(mark.valid()) << key;
    EXPECT_TRUE(mark.Delete());
    EXPECT_FALSE(word->ActiveDocument().Bookmarks().Item(QString::fromUtf8(key)).valid());
    sel.MoveRight(Unit::Character, 1);
    office.word.GlobalActiveDocument().UndoClear();
    sel.TypeParagraph();
    sel.TypeParagraph();
  }
  // Inserting fails for a key the bank lacks, for a file that is not there, and for a known key
  // when the second flag is set.
  EXPECT_FALSE(sel.InsertFile(bankPath, QStringLiteral("实验题第1题")));
  EXPECT_FALSE(
      sel.InsertFile(programFolder + QStringLiteral("/none.dll"), QStringLiteral("单选题第1题")));
  EXPECT_FALSE(sel.InsertFile(bankPath, QStringLiteral("单选题第1题"), false, true, false));
  sel.HomeKey(Unit::Story);
  word.reset();  // released before the event loop: shown now, complete
  ASSERT_EQ(office.viewer.opened.size(), 1);
  const docx::DocumentModel paper = shown();
  // Each question is followed by the two typed paragraph breaks; the final \r is the document's
  // last paragraph end. The picture stands in the text as one character, found below by
  // QChar(0xFFFC).
  EXPECT_EQ(
      paper.text(0, paper.size()),
      QString::fromUtf8(
          "1、豌豆的高茎对矮茎为显性，Dd自交后代中高茎占（  ）\rA．1/4\tB．1/2\tC．3/4\tD．1\r\r"
          "2、观察下图：\xEF\xBF\xBC图中花色为（  ）\r\r"
          "3、下列属于相对性状的是（  ）\r\r\r"));
  // Every bookmark was deleted inside the loop, so none is left.
  EXPECT_TRUE(paper.bookmarks().empty());
  // The question keeps its own formatting and its picture.
  const auto& els = paper.elements();
  const auto at = paper.text(0, paper.size()).indexOf(QStringLiteral("下列"));
  // The question keeps the bank's 黑体 12, while the typed number at element 0 keeps the selection's
  // 宋体 10.5.
  EXPECT_EQ(paper.format(els[at]), (docx::CharFormat{QStringLiteral("黑体"), 12}));
  EXPECT_EQ(paper.format(els[0]), (docx::CharFormat{QStringLiteral("宋体"), 10.5}));
  const auto pic = paper.text(0, paper.size()).indexOf(QChar(0xFFFC));
  EXPECT_EQ(paper.picture(els[pic]).bytes(), testing::pngPicture(Qt::red));
  // The \r before A ends the first question's first paragraph; its alignment came from the bank.
  EXPECT_EQ(els[paper.text(0, paper.size()).indexOf(QStringLiteral("\rA"))].alignment,
            docx::Alignment::Justify);
}

// Inserting the same bookmark twice leaves one bookmark of that name, and deleting it once leaves
// none.
TEST_F(WordSessionTest, BookmarkNameAlreadyInTheDocumentMovesToTheInsertedCopy) {
  auto word = office.word.start();
  word->Documents().Add();
  word::Selection sel = word->Selection();
  sel.InsertFile(bankPath, QStringLiteral("多选题第1题"));
  sel.TypeParagraph();
  sel.InsertFile(bankPath, QStringLiteral("多选题第1题"));
  word::Document doc = word->ActiveDocument();
  ASSERT_TRUE(doc.Bookmarks().Item(QStringLiteral("多选题第1题")).valid());
  EXPECT_TRUE(doc.Bookmarks().Item(QStringLiteral("多选题第1题")).Delete());
  EXPECT_FALSE(doc.Bookmarks().Item(QStringLiteral("多选题第1题")).valid());
}

// The cross report's sequence: each formatting call acts on the selection of
// the moment, so the text inserted after the title takes the title's look.
TEST_F(WordSessionTest, InsertAfterExtendsTheSelectionThatFormattingThenActsOn) {
  auto word = office.word.start();
  word->setVisible(true);
  word->Documents().Add();
  word::Selection sel = word->Selection();
  ASSERT_TRUE(sel.ParagraphFormat().setAlignment(docx::Alignment::Justify));
  ASSERT_TRUE(sel.Font().setName(QStringLiteral("宋体")));
  ASSERT_TRUE(sel.Font().setSize(10.5f));
  ASSERT_TRUE(sel.InsertAfter(QStringLiteral("题目     \r\n     \r\n")));
  sel.Font().setSize(20);
  sel.Font().setName(QStringLiteral("黑体"));
  sel.ParagraphFormat().setAlignment(docx::Alignment::Center);
  sel.InsertAfter(QStringLiteral("正文\r\n"));
  sel.InsertAfter(QStringLiteral("页脚\r\n"));
  ASSERT_TRUE(sel.HomeKey(Unit::Story));
  // HomeKey accepts Unit::Story; with Unit::Character it fails.
  EXPECT_FALSE(sel.HomeKey(Unit::Character));
  QCoreApplication::processEvents();  // the handler has ended: shown
  ASSERT_EQ(office.viewer.opened.size(), 1);
  const docx::DocumentModel d = shown();
  EXPECT_EQ(d.text(0, d.size()), QStringLiteral("题目     \r     \r正文\r页脚\r\r"));
  const docx::CharFormat hei{QStringLiteral("黑体"), 20};
  // Every element except the final paragraph end is 黑体 20: the font set to the selection also
  // covers the text inserted after it. i + 1 < size skips that last element.
  for (qsizetype i = 0; i + 1 < d.size(); ++i) EXPECT_EQ(d.format(d.elements()[i]), hei) << i;
  const auto paragraphs = d.paragraphs();
  // Only the two paragraphs that were selected when Center was set are centered; 正文 keeps the
  // earlier Justify.
  EXPECT_EQ(d.elements()[paragraphs[0].end].alignment, docx::Alignment::Center);
  EXPECT_EQ(d.elements()[paragraphs[1].end].alignment, docx::Alignment::Center);
  EXPECT_EQ(d.elements()[paragraphs[2].end].alignment, docx::Alignment::Justify);
  word.reset();
  EXPECT_EQ(office.viewer.opened.size(), 1);  // shown once
}

// TypeParagraph carries the font and alignment into the new paragraph, and a size of 10.5 stays as
// 10.5 rather than being rounded.
TEST_F(WordSessionTest, TypeParagraphCarriesFontAndAlignmentAndSizesKeepHalfPoints) {
  auto word = office.word.start();
  word->Documents().Add();
  word::Selection sel = word->Selection();
  sel.ParagraphFormat().setAlignment(docx::Alignment::Center);
  sel.Font().setSize(20);
  sel.Font().setName(QStringLiteral("黑体"));
  sel.TypeText(QStringLiteral("标题"));
  sel.TypeParagraph();
  sel.TypeParagraph();
  sel.Font().setSize(10.5f);
  sel.Font().setName(QStringLiteral("宋体"));
  sel.TypeText(QStringLiteral("本卷"));
  sel.TypeParagraph();
  sel.ParagraphFormat().setAlignment(docx::Alignment::Left);
  sel.TypeText(QStringLiteral("左"));
  // A size of 0, an empty font name and MoveRight by Unit::Story are each refused.
  EXPECT_FALSE(sel.Font().setSize(0));
  EXPECT_FALSE(sel.Font().setName(QString()));
  EXPECT_FALSE(sel.MoveRight(Unit::Story, 1));
  word->setVisible(true);
  QCoreApplication::processEvents();
  const docx::DocumentModel d = shown();
  EXPECT_EQ(d.text(0, d.size()), QStringLiteral("标题\r\r本卷\r左\r"));
  const auto p = d.paragraphs();
  // Setting Left after the third paragraph break changes only the last paragraph; the first three
  // stay Center.
  const docx::Alignment expected[] = {docx::Alignment::Center, docx::Alignment::Center,
                                      docx::Alignment::Center, docx::Alignment::Left};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(d.elements()[p[i].end].alignment, expected[i]) << i;
  // The empty second paragraph still has 黑体 20 at its end, carried over from the title.
  EXPECT_EQ(d.format(d.elements()[p[1].end]), (docx::CharFormat{QStringLiteral("黑体"), 20}));
  EXPECT_EQ(d.format(d.elements()[p[2].begin]), (docx::CharFormat{QStringLiteral("宋体"), 10.5}));
}

// Three visible sessions each give one document, written under its own name into the docs folder.
// The hidden session gives none, and the folder's file count of 3 shows that it wrote nothing
// there either.
TEST_F(WordSessionTest, VisibleDocumentsGoToThePrivateFolderUnderNewNamesAndHiddenOnesNowhere) {
  for (int i = 0; i < 3; ++i) {
    auto word = office.word.start();
    word->setVisible(true);
    word->Documents().Add();
    word->Selection().InsertAfter(QStringLiteral("第%1份").arg(i + 1));
  }
  auto hidden = office.word.start();
  hidden->setVisible(false);
  hidden->Documents().Add();
  hidden->Selection().TypeText(QStringLiteral("看不见"));
  // The event loop runs before the hidden session ends, so its release has no later chance to show
  // anything.
  QCoreApplication::processEvents();
  hidden.reset();
  ASSERT_EQ(office.viewer.opened.size(), 3);
  const QString folder = dir.filePath(QStringLiteral("docs"));
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
  // Only the owner may read, write or enter the folder: mode 0700.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(QFileInfo(office.viewer.opened[i]).absolutePath(),
              QFileInfo(folder).absoluteFilePath());
    // Each path appears once, so no two documents shared a name.
    EXPECT_EQ(office.viewer.opened.count(office.viewer.opened[i]), 1);
    const docx::DocumentModel d = shown(i);
    EXPECT_EQ(d.text(0, d.size()), QStringLiteral("第%1份\r").arg(i + 1));
  }
  EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
}

// writeNewDocument picks another name when 文档1.docx exists, and the old file keeps its contents.
// The folder is set to owner-only, because other modes are refused, as the next test shows.
TEST_F(WordSessionTest, AnExistingFileIsNeverReplaced) {
  const QString folder = dir.filePath(QStringLiteral("docs"));
  ASSERT_TRUE(QDir().mkdir(folder));
  QFile::setPermissions(folder,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  ASSERT_TRUE(testing::writeFile(folder + QStringLiteral("/文档1.docx"), "mine"));
  const auto path = writeNewDocument(folder, "new");
  ASSERT_TRUE(path);
  EXPECT_NE(*path, folder + QStringLiteral("/文档1.docx"));
  QFile mine(folder + QStringLiteral("/文档1.docx"));
  mine.open(QIODevice::ReadOnly);
  EXPECT_EQ(mine.readAll(), QByteArray("mine"));
}

TEST_F(WordSessionTest, AFolderOthersCanEnterOrALinkIsRefused) {
  const QString open = dir.filePath(QStringLiteral("open"));
  ASSERT_TRUE(QDir().mkdir(open));
  QFile::setPermissions(open, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                  QFileDevice::ExeOther);
  // A folder that others can read or enter is refused, and so is a link to a folder, even though
  // the program folder it points to exists.
  EXPECT_FALSE(writeNewDocument(open, "x"));
  const QString link = dir.filePath(QStringLiteral("link"));
  ASSERT_TRUE(QFile::link(programFolder, link));
  EXPECT_FALSE(writeNewDocument(link, "x"));
}

TEST_F(WordSessionTest, TheProgramFolderIsNeverWritten) {
  // Each entry is recorded as its name, modification time and SHA-256 of its contents, so a
  // rewrite, a touch or a new file all change the snapshot.
  const auto snapshot = [&] {
    QStringList out;
    for (const QFileInfo& f :
         QDir(programFolder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
      QFile file(f.filePath());
      file.open(QIODevice::ReadOnly);
      out << f.fileName() + QString::number(f.lastModified().toMSecsSinceEpoch()) +
                 QString::fromLatin1(
                     QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
    }
    return out;
  };
  const QStringList before = snapshot();
  {
    auto bank = office.word.start();
    bank->setVisible(false);
    word::Document doc = bank->Documents().Open(bankPath, false);
    doc.Bookmarks().Item(QStringLiteral("单选题第1题")).Delete();
    bank->Selection().TypeText(QStringLiteral("改动"));
    doc.setSaved(true);
    // Closing with save fails for the bank; closing without save then goes ahead.
    EXPECT_FALSE(doc.Close(true));
    doc.Close(false);
    bank->Quit();
    auto paper = office.word.start();
    paper->setVisible(true);
    paper->Documents().Add();
    paper->Selection().InsertFile(bankPath, QStringLiteral("单选题第1题"));
  }
  // Opening, editing, closing, quitting and inserting from the bank left the program folder
  // exactly as it was.
  EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace tess::office

namespace tess::office {
namespace {

// Trace: InsertAfter selects 甲乙. MoveRight by 0 keeps the selection, so 丙 replaces it. HomeKey
// goes to 0, and one step right puts 丁 after 丙. Five steps stop before the last paragraph end, so
// 戊 lands at the end, giving 丙丁戊 followed by \r.
TEST_F(WordSessionTest, MoveRightCollapsesASelectionAndStopsAtTheLastParagraphEnd) {
  auto word = office.word.start();
  word->Documents().Add();
  word::Selection sel = word->Selection();
  sel.InsertAfter(QStringLiteral("甲乙"));  // selects 甲乙
  EXPECT_TRUE(sel.MoveRight(Unit::Character, 0));
  EXPECT_TRUE(sel.TypeText(QStringLiteral("丙")));  // still selected: replaced
  EXPECT_TRUE(sel.HomeKey(Unit::Story));
  EXPECT_TRUE(sel.MoveRight(Unit::Character, 1));
  sel.TypeText(QStringLiteral("丁"));
  EXPECT_TRUE(sel.MoveRight(Unit::Character, 5));
  sel.TypeText(QStringLiteral("戊"));
  word->setVisible(true);
  QCoreApplication::processEvents();
  const docx::DocumentModel d = shown();
  EXPECT_EQ(d.text(0, d.size()), QStringLiteral("丙丁戊\r"));
}

}  // namespace
}  // namespace tess::office

namespace tess::office {
namespace {

// A question whose second letter is superscript is built in memory and inserted. The letter keeps
// its superscript and size 10.5, while the size 12 set afterwards applies only to the typed b.
TEST_F(WordSessionTest, AnInsertedQuestionKeepsItsRaisedLetters) {
  docx::CharFormat raised;
  raised.vertical = docx::VerticalAlign::Superscript;
  docx::DocumentModel piece;
  piece.appendText(u"X", docx::CharFormat{});
  piece.appendText(u"B", raised);
  docx::DocumentModel withPiece = docx::DocumentModel::blank();
  withPiece.insertContent(0, piece);
  // The bookmark covers elements 0 to 2, the inserted X and B.
  withPiece.addBookmark(QStringLiteral("简答题第1题"), 0, 2);
  const QString path = dir.filePath(QStringLiteral("raised.docx"));
  ASSERT_TRUE(testing::writeFile(path, *docx::writeDocx(withPiece)));
  auto word = office.word.start();
  word->setVisible(true);
  word->Documents().Add();
  ASSERT_TRUE(word->Selection().InsertFile(path, QStringLiteral("简答题第1题")));
  word->Selection().Font().setSize(12);  // the insertion point only: the question keeps its look
  word->Selection().TypeText(QStringLiteral("b"));
  word.reset();
  const docx::DocumentModel d = shown();
  // The bookmark was not deleted, but the checked text holds only X, B, the typed b and the final
  // paragraph end.
  EXPECT_EQ(d.text(0, d.size()), QStringLiteral("XBb\r"));
  EXPECT_EQ(d.format(d.elements()[1]).vertical, docx::VerticalAlign::Superscript);
  EXPECT_EQ(d.format(d.elements()[1]).size, 10.5);
  EXPECT_EQ(d.format(d.elements()[2]).size, 12);
}

}  // namespace
}  // namespace tess::office
