/*
 * Hands the command line to run_ihexadj and exits with its result.
 */
#include "toolchain/convert/hex_adjust.h"

int main(int argc, char** argv) { return convert::run_ihexadj(argc, argv); }
