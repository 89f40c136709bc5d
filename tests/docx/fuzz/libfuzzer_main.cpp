// The same target for libFuzzer, when built with clang -fsanitize=fuzzer.
#include "docx_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tess::testing::fuzzDocx(data, size);
  return 0;
}
