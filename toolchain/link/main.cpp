// qlnk513s: the linker of the Z4QN-16 family.
#include "toolchain/link/driver/driver.h"

int main(int argc, char** argv) { return lnk::run_qlnk513s(argc, argv, lnk::Teardown::kProcessEnds); }
