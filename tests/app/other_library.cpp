// A shared object that is not the sound module: it offers nothing the
// program looks for.
extern "C" __attribute__((visibility("default"))) int tess_other_library() { return 0; }
