/*
 * Hands the command line to run_srec2bin and exits with its result.
 */
#include "toolchain/convert/to_binary.h"

int main(int argc, char** argv) { return convert::run_srec2bin(argc, argv); }
