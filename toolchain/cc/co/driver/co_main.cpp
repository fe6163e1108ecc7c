#include "toolchain/cc/co/driver/co_main.h"

#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/co/lowering/o_main.h"
#include "toolchain/cc/co/frame/p_frame.h"
#include "toolchain/cc/co/regalloc/r_main.h"
#include "toolchain/cc/co/regalloc/r_variables.h"
#include "toolchain/cc/co/selection/s_dmout.h"
#include "toolchain/cc/co/selection/s_dpmain.h"
#include "toolchain/cc/co/selection/s_fixup.h"
#include "toolchain/cc/co/selection/s_output.h"
#include "toolchain/cc/co/peephole/t_main.h"
#include "toolchain/cc/co/peephole/t_slot_forwarding.h"
#include "toolchain/cc/co/peephole/t_spill_cleanup.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/run_abort.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr int kPostOrder = 1;

// The storage code of a data object by its kind and where it lives.
uint8_t storage_code(const VarRec* v) {
  const bool in_rom = (v->flag_word & kVarWInitialised) != 0;
  const bool io = (v->object_flags & kVarObjIo) != 0;
  switch (v->var_kind) {
    case kVkExtrCom: return !in_rom ? kAreaCommon : io ? kAreaConst : kAreaExternInitial;
    case kVkExtrRef: return kAreaExternalReference;
    case kVkStatic: return !in_rom ? kAreaStatic : io ? kAreaStaticConst : kAreaStaticInitial;
    case kVkAutomatic: return (v->flag_word & kVarWParameter) ? kAreaDummyArgument : kAreaInstak;
    default: return v->area;
  }
}

void number_object(VarRec* v, uint32_t& counter) {
  if (v->h.kind != kKindVar) return;
  v->reg = 255;
  v->area = storage_code(v);
  if (v->var_kind == kVkStatic) v->static_number = counter++;
}

// Static numbers for the LI_ labels and the storage codes the lowering
// reads, before any procedure is lowered.
void number_data_objects(CcRun& run) {
  uint32_t counter = 1;
  for (IrRecord* e = run.co.unit->vars; e; e = e->link) number_object(reinterpret_cast<VarRec*>(e), counter);
  for (PudRec* p = next_procedure(run.co.unit, kPostOrder, nullptr); p; p = next_procedure(run.co.unit, kPostOrder, p)) {
    for (IrRecord* e = p->vars; e; e = e->link) {
      auto* v = reinterpret_cast<VarRec*>(e);
      if (v->h.kind == kKindVar && v->var_kind == kVkStatic) number_object(v, counter);
    }
    for (IrRecord* e = p->spills; e; e = e->link)
      if (e->kind == kKindVar && (reinterpret_cast<VarRec*>(e)->flags1 & 0x20)) reinterpret_cast<VarRec*>(e)->reg = 255;
  }
}

void reset_procedure(CcRun& run, PudRec* p) {
  p->spills = nullptr;
  run.co.frame = FrameState{};
  p->reg_usage[0] = p->reg_usage[1] = 0;
  p->asm_count = 0;
  p->push_depth = 0;
  p->co_flags &= static_cast<uint8_t>(~kPudCoCall);
  p->co_flags3 &= static_cast<uint8_t>(~kPudCoFrameFree);
}

// The steps of each procedure, in their order; the temporary-slot
// forwarding and the spill-code clean-up come with the peephole rules.
void procedure_steps(CcRun& run) {
  o_main(run);         // BE1
  r_be4a(run);         // BE4a
  t_slot_forwarding(run);
  p_frame_main(run);   // BE2b
  s_dpmain(run);       // BE5a
  s_code_mdt(run);     // BE5b
  t_main(run);         // main peephole
  r_be4b(run);         // BE4b
  t_spill_cleanup(run);
  p_frame_spill(run);  // BE2c
  s_final_fixup(run);
  t_bopt(run);         // BE6b
}

}  // namespace

int co_main(CcRun& run, std::FILE* out) {
  CoState& co = run.co;
  co.unit = run.unit;
  co.asm_out = out;
  co.lib_used.fill(0);
  co.vars.debug_homes.clear();
  co.error_flag = 0;
  // The source file of every position an internal error names: the
  // source-information records carry lines only.
  if (const CntRec* name = co.unit->file_name) co.line_file = name->text();
  registers_setup(run);
  number_data_objects(run);
  build_rule_index(run);
  for (PudRec* p = next_procedure(co.unit, kPostOrder, nullptr); p; p = next_procedure(co.unit, kPostOrder, p)) {
    end_run_if_aborted(run);
    co.proc = p;
    reset_procedure(run, p);
    if (run.opt.model == 'L' || run.opt.model == 'C') co.data_pointer_class = kPointerFar;
    procedure_steps(run);
    co.last_proc = p;
  }
  co.proc = nullptr;
  s_file_header(run);
  for (PudRec* p = next_procedure(co.unit, kPostOrder, nullptr); p; p = next_procedure(co.unit, kPostOrder, p)) {
    end_run_if_aborted(run);
    co.proc = p;
    s_function_text(run);
  }
  co.proc = nullptr;
  s_file_end(run);
  // A missing stack listing is noticed by the build as a warning is.
  return co.error_flag ? 2 : co.stack.failed ? 1 : 0;
}

}  // namespace cc
