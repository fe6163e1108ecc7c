/*
 * Hands the command line to ihex2srec_main and exits with its result.
 */
#include "toolchain/convert/tools.h"

int main(int argc, char** argv) { return convert::ihex2srec_main(argc, argv); }
