// Writes the fuzzing seeds into the folder named on the command line.
#include <QFile>

#include "docx_fuzz.h"

int main(int, char** argv) {
  int n = 0;
  for (const QByteArray& s : tess::testing::fuzzSeeds()) {
    for (const QByteArray& bytes : {s, tess::testing::mainPartOf(s)}) {
      QFile f(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/seed%1").arg(++n));
      f.open(QIODevice::WriteOnly);
      f.write(bytes);
    }
  }
}
