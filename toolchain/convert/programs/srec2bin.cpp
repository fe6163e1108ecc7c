#include "toolchain/convert/to_binary.h"

int main(int argc, char** argv) { return convert::srec2bin_main(argc, argv); }
