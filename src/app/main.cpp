#include "app/application.h"

int main(int argc, char** argv) { return tess::app::run(argc, argv); }
