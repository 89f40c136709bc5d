/*
 * Drives the colour-vision form through the shell fixture: opening from the menu, cycling the
 * plates, loading the notes file, the notes box's bounds for every way text arrives, and exporting
 * the notes. ColourVisionLab writes the notes file as GBK bytes in a temporary program folder and
 * opens the form through menu control "Image9". It finds controls by their design names. Message
 * boxes are recorded together with whether the form was already visible. Exports go to a fake
 * office whose viewer records each opened file, and exported() reads the last one back with the
 * docx reader. Tests that open the form repeatedly close it with "Image3" between rounds.
 */
#include "demos/colour_vision/form/colour_vision_form.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include "demos/colour_vision/notes.h"
#include "docx/docx.h"
#include "docx/package.h"
#include "layout.h"
#include "office_fakes.h"
#include "print_qt.h"
#include "shell_fixture.h"
#include "ui/twips.h"

namespace tess::colour_vision {
namespace {

using testing::clickOn;
using testing::control;

// The line break the box's text and the notes use; the export turns each one into a CR paragraph
// end.
const QString kBreak = QStringLiteral("\r\n");

// Produces the bytes the notes file holds, so tests can compare file contents and measure sizes in
// that encoding.
QByteArray gbk(const QString& text) {
  QStringEncoder encoder("GBK");
  return encoder.encode(text);
}

// Records, with each box, whether the form's window was already on screen.
class WatchingMessageBoxes final : public platform::MessageBoxes {
 public:
  // Keeps a reference to the form; form is declared before messages, so it is built first and
  // destroyed last.
  explicit WatchingMessageBoxes(const ui::Form& form) : form_(form) {}
  void show(const QString& text, platform::MessageIcon icon, const QString& title) override {
    // An empty title is recorded as platform::kDefaultMessageTitle, so tests compare against that
    // constant.
    shown.push_back({text, icon, title.isEmpty() ? platform::kDefaultMessageTitle : title});
    // False when the window does not exist yet or is hidden, which lets a test prove a report came
    // before the form showed.
    formVisible.push_back(form_.window() && form_.window()->isVisible());
  }
  std::vector<testing::ShownMessage> shown;
  std::vector<bool> formVisible;

 private:
  const ui::Form& form_;
};

struct ColourVisionLab : testing::TemporaryFolder, testing::ShellFixture {
  // Only the address of messages is passed here, since members are built after the bases. folder
  // comes from the TemporaryFolder base, which is built first, so its path is already valid.
  ColourVisionLab() : ShellFixture({.messages = &messages, .programFolder = folder.path()}) {
    navigator.setForm(shell::Destination::ColourVision, &form);
  }
  ~ColourVisionLab() override {
    // Unloads the form and settles pending events before any member is destroyed.
    form.unload();
    testing::settle();
  }

  QString notesPath() const { return folder.filePath(QStringLiteral("mytext.dll")); }
  void writeNotes(const QByteArray& bytes) const {
    QFile f(notesPath());
    // Truncate makes each write replace the previous notes entirely, which the loops that rewrite
    // the file in one fixture depend on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }

  // The student opens the laboratory from the menu.
  void open() { openFromMenu(form, "Image9"); }

  // Chinese comes as the input method's commit, as a student types it.
  void commit(const QString& text) const {
    // Sends the text as an input-method commit rather than as key clicks, which the tests treat as
    // typing.
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(notesBox(), &event);
  }

  QWidget* w() const { return form.window(); }
  void click(const char* button) { clickOn(control(w(), button)); }
  QPlainTextEdit* notesBox() const { return control<QPlainTextEdit>(w(), "Text1"); }
  QString caption(const char* label) const { return control<ui::Label>(w(), label)->caption(); }
  // Converted to RGB32 so that comparing with storedPlate compares pixels, not storage formats.
  QImage plate() const {
    return control<ui::Picture>(w(), "Image1")
        ->picture()
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
  static QImage storedPlate(int n) {
    return QImage(QStringLiteral(":/art/colour_vision/plates/%1.png").arg(n))
        .convertToFormat(QImage::Format_RGB32);
  }

  // The document the desktop was last handed, paragraph ends as CR.
  std::optional<docx::DocumentModel> exported() const {
    // Returns nullopt when nothing was opened or the file cannot be read, so callers that ASSERT
    // on it fail instead of dereferencing.
    if (office.viewer.opened.isEmpty()) return std::nullopt;
    QFile f(office.viewer.opened.last());
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // Limits large enough for the biggest notes these tests export.
    docx::PackageLimits roomy;
    roomy.maxStoryLength = 64LL << 20;
    roomy.maxPartSize = 256LL << 20;
    roomy.maxTotalInflated = 512LL << 20;
    roomy.maxInflateRatio = 1 << 20;  // a page of one repeated line packs tight
    roomy.maxMarkup = 64LL << 20;
    return docx::readDocx(f.readAll(), roomy);
  }
  void expectExportedAsShown() {
    // Captured before the export click, so the document is compared with the box as it stood at
    // export.
    const QString shown = form.notesText();
    click("Image4");
    // Lets the export finish before the viewer's record is read.
    QCoreApplication::processEvents();
    const auto document = exported();
    ASSERT_TRUE(document);
    // The inserted text ends with its line break, so the blank paragraph of
    // the new document follows it.
    EXPECT_EQ(document->text(0, document->size()),
              QString(shown).replace(kBreak, QStringLiteral("\r")) + QLatin1Char('\r'));
    // Every paragraph end in the document must be justified.
    for (const docx::Element& e : document->elements()) {
      if (e.kind == docx::Element::Kind::ParagraphEnd) {
        ASSERT_EQ(e.alignment, docx::Alignment::Justify);
      }
    }
  }

  // Order matters: office takes a path under documents, form takes the office services, and
  // messages refers to form.
  QTemporaryDir documents;
  testing::FakeOffice office{fakes, documents.filePath(QStringLiteral("docs"))};
  ColourVisionForm form{host, fakes.services, office.services, navigator};
  WatchingMessageBoxes messages{form};
};

// The first line is 7 characters plus CR LF, so kNotes.left(9) is exactly the first line with its
// break.
const QString kNotes = QStringLiteral("色觉与红绿色盲\r\n    视锥细胞有三种。\r\n");

// --- Opening ---------------------------------------------------------------

TEST_F(ColourVisionLab, OpensOnPlateOneWithTheNotes) {
  writeNotes(gbk(kNotes));
  open();
  EXPECT_EQ(w()->windowTitle(), QStringLiteral("色觉实验室"));
  // The design size is given in twips and converted to pixels by ui::twipsSize.
  EXPECT_EQ(w()->size(), ui::twipsSize(12108, 8832));
  EXPECT_EQ(plate(), storedPlate(1));
  EXPECT_EQ(caption("Label2"), QStringLiteral("图14-1"));
  EXPECT_EQ(caption("Label1"),
            QStringLiteral("    无论色觉正常或色觉异常者均能读出“6”，此图为示教图。"));
  EXPECT_EQ(form.notesText(), kNotes);
  EXPECT_TRUE(messages.shown.empty());
  // Opening must issue no MIDI commands.
  EXPECT_TRUE(fakes.midi.commands.isEmpty());
}

TEST_F(ColourVisionLab, ControlsStandWhereTheDesignPutsThem) {
  writeNotes(gbk(kNotes));
  open();
  // Each row holds a control name, its design rectangle in twips, and a caption, or nullptr where
  // the row gives none.
  const testing::Placed table[] = {
      {"Image45", {0, 0, 12108, 8832}, nullptr},
      {"Text1", {880, 3240, 5895, 4695}, nullptr},
      {"Image1", {7250, 3120, 3920, 3610}, nullptr},
      {"Label2", {10215, 6270, 930, 270}, "图14-1"},
      {"Label1", {7440, 6840, 3615, 855}, nullptr},
      {"Image2", {7320, 8160, 1260, 495}, "更换新图"},
      {"Image4", {8880, 8160, 1260, 495}, "导出资料"},
      {"Image3", {10440, 8160, 1260, 495}, "返回主选"},
  };
  // The callback also checks the colours of every JCButton on the form.
  testing::expectLayout(w(), table, [](QWidget* widget, const testing::Placed&) {
    if (auto* button = qobject_cast<ui::JCButton*>(widget)) {
      EXPECT_EQ(button->backColor(), QColor(0, 192, 0));
      EXPECT_EQ(button->foreColor(), QColor(Qt::white));
    }
  });
  EXPECT_TRUE(notesBox()->isVisible());
  EXPECT_FALSE(notesBox()->isReadOnly());
  EXPECT_EQ(notesBox()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(notesBox()->frameShape(), QFrame::NoFrame);
  // Exactly two labels, the plate number and its description.
  EXPECT_EQ(w()->findChildren<ui::Label*>().size(), 2) << "no credits label on this form";
}

TEST_F(ColourVisionLab, TheNewPlateButtonCyclesThroughAllFourteen) {
  writeNotes(gbk(kNotes));
  open();
  for (int click = 1; click <= 15; ++click) {
    SCOPED_TRACE(click);
    this->click("Image2");
    // Click k shows plate k % 14 + 1. Click 1 shows plate 2, click 13 shows plate 14, click 14
    // wraps to plate 1, and click 15 shows plate 2 again, so the wrap is covered.
    const int n = click % 14 + 1;
    EXPECT_EQ(plate(), storedPlate(n));
    EXPECT_EQ(caption("Label2"), QStringLiteral("图14-%1").arg(n));
    EXPECT_EQ(caption("Label1"), PlateDescriptions()[size_t(n - 1)]);
  }
  // Changing plates leaves the notes untouched.
  EXPECT_EQ(form.notesText(), kNotes);
}

TEST_F(ColourVisionLab, OpeningAgainStartsAtPlateOneAndReadsTheNotesOnce) {
  writeNotes(gbk(kNotes));
  open();
  click("Image2");
  click("Image2");
  // The typed edit must not survive reopening. The notes come back as the file's text exactly
  // once, neither edited nor doubled.
  QTest::keyClicks(notesBox(), QStringLiteral("abc"));
  click("Image3");
  testing::settle();
  clickOn(control(menu.window(), "Image9"));
  EXPECT_EQ(plate(), storedPlate(1));
  EXPECT_EQ(caption("Label2"), QStringLiteral("图14-1"));
  EXPECT_EQ(caption("Label1"), PlateDescriptions()[0]);
  EXPECT_EQ(form.notesText(), kNotes);
}

// --- The notes file --------------------------------------------------------

TEST_F(ColourVisionLab, AMissingNotesFileIsReportedBeforeTheFormShows) {
  // No notes file is written, so the load finds none.
  open();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0],
            (testing::ShownMessage{QStringLiteral("数据库已损坏，请重新安装本系统进行修复！"),
                                   platform::MessageIcon::None, platform::kDefaultMessageTitle}));
  // The report appeared while the form's window was not yet visible.
  EXPECT_FALSE(messages.formVisible[0]);
  EXPECT_EQ(plate(), storedPlate(1));
  EXPECT_EQ(caption("Label1"), PlateDescriptions()[0]);
  EXPECT_TRUE(form.notesText().isEmpty());
  expectExportedAsShown();
  // With empty notes the export holds only the new document's blank paragraph.
  EXPECT_EQ(exported()->text(0, exported()->size()), QStringLiteral("\r"));
}

struct BadNotes {
  const char* name;
  QByteArray bytes;  // written as the notes file, unless a folder stands there
  bool folder = false;
  bool message = false;  // the load reports the file
  QString shown;         // the box's text, CR LF line breaks
};

void PrintTo(const BadNotes& b, std::ostream* os) { *os << b.name; }

// Combines the fixture with a BadNotes parameter.
class NotesFile : public ColourVisionLab, public ::testing::WithParamInterface<BadNotes> {};

TEST_P(NotesFile, TheFormOpensAndExportsWhatTheBoxShows) {
  const BadNotes& b = GetParam();
  // A folder with the notes file's name makes reading fail; only this case expects a message.
  if (b.folder) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("mytext.dll")));
  } else {
    writeNotes(b.bytes);
  }
  open();
  EXPECT_EQ(messages.shown.size(), b.message ? 1u : 0u);
  EXPECT_EQ(form.notesText(), b.shown);
  EXPECT_EQ(caption("Label1"), PlateDescriptions()[0]);
  expectExportedAsShown();
}

// An empty file gives an empty box silently. A last line without a break gains CR LF. Bytes that
// are not valid GBK show as U+FFFD and still end with a break. The folder case is reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotesFile,
    ::testing::Values(BadNotes{"empty", "", false, false, ""},
                      BadNotes{"last_line_without_break", "one\r\ntwo", false, false,
                               "one\r\ntwo\r\n"},
                      BadNotes{"not_valid_gbk", "ok\x81\x20\xd1\r\n\xfe", false, false,
                               QStringLiteral("ok\uFFFD \uFFFD\r\n\uFFFD\r\n")},
                      BadNotes{"a_folder", "", true, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Notes of the largest size read.
TEST_F(ColourVisionLab, NotesUpToTheLimitAreShownAndExportedWhole) {
  const QString line =
      QStringLiteral("红绿色盲是伴X染色体隐性遗传病，男性患者多于女性患者。") + kBreak;
  // count is the number of whole lines that fit in kMaxNotesBytes, so the file stays within the
  // limit.
  const qsizetype count = kMaxNotesBytes / gbk(line).size();
  writeNotes(gbk(line).repeated(count));
  open();
  EXPECT_TRUE(messages.shown.empty());
  // Compared with == inside EXPECT_TRUE, so a failure does not print the very long strings.
  EXPECT_TRUE(form.notesText() == line.repeated(count));
  expectExportedAsShown();
}

// Past the box's bounds a file is refused as an unreadable one: a line of a
// megabyte took the form 42 s to open, a megabyte of line feeds 489 MB.
TEST_F(ColourVisionLab, NotesPastTheBoxsBoundsAreRefusedAndReported) {
  for (const QByteArray& bytes :
       {QByteArray(kMaxNotesBytes - 2, 'a') + "\r\n", QByteArray(kMaxNotesBytes, '\n')}) {
    writeNotes(bytes);
    open();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, ColourVisionForm::kUnreadableNotes);
    EXPECT_TRUE(form.notesText().isEmpty());
    // Closes the form and clears the record, so the next round's open reports its own single
    // message.
    click("Image3");
    messages.shown.clear();
  }
}

// A paste goes in only while the box stays within its bounds: the line it
// joins, the lines and the characters of the box.
TEST_F(ColourVisionLab, APasteThatWouldPassTheBoxsBoundsChangesNothing) {
  writeNotes(gbk(kNotes));
  // A line exactly at the length bound.
  const QString longest(kMaxNotesLineLength, QLatin1Char('a'));
  const struct {
    const char* name;
    QString pasted;
    bool taken;
  } cases[] = {
      {"a short line", QStringLiteral("红绿色盲\n"), true},
      {"the longest line", longest + QLatin1Char('\n'), true},
      {"a line too long", longest + QStringLiteral("a\n"), false},
      {"joining the line after it", longest, false},
      {"a megabyte of letters", QString(kMaxNotesLength, QLatin1Char('a')), false},
      {"a megabyte of right-to-left marks", QString(kMaxNotesLength, QChar(0x200F)), false},
      {"too many lines", QString(kMaxNotesLines, QLatin1Char('\n')), false},
      {"too many paragraphs", QString(kMaxNotesLines, QChar::ParagraphSeparator), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case reopens the form, so it starts from the file's text again.
    open();
    notesBox()->setFocus();
    // At the start of the second line, which holds text after the cursor.
    QTest::keyClick(notesBox(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(notesBox(), Qt::Key_Down);
    QGuiApplication::clipboard()->setText(c.pasted);
    QTest::keyClick(notesBox(), Qt::Key_V, Qt::ControlModifier);
    const QString second = QStringLiteral("    视锥细胞有三种。\r\n");
    QString pasted = c.pasted;
    pasted.replace(QLatin1Char('\n'), kBreak);
    // An accepted paste lands between the first line and the second, with LF turned into CR LF. A
    // refused one leaves kNotes. Pasting the longest line without a break joins it to the second
    // line's text and passes the bound.
    EXPECT_TRUE(form.notesText() == (c.taken ? kNotes.left(9) + pasted + second : kNotes));
    // Closes the form so the next case starts from the unedited file.
    click("Image3");
  }
  EXPECT_TRUE(messages.shown.empty());
}

// The three ways text reaches the notes box.
enum class Entry { Paste, Drop, Typing };

// The bounds hold exactly, in the box as in the file: each case stands at a
// bound, or one past it. A line break after the last line leaves an empty
// line that is no line of the notes.
TEST_F(ColourVisionLab, TheBoxsBoundsHoldExactlyForPastesDropsAndTyping) {
  // One letter short of the line bound, so a single insertion reaches it exactly.
  const QByteArray letters(kMaxNotesLineLength - 1, 'a');
  const QByteArray fullLines = (letters + "\n").repeated(256);  // 1,048,576 characters
  // Inserting a letter into the last empty block makes a new line, which is one too many at the
  // line bound. fullLines is the most characters, since one more than it is refused and one fewer
  // accepts a letter.
  const struct {
    const char* name;
    QByteArray notes;
    int line, column;  // where the text goes; line -1 for after the last line break
    QString text;
    bool taken;
  } cases[] = {
      {"most lines, a letter in a line", QByteArray("x\n").repeated(kMaxNotesLines), 0, 0,
       QStringLiteral("Q"), true},
      {"most lines, a line too many", QByteArray("x\n").repeated(kMaxNotesLines), 0, 0,
       QStringLiteral("\n"), false},
      {"most lines, a letter after them", QByteArray("x\n").repeated(kMaxNotesLines), -1, 0,
       QStringLiteral("Q"), false},
      {"a line fewer, a new line", QByteArray("x\n").repeated(kMaxNotesLines - 1), 0, 0,
       QStringLiteral("\n"), true},
      {"a line fewer, two lines", QByteArray("x\n").repeated(kMaxNotesLines - 1), 0, 1,
       QStringLiteral("Q\nR"), true},
      {"a line fewer, three lines", QByteArray("x\n").repeated(kMaxNotesLines - 1), 0, 1,
       QStringLiteral("Q\nR\nS"), false},
      {"the longest line", letters + "\nb\n", 0, 7, QStringLiteral("Q"), true},
      {"a line too long", letters + "a\nb\n", 0, 7, QStringLiteral("Q"), false},
      {"the longest line, joined", letters + "\nb\n", 0, 0, QStringLiteral("Q\nb"), true},
      {"a line too long, joined", letters + "\nb\n", 0, 0, QStringLiteral("Q\nbb"), false},
      {"most characters", fullLines.chopped(2) + "\n", 5, 0, QStringLiteral("Q"), true},
      {"a character too many", fullLines, 5, 0, QStringLiteral("Q"), false},
  };
  for (const Entry entry : {Entry::Paste, Entry::Drop, Entry::Typing}) {
    for (const auto& c : cases) {
      // Typing takes one key at a time; only single keys are typed.
      if (entry == Entry::Typing && c.text.size() > 1) continue;
      SCOPED_TRACE(std::string(c.name) + ", by " +
                   (entry == Entry::Paste  ? "paste"
                    : entry == Entry::Drop ? "drop"
                                           : "typing"));
      writeNotes(c.notes);
      open();
      // No message means the notes loaded, so the box holds the case's text.
      ASSERT_TRUE(messages.shown.empty());
      QPlainTextEdit* box = notesBox();
      box->setFocus();
      // Line -1 is the last block, the empty one after the final line break.
      QTextCursor at(c.line < 0 ? box->document()->lastBlock()
                                : box->document()->findBlockByNumber(c.line));
      // Moves the caret right by column characters within the chosen line.
      at.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, c.column);
      box->setTextCursor(at);
      // Keeps the caret on screen, so its rectangle's centre lies inside the viewport where the
      // drop is aimed.
      box->ensureCursorVisible();
      const QString before = box->toPlainText();
      // The caret position is recorded to build the expected text by insertion.
      const int position = at.position();
      switch (entry) {
        case Entry::Paste:
          QGuiApplication::clipboard()->setText(c.text);
          QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
          break;
        case Entry::Drop: {
          QMimeData data;
          data.setText(c.text);
          const QPoint point = box->cursorRect(at).center();
          // A drag enter precedes the drop, and both are sent to the viewport at the caret's
          // point, so the drop lands where the caret stands.
          QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, {});
          QCoreApplication::sendEvent(box->viewport(), &enter);
          QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, {});
          QCoreApplication::sendEvent(box->viewport(), &drop);
          break;
        }
        case Entry::Typing:
          if (c.text == QStringLiteral("\n")) {
            // A line break is typed as the Return key.
            QTest::keyClick(box, Qt::Key_Return);
          } else {
            QTest::keyClicks(box, c.text);
          }
          break;
      }
      // The box's plain text uses LF, so the expected text inserts the case's text as it is at the
      // recorded position.
      EXPECT_TRUE(box->toPlainText() ==
                  (c.taken ? QString(before).insert(position, c.text) : before));
      click("Image3");
    }
  }
}

// A key that takes a line break out joins two lines, and is refused as
// typing is where the joined line would be too long.
TEST_F(ColourVisionLab, AKeyThatJoinsTwoLinesKeepsTheLineBound) {
  // Two halves joined make the longest line; one extra letter on either side makes the join one
  // too long.
  const QByteArray half(kMaxNotesLineLength / 2, 'a');
  const struct {
    const char* name;
    QByteArray notes;
    int line;  // the caret stands at its end, or at the next line's start for Backspace
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool joined;
  } cases[] = {
      {"Delete, longest line", half + "\n" + half + "\n", 0, Qt::Key_Delete, {}, true},
      {"Delete, a line too long", half + "\n" + half + "a\n", 0, Qt::Key_Delete, {}, false},
      {"Backspace, longest line", half + "\n" + half + "\n", 1, Qt::Key_Backspace, {}, true},
      {"Backspace, a line too long", half + "a\n" + half + "\n", 1, Qt::Key_Backspace, {}, false},
      {"Ctrl+Delete, a line too long", half + "\n" + half + "a\n", 0, Qt::Key_Delete,
       Qt::ControlModifier, false},
      {"Ctrl+Backspace, a line too long", half + "a\n" + half + "\n", 1, Qt::Key_Backspace,
       Qt::ControlModifier, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeNotes(c.notes);
    open();
    QPlainTextEdit* box = notesBox();
    box->setFocus();
    QTextCursor at(box->document()->findBlockByNumber(c.line));
    if (c.key == Qt::Key_Delete) at.movePosition(QTextCursor::EndOfBlock);
    box->setTextCursor(at);
    QTest::keyClick(box, c.key, c.modifiers);
    // The notes end with a break, so unjoined there are three blocks, two lines and the empty last
    // one; a join leaves two.
    EXPECT_EQ(box->document()->blockCount(), c.joined ? 2 : 3);
    click("Image3");
  }
}

// Input-method text is typing too.
TEST_F(ColourVisionLab, AnInputMethodCommitPastTheLineBoundIsRefused) {
  // The line is one short of the bound. The first commit fills it and the second must be refused.
  writeNotes(QByteArray(kMaxNotesLineLength - 1, 'a') + "\n");
  open();
  notesBox()->setFocus();
  commit(QStringLiteral("色"));
  commit(QStringLiteral("盲"));
  EXPECT_TRUE(form.notesText() ==
              QStringLiteral("色") + QString(kMaxNotesLineLength - 1, QLatin1Char('a')) + kBreak);
}

// --- Export ----------------------------------------------------------------

TEST_F(ColourVisionLab, EditedNotesAreExportedAsEditedAndTheFileStaysAsItWas) {
  writeNotes(gbk(kNotes));
  open();
  notesBox()->setFocus();
  // Ctrl+End puts the caret after the last break, so the commits start a new line.
  QTest::keyClick(notesBox(), Qt::Key_End, Qt::ControlModifier);
  commit(QStringLiteral("我的笔记"));
  QTest::keyClick(notesBox(), Qt::Key_Return);
  commit(QStringLiteral("第二行"));
  // Return adds a CR LF, and the last line has no break.
  EXPECT_EQ(form.notesText(), kNotes + QStringLiteral("我的笔记\r\n第二行"));
  expectExportedAsShown();
  // A second export opens a new document rather than reusing the first.
  click("Image4");
  QCoreApplication::processEvents();
  EXPECT_EQ(office.viewer.opened.size(), 2) << "each export opens its own document";
  QFile f(notesPath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The file keeps its original bytes; edits are never written back.
  EXPECT_EQ(f.readAll(), gbk(kNotes));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ColourVisionLab, WithoutWordTheExportOnlyShowsTheReminder) {
  writeNotes(gbk(kNotes));
  // With the fake office's viewer absent, the export can only show the reminder.
  office.viewer.present = false;
  open();
  // The plate is moved first, so the test also shows the failed export leaves plate 2 and the
  // notes in place.
  click("Image2");
  click("Image4");
  QCoreApplication::processEvents();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0],
            (testing::ShownMessage{QStringLiteral("抱歉，您还未正确安装OFFICE，请检查！"),
                                   platform::MessageIcon::Critical, QStringLiteral("特别提醒")}));
  EXPECT_TRUE(office.viewer.opened.isEmpty());
  EXPECT_EQ(form.notesText(), kNotes);
  EXPECT_EQ(caption("Label2"), QStringLiteral("图14-2"));
}

}  // namespace
}  // namespace tess::colour_vision
