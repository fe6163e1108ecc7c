// qlib513s: builds and keeps object libraries.
#include "toolchain/lib/driver.h"

int main(int argc, char** argv) { return qlib::run_qlib513s(argc, argv); }
