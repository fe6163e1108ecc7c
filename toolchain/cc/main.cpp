// ccores: the C compiler proper, started by the driver on a preprocessed
// source.
#include "toolchain/cc/cc_main.h"

int main(int argc, char** argv) { return cc::run_ccores(argc, argv); }
