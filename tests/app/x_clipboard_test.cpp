// Every text box of every form takes a paste and a drop from another program
// through the real clipboard of an X display: the test starts its own Xvfb,
// and xclip owns the clipboard or the selection. The owner answers, answers
// once and exits, is stopped, offers only a picture or offers a huge text;
// whatever it does, the program answers again and keeps running.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>

#include "app/forms.h"
#include "office_fakes.h"
#include "platform/fonts.h"
#include "run_tests.h"
#include "shell_fixture.h"
#include "ui/fonts.h"

namespace tess {
namespace {

using shell::Destination;

enum class PasteWay { CtrlV, ShiftInsert, MiddleButton, Menu, Drop };
enum class Owner { Answers, AnswersOnceAndExits, Stopped, OffersAPicture, OffersHugeText };

const char* pasteWayName(PasteWay way) {
  switch (way) {
    case PasteWay::CtrlV: return "CtrlV";
    case PasteWay::ShiftInsert: return "ShiftInsert";
    case PasteWay::MiddleButton: return "MiddleButton";
    case PasteWay::Menu: return "Menu";
    case PasteWay::Drop: return "Drop";
  }
  return "";
}

const char* ownerName(Owner owner) {
  switch (owner) {
    case Owner::Answers: return "Answers";
    case Owner::AnswersOnceAndExits: return "AnswersOnceAndExits";
    case Owner::Stopped: return "Stopped";
    case Owner::OffersAPicture: return "OffersAPicture";
    case Owner::OffersHugeText: return "OffersHugeText";
  }
  return "";
}

// Past every box's bounds, the notes' million characters among them.
constexpr qsizetype kHugeLength = 2 << 20;
const QString kShort = QStringLiteral("Q");

// The strand boxes keep only the letters that match the exercise's strand.
enum class Takes { Text, Nothing, WhatTheFormChecks };

struct Box {
  const char* name;
  Destination destination;
  const char* menuButton;
  const char* control;
  // The ways in the box offers: a genotype box has no menu, only some boxes
  // take drops, Ctrl+V types a character the filtered boxes drop.
  std::vector<PasteWay> ways;
  // What the box keeps of a short text and of a huge one.
  Takes takes;
  qsizetype room;
};

const std::vector<PasteWay> kEveryWay = {PasteWay::CtrlV, PasteWay::ShiftInsert,
                                         PasteWay::MiddleButton, PasteWay::Menu, PasteWay::Drop};
const std::vector<PasteWay> kFilteredWays = {PasteWay::ShiftInsert, PasteWay::MiddleButton,
                                             PasteWay::Menu};
const std::vector<PasteWay> kGenotypeWays = {PasteWay::ShiftInsert, PasteWay::MiddleButton,
                                             PasteWay::Drop};

const Box kNotes{"Notes", Destination::ColourVision, "Image9", "Text1", kEveryWay, Takes::Text, 0};
const Box kPaperTitle{
    "PaperTitle", Destination::QuestionBank, "Image10", "Text6", kEveryWay, Takes::Text, 15};

const Box kBoxes[] = {
    kNotes,
    kPaperTitle,
    {"SingleChoiceCount", Destination::QuestionBank, "Image10", "Text1", kFilteredWays, Takes::Text,
     2},
    {"MultipleChoiceCount", Destination::QuestionBank, "Image10", "Text3", kFilteredWays,
     Takes::Text, 2},
    {"ShortAnswerCount", Destination::QuestionBank, "Image10", "Text5", kFilteredWays, Takes::Text,
     2},
    {"ExperimentCount", Destination::QuestionBank, "Image10", "Text4", kFilteredWays, Takes::Text,
     2},
    {"CrossFather", Destination::Cross, "Image4", "Text1", kGenotypeWays, Takes::Text, 6},
    {"CrossMother", Destination::Cross, "Image4", "Text2", kGenotypeWays, Takes::Text, 6},
    {"SelfCross", Destination::SelfCross, "Image5", "Text1", kGenotypeWays, Takes::Text, 6},
    {"TestCrossMother", Destination::TestCross, "Image6", "Text1", kGenotypeWays, Takes::Text, 6},
    {"ProteinComplement", Destination::Protein, "Image2", "Text1", kFilteredWays,
     Takes::WhatTheFormChecks, 18},
    {"ProteinMessenger", Destination::Protein, "Image2", "Text2", kFilteredWays,
     Takes::WhatTheFormChecks, 18},
    {"AminoAcidList", Destination::Protein, "Image2", "Combo1_0", kEveryWay, Takes::Text, 32767},
    {"LastAminoAcidList", Destination::Protein, "Image2", "Combo1_5", kEveryWay, Takes::Text,
     32767},
    {"DrawCount",
     Destination::Segregation,
     "Image3",
     "Text4",
     {PasteWay::ShiftInsert, PasteWay::MiddleButton},
     Takes::Nothing,
     0},
};

// A program that owns the clipboard, or the selection for the middle button.
class ClipboardOwner {
 public:
  ClipboardOwner(Owner owner, QClipboard::Mode mode, const QString& folder) {
    const QString selection =
        mode == QClipboard::Selection ? QStringLiteral("primary") : QStringLiteral("clipboard");
    QStringList args = {QStringLiteral("-quiet"), QStringLiteral("-selection"), selection};
    QByteArray offered = kShort.toUtf8();
    if (owner == Owner::AnswersOnceAndExits)
      args << QStringLiteral("-loops") << QStringLiteral("1");
    if (owner == Owner::OffersHugeText) offered = QByteArray(kHugeLength, 'Q');
    if (owner == Owner::OffersAPicture) {
      const QString picture = folder + QStringLiteral("/picture.png");
      QImage image(8, 8, QImage::Format_RGB32);
      image.fill(Qt::red);
      image.save(picture);
      args << QStringLiteral("-t") << QStringLiteral("image/png") << picture;
      offered.clear();
    }
    QSignalSpy taken(QGuiApplication::clipboard(), &QClipboard::changed);
    process_.start(QStringLiteral("xclip"), args);
    process_.write(offered);
    process_.closeWriteChannel();
    for (int i = 0; i < 100 && taken.isEmpty(); ++i) taken.wait(50);
    owns_ = !taken.isEmpty();
    if (owner == Owner::Stopped) ::kill(static_cast<pid_t>(process_.processId()), SIGSTOP);
  }
  ~ClipboardOwner() {
    process_.kill();
    process_.waitForFinished();
    QCoreApplication::processEvents();
  }
  bool owns() const { return owns_; }

 private:
  QProcess process_;
  bool owns_ = false;
};

struct Case {
  Box box;
  PasteWay way;
  Owner owner;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.box.name << " " << pasteWayName(c.way) << " " << ownerName(c.owner);
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return std::string(info.param.box.name) + "_" + pasteWayName(info.param.way) + "_" +
         ownerName(info.param.owner);
}

std::vector<Case> cases(const std::vector<Box>& boxes, const std::vector<Owner>& owners,
                        bool drops) {
  std::vector<Case> all;
  for (const Box& box : boxes) {
    for (const PasteWay way : box.ways) {
      if (way == PasteWay::Drop && !drops) continue;
      for (const Owner owner : owners) all.push_back({box, way, owner});
    }
  }
  return all;
}

struct Paste : testing::ShellFixture, ::testing::WithParamInterface<Case> {
  Paste() { navigator.setMenu(&menu); }

  QWidget* boxWidget() const {
    QWidget* control = testing::control(navigator.form(GetParam().box.destination)->window(),
                                        GetParam().box.control);
    if (auto* list = qobject_cast<QComboBox*>(control)) return list->lineEdit();
    return control;
  }
  QString boxText() const {
    QWidget* box = boxWidget();
    if (auto* notes = qobject_cast<QPlainTextEdit*>(box)) return notes->toPlainText();
    return qobject_cast<QLineEdit*>(box)->text();
  }
  void emptyBox() const {
    QWidget* box = boxWidget();
    if (auto* notes = qobject_cast<QPlainTextEdit*>(box)) {
      notes->setPlainText(QString());
    } else {
      qobject_cast<QLineEdit*>(box)->setText(QString());
    }
  }

  // Pastes or drops what the owner offers, as a student does.
  void paste(PasteWay way) const {
    QWidget* box = boxWidget();
    auto* notes = qobject_cast<QPlainTextEdit*>(box);
    QWidget* surface = notes ? notes->viewport() : box;
    const QPoint centre = surface->rect().center();
    switch (way) {
      case PasteWay::CtrlV: QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); return;
      case PasteWay::ShiftInsert: QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); return;
      case PasteWay::MiddleButton: QTest::mouseClick(surface, Qt::MiddleButton, {}, centre); return;
      case PasteWay::Menu: {
        QContextMenuEvent event(QContextMenuEvent::Mouse, centre, surface->mapToGlobal(centre));
        QCoreApplication::sendEvent(surface, &event);
        auto* menu = box->findChild<QMenu*>();
        ASSERT_NE(menu, nullptr);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
          if (action->text().startsWith(QStringLiteral("&Paste"))) paste = action;
        }
        ASSERT_NE(paste, nullptr);
        if (paste->isEnabled()) paste->trigger();
        menu->close();
        return;
      }
      case PasteWay::Drop: {
        // Like an X drop's, the data are asked of the other program when read.
        const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(offered, nullptr);
        QDragEnterEvent enter(centre, Qt::CopyAction, offered, Qt::LeftButton, {});
        QCoreApplication::sendEvent(surface, &enter);
        QDragMoveEvent move(centre, Qt::CopyAction, offered, Qt::LeftButton, {});
        QCoreApplication::sendEvent(surface, &move);
        QDropEvent drop(centre, Qt::CopyAction, offered, Qt::LeftButton, {});
        QCoreApplication::sendEvent(surface, &drop);
        return;
      }
    }
  }

  // What the box holds after the owner's offer, if the test can tell.
  std::optional<QString> expected() const {
    const Case& c = GetParam();
    if (c.box.takes == Takes::WhatTheFormChecks) return std::nullopt;
    switch (c.owner) {
      case Owner::Answers:
      case Owner::AnswersOnceAndExits: return c.box.takes == Takes::Text ? kShort : QString();
      case Owner::OffersHugeText: return QString(c.box.room, QLatin1Char('Q'));
      case Owner::Stopped:
      case Owner::OffersAPicture: return QString();
    }
    return std::nullopt;
  }

  // The paste and the program's next answer; returns the milliseconds it took.
  qint64 pasteAndCheck() {
    const Case& c = GetParam();
    openFromMenu(*navigator.form(c.box.destination), c.box.menuButton);
    emptyBox();
    boxWidget()->setFocus();
    QTemporaryDir folder;
    const ClipboardOwner owner(
        c.owner, c.way == PasteWay::MiddleButton ? QClipboard::Selection : QClipboard::Clipboard,
        folder.path());
    EXPECT_TRUE(owner.owns()) << "xclip took the clipboard";
    QElapsedTimer clock;
    clock.start();
    paste(c.way);
    QCoreApplication::processEvents();
    const qint64 took = clock.elapsed();
    std::cout << "[ timing ] " << c.box.name << " " << pasteWayName(c.way) << " "
              << ownerName(c.owner) << " " << took << " ms" << std::endl;
    if (const auto kept = expected()) {
      EXPECT_EQ(boxText(), *kept);
    }
    return took;
  }

  QTemporaryDir dir;
  testing::FakeOffice office{fakes, dir.filePath(QStringLiteral("docs"))};
  app::Forms forms{host, fakes.services, office.services, navigator, finder};
};

using PasteFromAnotherProgram = Paste;

TEST_P(PasteFromAnotherProgram, TheProgramAnswersAndKeepsRunning) {
  const qint64 took = pasteAndCheck();
  // A short paste is there at once (a menu takes its own time to open);
  // the owners that do not answer cost no wait for their answer.
  if (GetParam().owner == Owner::Answers && GetParam().way != PasteWay::Menu) {
    EXPECT_LT(took, 100);
  } else {
    EXPECT_LT(took, 2000);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBox, PasteFromAnotherProgram,
                         ::testing::ValuesIn(cases({std::begin(kBoxes), std::end(kBoxes)},
                                                   {Owner::Answers, Owner::AnswersOnceAndExits,
                                                    Owner::OffersAPicture, Owner::OffersHugeText},
                                                   true)),
                         caseName);

// Each way costs Qt's time-out of reading a clipboard, once.
using PasteFromAStoppedProgram = Paste;

TEST_P(PasteFromAStoppedProgram, CostsOneTimeOut) { EXPECT_LT(pasteAndCheck(), 20000); }

// A drop's owner offers its formats with the drag itself, so the stand-in
// above, which would be asked them at the drag's every move, is left out.
INSTANTIATE_TEST_SUITE_P(NotesAndATitle, PasteFromAStoppedProgram,
                         ::testing::ValuesIn(cases({kNotes, kPaperTitle}, {Owner::Stopped}, false)),
                         caseName);

// The X display of the test, started before the application connects to it.
class Display {
 public:
  bool start() {
    int fds[2];
    if (::pipe(fds) != 0) return false;
    const std::string fd = std::to_string(fds[1]);
    // It also ends with its last client, should the test crash.
    const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen",    "0",
                          "1280x1024x24", "-nolisten",  "tcp",      "-terminate", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned =
        posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string number;
    char ch = 0;
    while (spawned == 0 && ::read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
    ::close(fds[0]);
    if (spawned != 0 || number.empty()) return false;
    qputenv("DISPLAY", QByteArray(":") + number.c_str());
    return true;
  }
  ~Display() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_ = 0;
};

}  // namespace
}  // namespace tess

// This test's own main: the display comes before the application.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) {
    std::cout << "Xvfb or xclip is not installed: skipped" << std::endl;
    return tess::testing::kSkippedExit;
  }
  tess::Display display;
  if (!display.start()) {
    std::cerr << "Xvfb did not start" << std::endl;
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  tess::platform::installFontSubstitutions();
  tess::ui::setDefaultFormFont();
  return tess::testing::runAllTests();
}
