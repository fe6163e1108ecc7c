// qlnk513s: the linker of the Z4QN-16 family.
#include <new>

#include "toolchain/link/diagnostics.h"
#include "toolchain/link/driver.h"

int main(int argc, char** argv) {
  // The run's records live until the process ends; freeing them one by
  // one at the exit took a fifth of a large link.
  static lnk::LinkRun& run = *new lnk::LinkRun;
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
