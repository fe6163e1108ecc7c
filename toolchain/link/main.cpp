// qlnk513s: the linker of the Z4QN-16 family.
#include "toolchain/link/driver.h"

int main(int argc, char** argv) {
  static lnk::LinkRun run;
  lnk::run_linker(run, argc, argv);
}
