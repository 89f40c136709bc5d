// The document engine at the work the question bank gives it: opening the
// 152-question bank and writing a 50-question paper from it, on the
// program's own bank "musir.dll" as the build puts it beside the program.
//   office_bench [--bank=FILE] [benchmark flags]
// reads FILE instead (by default the musir.dll beside this executable).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>

#include "docx/docx.h"
#include "docx/units.h"
#include "office/document_viewer.h"
#include "office/word_session.h"
#include "platform/services.h"

namespace {

using namespace tess::office;

QString g_bank;
QString g_documents;

struct Kind {
  const char* name;
  int size;
  int onPaper;
};
const Kind kKinds[] = {
    {"单选题", 93, 30}, {"多选题", 20, 10}, {"简答题", 24, 5}, {"实验题", 15, 5}};

class NullClipboard final : public tess::platform::Clipboard {
 public:
  void clear() override {}
  void setImage(const QImage&) override {}
  QImage image() const override { return {}; }
};

// Takes each document away once written, so that naming the next one does
// not pass over the papers of all earlier rounds.
class NullViewer final : public DocumentViewer {
 public:
  bool available() const override { return true; }
  void open(const QString& path, std::function<void()>) override { QFile::remove(path); }
};

void OpenBank(benchmark::State& state) {
  NullClipboard clipboard;
  NullViewer viewer;
  EngineWordFactory factory(clipboard, viewer, QString());
  for (auto _ : state) {
    auto word = factory.start();
    word->setVisible(false);
    word::Document bank = word->Documents().Open(g_bank, false);
    int found = 0;
    for (const Kind& k : kKinds)
      for (int i = 1; i <= k.size; ++i)
        found += bank.Bookmarks()
                     .Item(QStringLiteral("%1第%2题").arg(QString::fromUtf8(k.name)).arg(i))
                     .valid();
    if (found != 152) state.SkipWithError("bookmarks missing");
    bank.Close(false);
    word->Quit();
  }
}
BENCHMARK(OpenBank)->Unit(benchmark::kMillisecond);

// The paper writer's calls, then the document written out as the desktop gets it.
void WritePaper(benchmark::State& state) {
  NullClipboard clipboard;
  NullViewer viewer;
  for (auto _ : state) {
    EngineWordFactory factory(clipboard, viewer, g_documents);  // nothing of the bank read before
    auto word = factory.start();
    word->setVisible(true);
    word->Documents().Add();
    word::Selection sel = word->Selection();
    sel.ParagraphFormat().setAlignment(tess::docx::Alignment::Center);
    sel.Font().setSize(20);
    sel.Font().setName(QStringLiteral("黑体"));
    sel.TypeText(QStringLiteral("Kelm高中生物遗传规律测试题"));
    sel.TypeParagraph();
    sel.TypeParagraph();
    sel.Font().setSize(10.5f);
    sel.Font().setName(QStringLiteral("宋体"));
    sel.TypeText(
        QStringLiteral("本卷共四个大题50个小题   满分：100分  时量：60分钟   命题：Tessaline"));
    sel.TypeParagraph();
    sel.TypeParagraph();
    sel.ParagraphFormat().setAlignment(tess::docx::Alignment::Left);
    int q = 0;
    const char* numerals[] = {"一、", "二、", "三、", "四、"};
    for (int s = 0; s < 4; ++s) {
      const Kind& k = kKinds[s];
      sel.Font().setSize(12);
      sel.Font().setName(QStringLiteral("黑体"));
      sel.TypeText(QString::fromUtf8(numerals[s]) + QString::fromUtf8(k.name) +
                   QStringLiteral("  本题共%1个小题").arg(k.onPaper));
      sel.TypeParagraph();
      sel.Font().setSize(10.5f);
      sel.Font().setName(QStringLiteral("宋体"));
      sel.ParagraphFormat().setAlignment(tess::docx::Alignment::Left);
      sel.TypeParagraph();
      for (int i = 1; i <= k.onPaper; ++i) {
        const QString key =
            QStringLiteral("%1第%2题").arg(QString::fromUtf8(k.name)).arg((i * 7) % k.size + 1);
        sel.TypeText(QStringLiteral("%1、").arg(++q));
        if (!sel.InsertFile(g_bank, key)) state.SkipWithError("question missing");
        word->ActiveDocument().Bookmarks().Item(key).Delete();
        sel.MoveRight(word::Unit::Character, 1);
        factory.GlobalActiveDocument().UndoClear();
        sel.TypeParagraph();
        sel.TypeParagraph();
      }
    }
    sel.ParagraphFormat().setAlignment(tess::docx::Alignment::Center);
    sel.TypeText(QStringLiteral("【特别说明】  本试卷由《Tessaline》自动生成   2026 - 05 - 04"));
    sel.TypeParagraph();
    sel.HomeKey(word::Unit::Story);
    word.reset();  // complete: written into the document folder and handed to the viewer
  }
}
BENCHMARK(WritePaper)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QTemporaryDir dir;
  g_bank = QCoreApplication::applicationDirPath() + QStringLiteral("/musir.dll");
  g_documents = dir.filePath(QStringLiteral("documents"));
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    const QString a = QString::fromLocal8Bit(argv[i]);
    if (a.startsWith(QLatin1String("--bank=")))
      g_bank = a.mid(7);
    else
      rest.push_back(argv[i]);
  }
  if (!QFileInfo(g_bank).isFile()) {
    fprintf(stderr, "office_bench: no bank at %s\n", qPrintable(g_bank));
    return 1;
  }
  int n = static_cast<int>(rest.size());
  benchmark::Initialize(&n, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
