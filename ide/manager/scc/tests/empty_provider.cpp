// A shared object that exports none of the provider functions.
extern "C" __attribute__((visibility("default"))) int NotAProvider() { return 0; }
