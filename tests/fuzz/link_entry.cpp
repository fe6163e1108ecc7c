#include "tests/fuzz/link_entry.h"

#include "toolchain/link/driver/driver.h"
#include "toolchain/link/driver/run_state.h"

namespace m513_fuzz {

namespace {

lnk::LinkRun* g_run = nullptr;

}  // namespace

int run_link(int argc, char** argv) {
  delete g_run;
  g_run = new lnk::LinkRun;
  lnk::run_linker(*g_run, argc, argv);
}

}  // namespace m513_fuzz
