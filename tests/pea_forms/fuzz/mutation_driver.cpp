// Runs the genotype entry target over the corpus beside it and then over a
// fixed number of inputs mutated from it or drawn afresh, from a fixed seed,
// so that every run is the same run: genotype_fuzz RUNS CORPUS. A finding
// aborts.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <random>
#include <vector>

#include "entry_fuzz.h"

namespace {

void run(const QByteArray& input) {
  tess::testing::fuzzGenotypeEntry(reinterpret_cast<const std::uint8_t*>(input.constData()),
                                   static_cast<std::size_t>(input.size()));
}

QByteArray mutate(QByteArray b, const std::vector<QByteArray>& corpus, std::mt19937& rng) {
  const int steps = 1 + static_cast<int>(rng() % 4);
  for (int s = 0; s < steps; ++s) {
    const auto at = static_cast<qsizetype>(rng() % static_cast<unsigned>(b.size() + 1));
    switch (rng() % 5) {
      case 0:
        if (at < b.size()) b[at] = static_cast<char>(b[at] ^ (1 << (rng() % 8)));
        break;
      case 1: b.remove(at, 1 + static_cast<qsizetype>(rng() % 8)); break;
      case 2:
        for (int n = 1 + static_cast<int>(rng() % 8); n > 0; --n)
          b.insert(at, static_cast<char>(rng()));
        break;
      case 3: {
        const QByteArray& other = corpus[rng() % corpus.size()];
        b.insert(at, other.mid(static_cast<qsizetype>(rng() % (other.size() + 1)), rng() % 64));
        break;
      }
      case 4: b.truncate(at); break;
    }
  }
  return b;
}

QByteArray randomBytes(std::mt19937& rng) {
  QByteArray b(static_cast<qsizetype>(rng() % 300), Qt::Uninitialized);
  for (char& c : b) c = static_cast<char>(rng());
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const long runs = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 2000;
  std::vector<QByteArray> corpus{QByteArray()};
  if (argc > 2) {
    const QDir dir(QString::fromLocal8Bit(argv[2]));
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
      QFile file(dir.filePath(name));
      if (file.open(QIODevice::ReadOnly)) corpus.push_back(file.readAll());
    }
  }
  for (const QByteArray& input : corpus) run(input);
  std::mt19937 rng(20260504);
  for (long i = 0; i < runs; ++i)
    run(rng() % 4 == 0 ? randomBytes(rng) : mutate(corpus[rng() % corpus.size()], corpus, rng));
  std::printf("%zu corpus inputs and %ld mutated ones, no findings\n", corpus.size(), runs);
  return 0;
}
