/*
 * Hands the command line to run_ihex2bin and exits with its result.
 */
#include "toolchain/convert/to_binary.h"

int main(int argc, char** argv) { return convert::run_ihex2bin(argc, argv); }
