// stbycheck: scans the code of a linked absolute module for writes to the
// standby control register that are not followed as the chip requires.
#include "toolchain/stbycheck/stby_main.h"

int main(int argc, char** argv) { return stby::run_stbycheck(argc, argv); }
