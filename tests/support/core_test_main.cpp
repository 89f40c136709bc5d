// The tests of widget-free code that needs no application object.
#include "run_tests.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return tess::testing::runAllTests();
}
