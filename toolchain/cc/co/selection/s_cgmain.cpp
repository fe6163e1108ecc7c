#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/selection/s_dpmain.h"
#include "toolchain/cc/co/selection/s_generators.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr int kDumpCompactAtCode = 4;  // control set 5
constexpr uint32_t kBlockEnteredFromElsewhere = 0x200;

const GeneratorTable& rule_generators() {
  static const GeneratorTable table = [] {
    GeneratorTable t{};
    register_move_generators(t);
    register_operation_generators(t);
    register_inline_generators(t);
    return t;
  }();
  return table;
}

// Calls, library and service calls, inline routines and block copies,
// inline assembly.
bool rule_leaves_banks_unknown(int rule) {
  return rule == 6 || rule == 21 || rule == 22 || (rule >= 67 && rule <= 100) || rule == 125;
}

}  // namespace

void s_code_mdt(CcRun& run) {
  PudRec* proc = run.co.proc;
  if (!proc) return;
  s_stack_begin_calls(run);
  if (run.be.control_bit(5, kDumpCompactAtCode)) md_dump_procedure(run, proc, false);
  SelectState& sel = run.co.select;
  const GeneratorTable& generators = sel.generators ? *sel.generators : rule_generators();
  for (IrRecord* b = proc->first_block; b; b = b->link) {
    auto* block = reinterpret_cast<OudRec*>(b);
    if (!(block->flags_b & kBlockGenerate)) continue;
    sel.code_block = block;
    sel.code_next_block = reinterpret_cast<OudRec*>(block->h.link);
    sel.code_at = block->first_mdtc;
    // A block that is a jump target may be entered with other banks loaded.
    if ((block->label_needed || (block->flags_a & kBlockEnteredFromElsewhere)) && sel.clear_bank_cache)
      sel.clear_bank_cache(run);
    for (Mdtc* s = block->first_mdtc; s;) {
      Mdtc* next = s->next;  // the generated statements go in after s
      Mdt* root = s->tree;
      if (!root) co_internal_error(run, kBe5b, "s_cgmain", "s_code_mdt", 148);
      if (root->op == kMdSid || root->op == kMdEfu) {
        if (root->op == kMdSid) s_source_line(run, root);
        if (root->left && root->left->sym && root->left->sym->kind == kKindSib) root->sym = root->left->sym;
      } else if (root->rule == 0) {
        co_internal_error(run, kBe5b, "s_cgmain", "s_code_mdt", 148);
      } else if (root->rule > 0) {
        if (root->rule > kRuleCount) co_internal_error(run, kBe5b, "s_cgmain", "s_code_mdt", 148);
        const CodeGenerator generate = generators[static_cast<size_t>(root->rule - 1)];
        if (!generate)
          co_internal_error(run, kBe5b, "s_cgmain", "s_code_mdt", 150, rule_by_number(root->rule).generator_name);
        sel.code_at = s;
        // The instructions go in after the statement, in front of the next.
        run.co.names.block = block;
        run.co.names.current = next;
        const int rule = root->rule;
        generate(run, root);
        // A called routine or inline text may leave any bank in ADB.
        if (sel.clear_bank_cache && rule_leaves_banks_unknown(rule)) sel.clear_bank_cache(run);
        // A generator may have taken the statements after it in as well.
        next = run.co.names.current;
        md_unlink_statement(run, block, s);
      }
      s = next;
    }
  }
  sel.code_block = sel.code_next_block = nullptr;
  sel.code_at = nullptr;
  run.co.names.block = nullptr;
  run.co.names.current = nullptr;
}

}  // namespace cc
