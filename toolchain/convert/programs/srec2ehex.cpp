/*
 * Hands the command line to srec2ehex_main and exits with its result.
 */
#include "toolchain/convert/tools.h"

int main(int argc, char** argv) { return convert::srec2ehex_main(argc, argv); }
