#include "toolchain/cc/parser/front_end.h"

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"

#include "toolchain/cc/parser/direct_data_file.h"
#include "toolchain/cc/parser/expressions/builtins.h"
#include "toolchain/cc/parser/expressions/constant_folding.h"
#include "toolchain/cc/parser/directives.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/lexer/lexer.h"
#include "toolchain/cc/parser/lowering/lowering.h"
#include "toolchain/cc/parser/grammar/parse_driver.h"
#include "toolchain/cc/parser/declarations/scopes.h"
#include "toolchain/cc/parser/switches.h"
#include "toolchain/cc/parser/expressions/trees.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

int front_end_phase(FrontRun& run, std::FILE* source, const std::string& source_name) {
  apply_front_end_settings(run);
  DiagState& d = run.diag.state();
  // The counts start with the phase's tables: what the message files
  // raised before them (a missing file's W1343C) does not count.
  d.errors = 0;
  d.warnings = 0;
  consts_init(run.ir);
  // Policy 4 keeps an object's natural alignment only under -Kdalign;
  // -Kmisalign, or neither, holds it to 2 as policy 2 does.
  types_ir_init(run.ir, run.opt.alignment, run.opt.misalign != 0, run.opt.dalign != 0);
  types_init(run.types, run.ir, run.sw, run.diag, run.profile.fixed_promotions);
  trees_init(run.trees, run.pools, run.ir);
  trees_apply_switches(run.trees, run.sw);
  folding_init(run);
  run.unit->file_name = char_const(run.ir, source_name.data(), static_cast<uint32_t>(source_name.size()));
  scopes_init(run.scopes, run.pools, run.diag);
  scopes_apply_switches(run.scopes, run.sw);
  run.scopes.trees = &run.trees;
  run.scopes.debug_info = run.opt.debug != 0;
  // The parameter lists of function types are trees: under -g the debug
  // directives read them in the code output.
  if (run.opt.debug) run.pools.current = run.pools.perm;
  declarations_init(run);
  ir_records_init(run);
  builtins_init(run);
  if (run.recorder) run.recorder->unit_start(run);
  lexer_init(run, source, source_name);
  parse_translation_unit(run);
  end_of_unit_checks(run);
  // The post-parse pass over the procedures, once the unit compiled.
  if (run.diag.state().errors == 0) {
    procedures_cleanup(run);
    // The data file names the primary source, which the first line
    // marker gives when the input was preprocessed.
    direct_data_file_apply(run, run.unit->files ? run.unit->files->name->text() : std::string_view(source_name));
    if (run.recorder) run.recorder->unit_parsed(run);
    ir_records_finish(run, source_name.c_str());
    branch_profile_finish(run);
  }
  return run.diag.result();
}

void mp_hook_a() {}
void mp_hook_b() {}

}  // namespace cc
