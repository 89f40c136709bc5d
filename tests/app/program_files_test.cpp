// Every file the program reads beside it, broken in each way a copy of the
// program may break it. The program, wired as it wires itself and playing
// through its real sound services, is used as a student uses it: it keeps
// running and says what its forms say for that case.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

#include "app/forms.h"
#include "demos/colour_vision/notes.h"
#include "docx/docx.h"
#include "docx/package.h"
#include "office_fakes.h"
#include "open_counter.h"
#include "platform/desktop/midi_sequencer.h"
#include "platform/desktop/wave_player.h"
#include "question_bank/bank.h"
#include "shell/sounds.h"
#include "shell_fixture.h"
#include "ui/list_box.h"

namespace tess {
namespace {

using testing::clickOn;
using testing::control;
using testing::ShownMessage;

// What the program does with a file.
enum class Use { Tune, Click, Module, Bank, Notes };

struct ProgramFile {
  const char* name;
  const char* path;  // in the program's folder
  Use use;
  int tune = 0;
};

const ProgramFile kFiles[] = {
    {"Tune1", "music/1.mid", Use::Tune, 1},
    {"Tune2", "music/2.mid", Use::Tune, 2},
    {"Tune3", "music/3.mid", Use::Tune, 3},
    {"Tune4", "music/4.mid", Use::Tune, 4},
    {"Tune5", "music/5.mid", Use::Tune, 5},
    {"Tune6", "music/6.mid", Use::Tune, 6},
    {"Tune7", "music/7.mid", Use::Tune, 7},
    {"ClickSound", "music/9.wav", Use::Click},
    {"SoundModule", "tessaline-sound.so", Use::Module},
    {"QuestionBank", "musir.dll", Use::Bank},
    {"Notes", "mytext.dll", Use::Notes},
};

enum class Breakage {
  AsBuilt,
  Missing,
  Empty,
  CutShort,
  AFolder,
  AFifo,
  ADanglingLink,
  AnEndlessDevice,
  OfTheWrongKind,
  AZipBomb,
  AMainPartCutShort,
  // Text files only: far larger than any real one, one line long, or of
  // nothing but line ends.
  OfTwoHundredMegabytes,
  OfOneTenMegabyteLine,
  OfOneLineJustUnderTheLimit,
  OfOneMegabyteOfLineFeeds,
};

const std::pair<Breakage, const char*> kBreakages[] = {
    {Breakage::AsBuilt, "AsBuilt"},
    {Breakage::Missing, "Missing"},
    {Breakage::Empty, "Empty"},
    {Breakage::CutShort, "CutShort"},
    {Breakage::AFolder, "AFolder"},
    {Breakage::AFifo, "AFifo"},
    {Breakage::ADanglingLink, "ADanglingLink"},
    {Breakage::AnEndlessDevice, "AnEndlessDevice"},
    {Breakage::OfTheWrongKind, "OfTheWrongKind"},
    {Breakage::AZipBomb, "AZipBomb"},
    {Breakage::AMainPartCutShort, "AMainPartCutShort"},
    {Breakage::OfTwoHundredMegabytes, "OfTwoHundredMegabytes"},
    {Breakage::OfOneTenMegabyteLine, "OfOneTenMegabyteLine"},
    {Breakage::OfOneLineJustUnderTheLimit, "OfOneLineJustUnderTheLimit"},
    {Breakage::OfOneMegabyteOfLineFeeds, "OfOneMegabyteOfLineFeeds"},
};

struct Cell {
  ProgramFile file;
  Breakage breakage;
};

std::string cellName(const Cell& cell) {
  for (const auto& [breakage, name] : kBreakages) {
    if (breakage == cell.breakage) return std::string(cell.file.name) + '_' + name;
  }
  return cell.file.name;
}

void PrintTo(const Cell& cell, std::ostream* os) { *os << cellName(cell); }

bool ofText(Breakage b) {
  return b == Breakage::OfTwoHundredMegabytes || b == Breakage::OfOneTenMegabyteLine ||
         b == Breakage::OfOneLineJustUnderTheLimit || b == Breakage::OfOneMegabyteOfLineFeeds;
}

// The cases the tests of the sounds and of the forms already take.
bool coveredElsewhere(const Cell& cell) {
  const Breakage b = cell.breakage;
  switch (cell.file.use) {
    case Use::Tune: return false;
    // A folder without music (sounds_test); no module (wave_player_test,
    // midi_sequencer_test).
    case Use::Click:
    case Use::Module: return b == Breakage::Missing;
    // BadBanks (question_bank_form_test).
    case Use::Bank: return b == Breakage::Missing || b == Breakage::Empty;
    // The notes file cases (colour_vision_form_test).
    case Use::Notes:
      return b == Breakage::Missing || b == Breakage::Empty || b == Breakage::AFolder;
  }
  return false;
}

// Faults of one kind of file: inside a .docx package only for the bank, of a
// text file only for the notes.
bool meaningless(const Cell& cell) {
  const Breakage b = cell.breakage;
  if (ofText(b)) return cell.file.use != Use::Notes;
  return (b == Breakage::AZipBomb || b == Breakage::AMainPartCutShort) &&
         cell.file.use != Use::Bank;
}

std::vector<Cell> cells() {
  std::vector<Cell> out;
  for (const ProgramFile& file : kFiles) {
    for (const auto& [breakage, name] : kBreakages) {
      const Cell cell{file, breakage};
      if (!coveredElsewhere(cell) && !meaningless(cell)) out.push_back(cell);
    }
  }
  return out;
}

// --- What the forms say ---------------------------------------------------

const ShownMessage kMusicBox{QStringLiteral("抱歉，请检查音频文件是否存在！"),
                             platform::MessageIcon::None, platform::kDefaultMessageTitle};
const ShownMessage kNotesBox{QStringLiteral("数据库已损坏，请重新安装本系统进行修复！"),
                             platform::MessageIcon::None, platform::kDefaultMessageTitle};

// Nothing stands there that opens as a file, or nothing that is read: too
// large, or of a line too long or too many lines for the notes box.
bool noFile(Breakage b) {
  return b == Breakage::Missing || b == Breakage::AFolder || b == Breakage::AFifo ||
         b == Breakage::ADanglingLink || b == Breakage::AnEndlessDevice ||
         b == Breakage::OfTwoHundredMegabytes || b == Breakage::OfOneTenMegabyteLine ||
         b == Breakage::OfOneLineJustUnderTheLimit || b == Breakage::OfOneMegabyteOfLineFeeds;
}

std::vector<ShownMessage> expectedBoxes(const Cell& cell) {
  switch (cell.file.use) {
    // Any tune that does not open is reported.
    case Use::Tune:
      return cell.breakage == Breakage::AsBuilt ? std::vector<ShownMessage>{}
                                                : std::vector{kMusicBox};
    // Notes that do not open are reported; whatever opens is shown as read.
    case Use::Notes:
      return noFile(cell.breakage) ? std::vector{kNotesBox} : std::vector<ShownMessage>{};
    // A bank that cannot be read is reported as the form opens; an export
    // or a paper that would hold no question is reported instead.
    case Use::Bank: {
      if (cell.breakage == Breakage::AsBuilt) return {};
      std::vector<ShownMessage> said{kNotesBox, kNotesBox};
      if (cell.breakage != Breakage::OfTheWrongKind) said.push_back(kNotesBox);
      return said;
    }
    // A sound that cannot play is silent.
    case Use::Click:
    case Use::Module: break;
  }
  return {};
}

// The notes box shows a file that opens as GBK text, every line ended by one
// line break.
QString shownNotes(QByteArray bytes) {
  if (bytes.endsWith('\r'))
    bytes += '\n';
  else if (!bytes.isEmpty() && !bytes.endsWith('\n'))
    bytes += "\r\n";
  QStringDecoder gbk("GBK");
  return QString(gbk.decode(bytes)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// --- The program's folder ---------------------------------------------------

QByteArray readAll(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QString builtFile(const char* path) { return QStringLiteral(TESS_RUNTIME_DIR "/") + path; }

// A file of another kind where this one belongs.
QByteArray otherKind(Use use, const QByteArray& built) {
  switch (use) {
    case Use::Tune: return readAll(builtFile("music/9.wav"));
    case Use::Click: return readAll(builtFile("music/1.mid"));
    case Use::Module: return readAll(QStringLiteral(TESS_OTHER_LIBRARY));
    case Use::Bank: return docx::writeDocx(docx::DocumentModel::blank()).value();
    case Use::Notes: break;
  }
  // The notes in the wrong encoding.
  QStringDecoder gbk("GBK");
  return QString(gbk.decode(built)).toUtf8();
}

// The built question bank packed again with its main part changed; its
// pictures are left out, which the reader takes.
QByteArray bankWithMainPart(const std::function<QByteArray(const QByteArray&)>& change) {
  docx::PackageReader built(readAll(builtFile("musir.dll")));
  std::vector<std::pair<QString, QByteArray>> parts;
  for (const char* name : {"[Content_Types].xml", "_rels/.rels", "word/_rels/document.xml.rels",
                           "word/document.xml"}) {
    const QString part = QString::fromLatin1(name);
    parts.emplace_back(part, built.part(part).value_or(QByteArray()));
  }
  parts.back().second = change(parts.back().second);
  return docx::writePackage(parts).value();
}

// The text of the notes as one line ended by CR LF, repeated to `size` bytes.
QByteArray oneLine(QByteArray built, qint64 size) {
  built.replace("\r\n", "");
  QByteArray line;
  while (line.size() + built.size() + 2 <= size) line += built;
  return line + "\r\n";
}

// Ends the run when a case does not come back: a read that waits for a FIFO's
// writer or never reaches the end of a device would otherwise hang CI.
class Watchdog {
 public:
  explicit Watchdog(std::string what)
      : what_(std::move(what)), thread_([this] {
          std::unique_lock lock(mutex_);
          if (!finished_.wait_for(lock, std::chrono::seconds(60), [this] { return done_; })) {
            std::fprintf(stderr, "%s: the program is stuck\n", what_.c_str());
            std::abort();
          }
        }) {}
  ~Watchdog() {
    {
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    finished_.notify_one();
    thread_.join();
  }

 private:
  std::string what_;
  std::mutex mutex_;
  std::condition_variable finished_;
  bool done_ = false;
  std::thread thread_;  // last, so that it starts after everything above
};

class BrokenFile : public ::testing::TestWithParam<Cell> {
 protected:
  BrokenFile() {
    for (const ProgramFile& file : kFiles) {
      const QString copy = path(file);
      EXPECT_TRUE(QDir().mkpath(QFileInfo(copy).path()));
      EXPECT_TRUE(QFile::copy(builtFile(file.path), copy)) << file.path;
    }
  }

  ~BrokenFile() override {
    // Every form, and the menu last.
    const std::vector<ui::Form*> all = forms.all();
    for (auto form = all.rbegin(); form != all.rend(); ++form) {
      if ((*form)->isLoaded()) (*form)->unload();
    }
    testing::settle();
  }

  QString path(const ProgramFile& file) const { return folder + QLatin1Char('/') + file.path; }

  void breakFile(const Cell& cell) {
    const QString file = path(cell.file);
    const QByteArray built = readAll(file);
    if (cell.breakage == Breakage::AsBuilt) return;
    ASSERT_TRUE(QFile::remove(file));
    switch (cell.breakage) {
      case Breakage::AsBuilt:
      case Breakage::Missing: return;
      case Breakage::Empty: return writeAll(file, QByteArray());
      case Breakage::CutShort: return writeAll(file, built.left(1024));
      case Breakage::AFolder: ASSERT_TRUE(QDir().mkdir(file)); return;
      case Breakage::AFifo:
        ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        return;
      case Breakage::ADanglingLink:
        ASSERT_TRUE(QFile::link(folder + QStringLiteral("/gone"), file));
        return;
      case Breakage::AnEndlessDevice:
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), file));
        return;
      case Breakage::OfTheWrongKind: return writeAll(file, otherKind(cell.file.use, built));
      // A few tens of kilobytes that inflate to 40 MiB.
      case Breakage::AZipBomb:
        return writeAll(file, bankWithMainPart([](const QByteArray& main) {
                          return main + QByteArray(40 << 20, ' ');
                        }));
      case Breakage::AMainPartCutShort:
        return writeAll(file, bankWithMainPart([](const QByteArray& main) {
                          return main.left(main.size() / 2);
                        }));
      case Breakage::OfTwoHundredMegabytes: {
        writeAll(file, built);
        QFile huge(file);
        ASSERT_TRUE(huge.resize(qint64(200) << 20));  // sparse: cheap to make
        return;
      }
      case Breakage::OfOneTenMegabyteLine: return writeAll(file, oneLine(built, 10 << 20));
      case Breakage::OfOneLineJustUnderTheLimit:
        return writeAll(file, oneLine(built, colour_vision::kMaxNotesBytes));
      case Breakage::OfOneMegabyteOfLineFeeds:
        return writeAll(file, QByteArray(colour_vision::kMaxNotesBytes, '\n'));
    }
  }

  static QWidget* shownWindow() { return testing::ShellFixture::shownWindow(); }

  void openFromMenu(const char* button) {
    ASSERT_EQ(shownWindow(), forms.menu().window());
    clickOn(control(forms.menu().window(), button));
    ASSERT_NE(shownWindow(), forms.menu().window()) << button;
  }

  // The student leaves by the close box and is back at the menu.
  void backToTheMenu() {
    testing::closeBox(shownWindow());
    EXPECT_EQ(shownWindow(), forms.menu().window());
    EXPECT_EQ(quitCode, -1);
  }

  // Sets the clock so that the next start of the music draws `tune`.
  void setClockToDraw(int tune) {
    for (int second = 0;; ++second) {
      fakes.clock.time = QDateTime(QDate(2026, 5, 4), QTime(9, 0)).addSecs(second);
      platform::Random twin = fakes.random;
      twin.reseed();
      if (twin.oneToN(7) == tune) return;
    }
  }

  // The cross laboratory's music: started, then stopped.
  void playMusic(int tune) {
    openFromMenu("Image4");
    auto* toggle = control<ui::Label>(shownWindow(), "Label11");
    ASSERT_NE(toggle, nullptr);
    setClockToDraw(tune);
    clickOn(toggle);
    EXPECT_EQ(toggle->caption(), shell::BackgroundMusicToggle::kStopCaption);
    clickOn(toggle);
    EXPECT_EQ(toggle->caption(), shell::BackgroundMusicToggle::kPlayCaption);
    backToTheMenu();
  }

  // The phage button plays the click as its laboratory opens.
  void click() {
    openFromMenu("Image1");
    backToTheMenu();
  }

  // A question previewed with a click and exported with a double click.
  void useBank(bool whole) {
    openFromMenu("Image10");
    QWidget* w = shownWindow();
    auto* list = control<ui::ListBox>(w, "List1");
    ASSERT_EQ(list->count(), question_bank::kBankTotal);
    const QPoint entry = list->visualItemRect(list->item(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry);
    EXPECT_EQ(control<ui::Picture>(w, "Image3")->picture().isNull(), !whole);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, entry);
    QCoreApplication::processEvents();
    ASSERT_EQ(office.viewer.opened.size(), whole ? 1 : 0) << "only a question is exported";
    if (whole) {
      const auto exported = docx::readDocx(readAll(office.viewer.opened[0]));
      ASSERT_TRUE(exported);
      EXPECT_NE(exported->text(0, exported->size()), QStringLiteral("\r"));
    }
    writePaperOf50(w, whole);
    backToTheMenu();
  }

  // A paper of the most questions a paper may hold: a bank that cannot be
  // read is not read again for each of them, and no paper is written.
  void writePaperOf50(QWidget* bank, bool whole) {
    testing::OpenCounter reads(folder, QStringLiteral("musir.dll"));
    ASSERT_TRUE(reads.watching());
    control<QLineEdit>(bank, "Text1")->setText(QStringLiteral("30"));
    control<QLineEdit>(bank, "Text3")->setText(QStringLiteral("20"));
    control<QLineEdit>(bank, "Text5")->setText(QStringLiteral("0"));
    control<QLineEdit>(bank, "Text4")->setText(QStringLiteral("0"));
    clickOn(control(bank, "Image1"));
    QCoreApplication::processEvents();
    ASSERT_EQ(office.viewer.opened.size(), whole ? 2 : 0) << "only a paper of questions";
    EXPECT_EQ(reads.opens(), 0) << "the bank was read when the form loaded";
  }

  void readNotes(const QString& shown) {
    openFromMenu("Image9");
    EXPECT_EQ(control<QPlainTextEdit>(shownWindow(), "Text1")->toPlainText(), shown);
    backToTheMenu();
  }

  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("程序 文件夹"));
  const QString module = folder + QStringLiteral("/tessaline-sound.so");
  platform::QtWavePlayer wave{module};
  // No audio device is tried, as on a machine without a sound card.
  platform::FluidSequencer midi{platform::FluidSequencer::kGeneralMidiSoundFont, {}, module};
  testing::FakeServices fakes{{.wave = &wave, .midi = &midi, .programFolder = folder}};
  testing::FakeOffice office{fakes, dir.filePath(QStringLiteral("docs"))};
  int quitCode = -1;
  ui::FormHost host{[this](int code) { quitCode = code; }};
  shell::Navigator navigator{fakes.services};
  testing::FakeFinder finder;
  app::Forms forms{host, fakes.services, office.services, navigator, finder};
};

TEST_P(BrokenFile, TheProgramKeepsRunningAndSaysWhatItsFormsSay) {
  const Cell& cell = GetParam();
  const Watchdog watchdog(cellName(cell));
  breakFile(cell);
  forms.menu().show();
  switch (cell.file.use) {
    case Use::Tune: playMusic(cell.file.tune); break;
    case Use::Click: click(); break;
    case Use::Module:
      click();
      playMusic(1);
      break;
    case Use::Bank: useBank(cell.breakage == Breakage::AsBuilt); break;
    case Use::Notes:
      readNotes(noFile(cell.breakage) ? QString() : shownNotes(readAll(path(cell.file))));
      break;
  }
  EXPECT_EQ(fakes.messages.shown, expectedBoxes(cell));
}

INSTANTIATE_TEST_SUITE_P(, BrokenFile, ::testing::ValuesIn(cells()),
                         [](const ::testing::TestParamInfo<Cell>& info) {
                           return cellName(info.param);
                         });

}  // namespace
}  // namespace tess
