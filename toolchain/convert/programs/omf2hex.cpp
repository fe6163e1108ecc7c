/*
 * Hands the command line to omf2hex_main and exits with its result.
 */
#include "toolchain/convert/tools.h"

int main(int argc, char** argv) { return convert::omf2hex_main(argc, argv); }
