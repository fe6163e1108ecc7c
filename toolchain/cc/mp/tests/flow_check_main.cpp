// ccores that checks every optimised procedure's flow graph after the
// optimiser (regions, predecessor and successor lists, dominators): what
// is wrong goes to standard error and the run ends with 4 before the code
// output.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "toolchain/cc/cc_main.h"
#include "toolchain/cc/mp/flow/flow_check.h"
#include "toolchain/cc/run_state.h"

namespace {

void check(cc::CcRun& run) {
  if (run.opt.level == 0) return;
  const std::string report = cc::flow_check_unit(run);
  if (report.empty()) return;
  std::fprintf(stderr, "flow graph check failed:\n%s", report.c_str());
  std::fflush(stdout);
  std::exit(4);
}

}  // namespace

int main(int argc, char** argv) {
  cc::mp_after_hook = check;
  return cc::run_ccores(argc, argv);
}
