// A batch of 1,000,000 draws of the segregation simulation, clicked on its
// form as the student clicks 批量抽取, against a bare loop of the same
// generator calls: a reseed from the clock and two draws of one in two.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include "demos/segregation/form/segregation_form.h"
#include "platform/clock.h"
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
      random.reseed();
      gametes += random.oneToN(2);
      gametes += random.oneToN(2);
    }
    benchmark::DoNotOptimize(gametes);
  }
}

void FormBatch(benchmark::State& state) {
  tess::platform::SystemClock clock;
  tess::platform::Random random(clock);
  tess::platform::Services services;
  services.clock = &clock;
  services.random = &random;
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
