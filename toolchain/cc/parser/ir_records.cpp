// The unit's end: what the records need once the whole unit has been
// read without an error.
#include "toolchain/cc/parser/ir_records.h"

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/initializers/initializers.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

void initial_values(FrontRun& run) {
  for (SymbolRec* sym : run.records.initialized) {
    auto* v = static_cast<VarRec*>(sym->back_sym);
    // Skipped are symbols bound to no record or to something other than a variable, and variables
    // whose chain is already set: initializer_records makes a new chain on each call, so a symbol
    // listed twice keeps its first.
    if (!v || v->h.kind != kKindVar || v->inits) continue;
    IcdRec* items = initializer_records(run, sym);
    if (!items) continue;
    v->inits = &items->h;
    v->flag_word |= kVarWInitialised;
    // Variables of other kinds keep the area they already have.
    if (v->var_kind == kVkStatic) v->area = kAreaStaticInitial;
  }
  run.records.initialized.clear();
}

}  // namespace

void ir_records_finish(FrontRun& run, const char* source_name) {
  initial_values(run);
  if (run.opt.optimise || run.opt.level > 0) mark_inline_procedures(run);
  const std::string name = run.pragmas.module_name ? *run.pragmas.module_name : std::string(source_name);
  run.unit->module_name = char_const(run.ir, name.data(), static_cast<uint32_t>(name.size()));
  number_source_files(run, source_name);
}

}  // namespace cc
