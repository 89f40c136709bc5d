// The document viewer at its work, on a desktop of the bench's own whose
// default application for .docx and LibreOffice both fail at once, against
// what this machine needs for the same programs:
//   Open          the wait of the form's thread in open(), against
//   AskDesktop    asking xdg-mime for the default application once;
//   ToldNotShown  from open() to the student being told, against
//   RunBoth       running xdg-open and the word processor one after the other.
// Times are wall-clock, the work being in other processes; each runs 20
// times, as the paused waits would otherwise stretch Open's run to minutes.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "docx/docx.h"
#include "fake_desktop.h"
#include "office/document_viewer.h"

namespace {

using tess::office::DesktopDocumentViewer;

struct Desktop {
  Desktop() {
    desktop.setOpener("exit 1");
    desktop.setWordProcessor("exit 1");
    QFile f(document);
    f.open(QIODevice::WriteOnly);
    f.write(*tess::docx::writeDocx(tess::docx::DocumentModel::blank()));
  }
  // Runs the event loop until `told` reaches `count`.
  void waitUntilTold(int count) const {
    while (told < count) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  tess::testing::FakeDesktop desktop;
  QTemporaryDir dir;
  QString document = dir.filePath(QStringLiteral("文档1.docx"));
  int told = 0;
};

void Open(benchmark::State& state) {
  Desktop d;
  DesktopDocumentViewer viewer;
  int opened = 0;
  for (auto _ : state) {
    viewer.open(d.document, [&d] { ++d.told; });
    state.PauseTiming();
    d.waitUntilTold(++opened);
    state.ResumeTiming();
  }
}
BENCHMARK(Open)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void AskDesktop(benchmark::State& state) {
  Desktop d;
  for (auto _ : state) {
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"),
                 QString::fromLatin1(tess::testing::FakeDesktop::kDocxMime)});
    query.waitForFinished();
    benchmark::DoNotOptimize(query.readAllStandardOutput());
  }
}
BENCHMARK(AskDesktop)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void ToldNotShown(benchmark::State& state) {
  Desktop d;
  DesktopDocumentViewer viewer;
  int opened = 0;
  for (auto _ : state) {
    viewer.open(d.document, [&d] { ++d.told; });
    d.waitUntilTold(++opened);
  }
}
BENCHMARK(ToldNotShown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void RunBoth(benchmark::State& state) {
  Desktop d;
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  for (auto _ : state) {
    for (const QString& program : {opener, office}) {
      benchmark::DoNotOptimize(QProcess::execute(program, {d.document}));
    }
  }
}
BENCHMARK(RunBoth)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
