/*
 * Hands the command line to run_srec2ihex and exits with its result.
 */
#include "toolchain/convert/tools.h"

int main(int argc, char** argv) { return convert::run_srec2ihex(argc, argv); }
