#include "toolchain/convert/to_binary.h"

int main(int argc, char** argv) { return convert::ihex2bin_main(argc, argv); }
