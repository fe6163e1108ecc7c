// qlnk513s: the linker of the Z4QN-16 family.
#include <new>

#include "toolchain/link/diagnostics.h"
#include "toolchain/link/driver.h"

int main(int argc, char** argv) {
  static lnk::LinkRun run;
  try {
    lnk::run_linker(run, argc, argv);
  } catch (const std::bad_alloc&) {
    // Memory ran out outside the places that report it themselves: 936,
    // which ends the run through its finishing step.
    run.diag.queue = false;
    lnk::message(run, lnk::Msg::kNoMemory);
    lnk::finish(run);
  }
}
