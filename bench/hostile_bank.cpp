// Hostile question banks and notes on the program's real path, for /usr/bin/time -v:
//
//   hostile_bank make KIND REAL OUT   writes a hostile file made from the real
//                                  one: a bank from the real bank, notes from
//                                  the real notes
//   hostile_bank preview BANK      opens the question bank from the menu and
//                                  previews its first question
//   hostile_bank paper BANK [S,M,SH,E]   opens it and writes a paper of the
//                                  counts given, by default 50 single-choice
//                                  questions; the generator is reseeded until
//                                  they hold 单选题第1题
//   hostile_bank notes FOLDER [letters|rtl]   opens the colour-vision
//                                  laboratory from the menu, the program beside
//                                  FOLDER/mytext.dll, exports the notes and
//                                  copies them all; with letters or rtl, then
//                                  pastes 1 MiB of letters without a space or
//                                  of right-to-left marks, twice
//
//   hostile_bank figures BANK DIR  writes the preview of every question that
//                                  holds a picture into DIR, one PNG a key
//
// The kinds of bank: "pictures", the first question (单选题第1题) drawing one
// 5500 × 5500 PNG twelve times; "text", that question 3.5 million characters
// in one paragraph, "text-lines" the same in paragraphs of 500; "bookmarks",
// the 152 keys and 4,000 further bookmarks all spanning the whole text;
// "zipbomb", a main part that inflates to 300 MB; "random", 66 MB of random
// bytes; "cutshort", the main part cut in half. The kinds of notes: "notes",
// the real notes over and over to 200 MB; "notes-line", their text without
// line breaks to 10 MB, one line; "notes-mb-line", 1 MiB of letters on one
// line; "notes-feeds", 1 MiB of line feeds.
// The forms, the document engine and the system clipboard are the program's
// own; only the message boxes and the desktop's word processor are recorders.
#include <sys/resource.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "app/forms.h"
#include "docx/docx.h"
#include "docx/render.h"
#include "docx/units.h"
#include "fixtures.h"
#include "office/document_viewer.h"
#include "office/system_office.h"
#include "platform/desktop/instance_link.h"
#include "platform/desktop/system_services.h"
#include "platform/fonts.h"
#include "platform/random.h"
#include "question_bank/bank.h"
#include "question_bank/papers.h"
#include "shell/navigation.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/list_box.h"

namespace {

using namespace tess;

const QString kFirst = QStringLiteral("单选题第1题");

std::shared_ptr<docx::Picture> hugePicture() {
  QImage image(5500, 5500, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(QPen(Qt::black, 3));
  QRandomGenerator random(24);
  for (int i = 0; i < 700; ++i)
    p.drawLine(random.bounded(5500), random.bounded(5500), random.bounded(5500),
               random.bounded(5500));
  p.end();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return testing::pictureOf(png, 192, 192);
}

// The first questions that test the preview's bounds: a JPEG of 2,000 ×
// 2,000 with 20,000 empty scans ("scans") or 5,000 × 5,000 with 60,000
// ("scans-large"); a 10 × 10 PNG drawn at 400 or 4,096 sizes of about 546 ×
// 2,000 ("sizes", "sizes-4096"); 1,950 different 256 × 256 PNGs
// ("pictures-1950"); 500,000 characters in one paragraph, Latin and Hebrew
// by turns ("mixed"), a letter and 499,999 accents ("accents") or "a"s
// ("letters"). False for any other kind.
bool boundsCase(const QString& kind, docx::DocumentModel& bank, const docx::CharFormat& song) {
  const auto text = [&](QStringView unit, qsizetype repeats, QStringView lead = {}) {
    bank.appendText(lead.toString() + unit.toString().repeated(repeats), song);
  };
  if (kind == QLatin1String("scans") || kind == QLatin1String("scans-large")) {
    const bool large = kind == QLatin1String("scans-large");
    bank.appendPicture(
        testing::pictureOf(testing::jpegWithScans(large ? 5000 : 2000, large ? 5000 : 2000,
                                                  large ? 60'000 : 20'000),
                           400, 400),
        song);
  } else if (kind == QLatin1String("sizes") || kind == QLatin1String("sizes-4096")) {
    const QByteArray png = testing::pngPicture(Qt::darkGreen, 10, 10);
    for (int i = 0, n = kind == QLatin1String("sizes") ? 400 : 4096; i < n; ++i)
      bank.appendPicture(testing::pictureOf(png, 546, 2000 + i), song);
  } else if (kind == QLatin1String("pictures-1950")) {
    for (int i = 0; i < 1950; ++i)
      bank.appendPicture(
          testing::pictureOf(testing::pngPicture(QColor::fromRgb(QRgb(i * 997)), 256, 256), 256,
                             256),
          song);
  } else if (kind == QLatin1String("mixed")) {
    text(u"a\u05D0", 250'000);
  } else if (kind == QLatin1String("accents")) {
    text(u"\u0301", 499'999, u"a");
  } else if (kind == QLatin1String("letters")) {
    text(u"a", 500'000);
  } else {
    return false;
  }
  return true;
}

// The real bank with its first question replaced, by a picture drawn twelve
// times, by 3.5 million characters or by a case of the preview's bounds.
docx::DocumentModel firstQuestionReplaced(const QString& kind, const docx::DocumentModel& real) {
  const docx::CharFormat song{QStringLiteral("宋体"), 10.5};
  docx::DocumentModel bank;
  for (const QString& key : question_bank::questionList(std::nullopt).keys) {
    const qsizetype start = bank.size();
    if (key == kFirst) {
      bank.appendText(u"下图中哪一个与其余的不同？（　　）", song);
      bank.appendParagraphEnd(docx::Alignment::Left, song);
      if (kind == QLatin1String("pictures")) {
        const auto picture = hugePicture();
        for (int i = 0; i < 12; ++i) bank.appendPicture(picture, song);
      } else if (!boundsCase(kind, bank, song)) {
        const QString sentence = QStringLiteral("豌豆的高茎对矮茎为显性，下列叙述正确的是。");
        const int lineLength = kind == QLatin1String("text-lines") ? 500 : 3'500'000;
        QString line;
        for (qsizetype n = 0; n < 3'500'000;) {
          line.clear();
          while (line.size() < lineLength && n < 3'500'000) {
            const qsizetype take =
                std::min<qsizetype>({sentence.size(), lineLength - line.size(), 3'500'000 - n});
            line += sentence.left(take);
            n += take;
          }
          bank.appendText(line, song);
          if (n < 3'500'000) bank.appendParagraphEnd(docx::Alignment::Justify, song);
        }
      }
    } else if (const docx::Bookmark* b = real.findBookmark(key)) {
      bank.insertContent(bank.size(), real.slice(b->start, b->end));
    }
    bank.addBookmark(key, start, bank.size());
    bank.appendParagraphEnd(docx::Alignment::Left, song);
  }
  return bank;
}

// The real bank whose 152 keys and 4,000 further bookmarks all span its whole
// text: every question a paper copies brings all of them along.
docx::DocumentModel bookmarkFlood(docx::DocumentModel bank) {
  const qsizetype end = bank.size();
  for (const QString& key : question_bank::questionList(std::nullopt).keys)
    bank.addBookmark(key, 0, end);
  for (int n = 0; n < 4000; ++n) bank.addBookmark(QStringLiteral("书签%1").arg(n), 0, end);
  return bank;
}

// The real bank's package with its main part changed: the parts every
// package has and those its main part refers to, the pictures among them.
std::optional<QByteArray> mainPartChanged(const QByteArray& real,
                                          const std::function<QByteArray(QByteArray)>& change) {
  const QString main = QStringLiteral("word/document.xml");
  const QString mainRelationships = QStringLiteral("word/_rels/document.xml.rels");
  docx::PackageReader package(real);
  const auto relationships = package.part(mainRelationships);
  if (!relationships) return std::nullopt;
  QStringList names{QStringLiteral("[Content_Types].xml"), QStringLiteral("_rels/.rels"), main,
                    mainRelationships};
  static const QRegularExpression target(QStringLiteral("Target=\"([^\"]+)\""));
  for (auto m = target.globalMatch(QString::fromUtf8(*relationships)); m.hasNext();)
    names << QStringLiteral("word/") + m.next().captured(1);
  std::vector<std::pair<QString, QByteArray>> parts;
  for (const QString& name : names) {
    auto bytes = package.part(name);
    if (!bytes) return std::nullopt;
    parts.emplace_back(name, name == main ? change(std::move(*bytes)) : std::move(*bytes));
  }
  return docx::writePackage(parts);
}

// The real notes, GBK text with CR LF line ends, repeated to `size` bytes;
// in one line when their line ends are left out (no GBK byte pair holds a
// CR or an LF).
QByteArray notesRepeated(QByteArray notes, bool oneLine, qsizetype size) {
  if (oneLine) notes.removeIf([](char c) { return c == '\r' || c == '\n'; });
  return notes.repeated((size + notes.size() - 1) / notes.size());
}

std::optional<QByteArray> hostile(const QString& kind, const QByteArray& real) {
  if (kind == QLatin1String("notes")) return notesRepeated(real, false, 200LL << 20);
  if (kind == QLatin1String("notes-line")) return notesRepeated(real, true, 10LL << 20);
  if (kind == QLatin1String("notes-mb-line")) return QByteArray(1 << 20, 'a');
  if (kind == QLatin1String("notes-feeds")) return QByteArray(1 << 20, '\n');
  if (kind == QLatin1String("random")) {
    QByteArray bytes(66LL << 20, Qt::Uninitialized);
    QRandomGenerator(24).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return bytes;
  }
  if (kind == QLatin1String("zipbomb"))
    return mainPartChanged(real, [](QByteArray main) {
      // Blanks before the body's end: well-formed, and next to nothing zipped.
      return main.insert(main.lastIndexOf("</w:body>"), QByteArray(300LL << 20, ' '));
    });
  if (kind == QLatin1String("cutshort"))
    return mainPartChanged(real, [](QByteArray main) { return main.left(main.size() / 2); });
  const auto bank = docx::readDocx(real);
  if (!bank) return std::nullopt;
  return docx::writeDocx(kind == QLatin1String("bookmarks") ? bookmarkFlood(*bank)
                                                            : firstQuestionReplaced(kind, *bank));
}

int make(const QString& kind, const QString& realPath, const QString& out) {
  QFile in(realPath);
  if (!in.open(QIODevice::ReadOnly)) return 2;
  const auto bytes = hostile(kind, in.readAll());
  if (!bytes) return 3;
  QFile file(out);
  if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size()) return 4;
  std::printf("%s: %lld bytes\n", qPrintable(out), static_cast<long long>(bytes->size()));
  return 0;
}

int figures(const QString& bankPath, const QString& folder) {
  QFile in(bankPath);
  if (!in.open(QIODevice::ReadOnly)) return 2;
  const auto bank = docx::readDocx(in.readAll());
  if (!bank) return 3;
  QDir().mkpath(folder);
  for (const QString& key : question_bank::questionList(std::nullopt).keys) {
    const docx::Bookmark* b = bank->findBookmark(key);
    if (!b) continue;
    const docx::DocumentModel question = bank->slice(b->start, b->end);
    const bool figure =
        std::any_of(question.elements().begin(), question.elements().end(),
                    [](const docx::Element& e) { return e.kind == docx::Element::Kind::Picture; });
    if (figure && !docx::renderContent(question).save(folder + QLatin1Char('/') + key + ".png"))
      return 4;
    if (figure) std::printf("%s\n", qPrintable(key));
  }
  return 0;
}

class Messages final : public platform::MessageBoxes {
 public:
  void show(const QString& text, platform::MessageIcon, const QString&) override {
    std::printf("message: %s\n", qPrintable(text));
  }
};

class Viewer final : public office::DocumentViewer {
 public:
  bool available() const override { return true; }
  void open(const QString& path, std::function<void()>) override { opened << path; }
  QStringList opened;
};

class NoOtherInstance final : public platform::WindowFinder {
 public:
  bool previousInstance() const override { return false; }
  quintptr findWindow(const QString&) override { return 0; }
  void restoreAndRaise(quintptr) override {}
};

long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

template <typename T>
T* control(QWidget* window, const char* name) {
  return window->findChild<T*>(QString::fromLatin1(name));
}

int run(int argc, char** argv, const QString& mode, const QString& path,
        const QStringList& counts) {
  QApplication app(argc, argv);
  platform::installFontSubstitutions();
  ui::setDefaultFormFont();
  QTemporaryDir dir;
  const bool notes = mode == QLatin1String("notes");
  // The notes are read where they lie, however large; a bank is copied
  // beside a program of its own.
  QString folder = path;
  if (!notes) {
    folder = dir.filePath(QStringLiteral("program"));
    QDir().mkpath(folder);
    if (!QFile::copy(path, folder + QStringLiteral("/musir.dll"))) return 2;
  }

  Messages messages;
  platform::SystemServices system(messages, folder);
  const platform::Services& services = system.services();
  platform::Random& random = *services.random;
  Viewer viewer;
  office::SystemOffice office(services, viewer,
                              [docs = dir.filePath(QStringLiteral("docs"))] { return docs; });
  ui::FormHost host([](int) {});
  shell::Navigator navigator(services);
  NoOtherInstance finder;
  app::Forms forms(host, services, office.services(), navigator, finder);
  forms.menu().show();

  QElapsedTimer timer;
  timer.start();
  Q_EMIT control<ui::JCButton>(forms.menu().window(), notes ? "Image9" : "Image10")->clicked();
  QWidget* lab = nullptr;
  for (ui::Form* form : forms.all())
    if (form != &forms.menu() && form->isLoaded()) lab = form->window();
  if (!lab) return 5;
  app.processEvents();
  std::printf("open: %lld ms\n", static_cast<long long>(timer.restart()));

  if (mode == QLatin1String("preview")) {
    control<ui::ListBox>(lab, "List1")->setListIndex(0);
    app.processEvents();
    const QPixmap shown = control<ui::Picture>(lab, "Image3")->picture();
    std::printf("preview: %lld ms, %d × %d\n", static_cast<long long>(timer.restart()),
                shown.width(), shown.height());
  } else if (notes) {
    auto* box = control<QPlainTextEdit>(lab, "Text1");
    const qsizetype shown = box->toPlainText().size();
    Q_EMIT control<ui::JCButton>(lab, "Image4")->clicked();
    app.processEvents();
    const long long ms = timer.restart();
    if (viewer.opened.size() != 1) return 6;
    box->selectAll();
    box->copy();
    app.processEvents();
    const long long copyMs = timer.restart();
    const QString paste = argc >= 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    if (!paste.isEmpty()) {
      const QChar mark = paste == QLatin1String("rtl") ? QChar(0x200F) : QLatin1Char('a');
      QGuiApplication::clipboard()->setText(QString(1 << 20, mark));
      for (int i = 0; i < 2; ++i) box->paste();
      app.processEvents();
    }
    std::printf(
        "export: %lld ms, %lld characters shown, %lld bytes, copied in %lld ms, "
        "%lld characters after pasting in %lld ms\n",
        ms, static_cast<long long>(shown),
        static_cast<long long>(QFileInfo(viewer.opened[0]).size()), copyMs,
        static_cast<long long>(box->toPlainText().size()), static_cast<long long>(timer.restart()));
  } else {
    // The counts of the four kinds: the design's, or those given.
    const char* boxes[] = {"Text1", "Text3", "Text5", "Text4"};
    for (int k = 0; k < 4 && k < counts.size(); ++k)
      control<QLineEdit>(lab, boxes[k])->setText(counts[k]);
    // As after the music or a simulation has reseeded the generator: until
    // the single-choice picks hold the first question.
    for (int tries = 0; tries < 1000; ++tries) {
      platform::Random twin = random;
      if (question_bank::PickQuestions(question_bank::QuestionType::SingleChoice,
                                       question_bank::CountValue(counts.value(0)), 93, twin)
              .contains(kFirst))
        break;
      random.reseed();
    }
    timer.restart();
    Q_EMIT control<ui::JCButton>(lab, "Image1")->clicked();
    app.processEvents();
    const long long ms = timer.restart();
    if (viewer.opened.size() > 1) return 6;
    if (viewer.opened.empty()) {
      // An unreadable bank writes no paper; its message is printed above.
      std::printf("paper: %lld ms, no document\n", ms);
    } else {
      QFile paper(viewer.opened[0]);
      paper.open(QIODevice::ReadOnly);
      const auto read = docx::readDocx(paper.readAll());
      qsizetype pictures = 0;
      if (read)
        for (const docx::Element& e : read->elements())
          pictures += e.kind == docx::Element::Kind::Picture;
      std::printf("paper: %lld ms, %lld bytes, %lld positions, %lld pictures\n", ms,
                  static_cast<long long>(paper.size()),
                  static_cast<long long>(read ? read->size() : -1),
                  static_cast<long long>(pictures));
    }
  }
  std::printf("peak: %ld MB\n", peakKilobytes() / 1024);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const QStringList kinds{
      QStringLiteral("pictures"),      QStringLiteral("text"),        QStringLiteral("text-lines"),
      QStringLiteral("bookmarks"),     QStringLiteral("zipbomb"),     QStringLiteral("random"),
      QStringLiteral("cutshort"),      QStringLiteral("notes"),       QStringLiteral("notes-line"),
      QStringLiteral("notes-mb-line"), QStringLiteral("notes-feeds"), QStringLiteral("scans"),
      QStringLiteral("scans-large"),   QStringLiteral("sizes"),       QStringLiteral("sizes-4096"),
      QStringLiteral("pictures-1950"), QStringLiteral("mixed"),       QStringLiteral("accents"),
      QStringLiteral("letters")};
  if (argc >= 5 && QLatin1String(argv[1]) == QLatin1String("make") &&
      kinds.contains(QString::fromLocal8Bit(argv[2]))) {
    QGuiApplication app(argc, argv);
    return make(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                QString::fromLocal8Bit(argv[4]));
  }
  if (argc >= 4 && QLatin1String(argv[1]) == QLatin1String("figures")) {
    QGuiApplication app(argc, argv);
    platform::installFontSubstitutions();
    return figures(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
  }
  if (argc >= 3 && (QLatin1String(argv[1]) == QLatin1String("preview") ||
                    QLatin1String(argv[1]) == QLatin1String("paper") ||
                    QLatin1String(argv[1]) == QLatin1String("notes")))
    return run(argc, argv, QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
               argc >= 4 ? QString::fromLocal8Bit(argv[3]).split(QLatin1Char(','))
                         : QStringList{QStringLiteral("50"), QStringLiteral("0"),
                                       QStringLiteral("0"), QStringLiteral("0")});
  std::fprintf(stderr,
               "usage: hostile_bank make %s REAL OUT\n"
               "       hostile_bank preview BANK\n"
               "       hostile_bank paper BANK [S,M,SH,E]\n"
               "       hostile_bank notes FOLDER\n"
               "       hostile_bank figures BANK DIR\n",
               qPrintable(kinds.join(QLatin1Char('|'))));
  return 2;
}
