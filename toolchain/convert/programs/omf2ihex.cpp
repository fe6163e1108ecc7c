/*
 * Hands the command line to omf2ihex_main and exits with its result.
 */
#include "toolchain/convert/tools.h"

int main(int argc, char** argv) { return convert::omf2ihex_main(argc, argv); }
