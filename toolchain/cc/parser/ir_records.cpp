// The unit's end: what the records need once the whole unit has been
// read without an error.
#include "toolchain/cc/parser/ir_records.h"

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/run_state.h"

namespace cc {

void ir_records_finish(CcRun& run, const char* source_name) {
  mark_inline_procedures(run);
  const std::string name = run.pragmas.module_name ? *run.pragmas.module_name : std::string(source_name);
  run.unit->module_name = char_const(run.ir, name.data(), static_cast<uint32_t>(name.size()));
}

}  // namespace cc
