// A batch of 1,000,000 draws of the segregation simulation, clicked on its
// form as the student clicks 批量抽取, against what the machine needs for a
// draw: a bare loop of one read of the system clock (std::chrono, through the
// vDSO) and two draws of one in two from the same generator, per draw.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <chrono>

#include "demos/segregation/form/segregation_form.h"
#include "platform/clock.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/system_services.h"
#include "platform/random.h"
#include "shell/navigation.h"

namespace {

constexpr int kDraws = 1'000'000;

void BareLoop(benchmark::State& state) {
  tess::platform::SystemClock clock;
  tess::platform::Random random(clock);
  for (auto _ : state) {
    int gametes = 0;
    for (int i = 0; i < kDraws; ++i) {
      auto now = std::chrono::system_clock::now();
      benchmark::DoNotOptimize(now);
      gametes += random.oneToN(2);
      gametes += random.oneToN(2);
    }
    benchmark::DoNotOptimize(gametes);
  }
}

void FormBatch(benchmark::State& state) {
  tess::platform::QtMessageBoxes messages;
  tess::platform::SystemServices system(messages, QString());
  const tess::platform::Services& services = system.services();
  tess::ui::FormHost host([](int) {});
  tess::shell::Navigator navigator(services);
  tess::segregation::SegregationForm form(host, services, navigator);
  form.show();
  QWidget* w = form.window();
  auto* batch = w->findChild<QAbstractButton*>(QStringLiteral("Image2"));
  auto* clear = w->findChild<QAbstractButton*>(QStringLiteral("Image4"));
  auto* draws = w->findChild<QLineEdit*>(QStringLiteral("Text4"));
  for (auto _ : state) {
    state.PauseTiming();
    clear->click();
    draws->setText(QString::number(kDraws));
    state.ResumeTiming();
    batch->click();
  }
  if (draws->text() != QString::number(kDraws)) state.SkipWithError("the batch did not draw");
}

BENCHMARK(BareLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(FormBatch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
