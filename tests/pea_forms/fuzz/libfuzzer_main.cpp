// The same target for libFuzzer, when built with clang -fsanitize=fuzzer.
#include <QApplication>

#include "entry_fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The fuzzer's arguments are none of Qt's business.
  static int argc = 1;
  static char name[] = "genotype_fuzz";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tess::testing::fuzzGenotypeEntry(data, size);
  return 0;
}
