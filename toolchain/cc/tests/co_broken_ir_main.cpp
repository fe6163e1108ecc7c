// ccores with one data object's alignment made 3 before the file frame is
// written: the code output stops with its internal error, and the output
// file is left as the run found it.
#include "toolchain/cc/cc_main.h"
#include "toolchain/cc/co/selection/s_output.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace {

void break_alignment(cc::CcRun& run) {
  for (cc::IrRecord* e = run.unit->vars; e; e = e->link)
    if (e->kind == cc::kKindVar) {
      reinterpret_cast<cc::VarRec*>(e)->align = 3;
      return;
    }
}

}  // namespace

int main(int argc, char** argv) {
  cc::s_file_header_test_hook = break_alignment;
  return cc::run_ccores(argc, argv);
}
