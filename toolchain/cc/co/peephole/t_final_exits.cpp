// The last sweeps of the final stage: a branch to an empty exit block
// becomes the return itself, and a call that ends the procedure becomes a
// jump to the callee.
#include "toolchain/cc/co/selection/s_dmout.h"
#include "toolchain/cc/co/peephole/t_final_exits.h"

#include <string>

#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/lowering/o_local.h"
#include "toolchain/cc/co/selection/s_cgprts.h"
#include "toolchain/cc/co/peephole/t_codes.h"
#include "toolchain/cc/co/peephole/t_main.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_units.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// Shortens the way out of a procedure. One rule puts the return itself where a branch led to an
// exit block holding nothing but markers; the other turns a closing call into a jump, so the
// callee returns straight to this procedure's caller. Where control would still pass through the
// exit block, both first ask t_needs_epilogue, since a return or jump placed earlier would skip
// the epilogue. The call rule reads run.co.peep.block, which must name the block that holds the
// call. Trees are rewritten in place.
constexpr uint8_t kPudFlag40 = 0x40;
constexpr int kPostOrder = 1;  // next_procedure: every procedure of the unit

// A statement without a tree is not a marker, so it makes only_markers answer false.
bool marker(const Mdtc* s) { return s->tree && (s->tree->op == kMdSid || s->tree->op == kMdEfu || s->tree->op == 0); }

OudRec* exit_block(const CcRun& run) {
  IrRecord* e = run.co.proc->end_block;
  return e && e->kind == kKindOud ? reinterpret_cast<OudRec*>(e) : nullptr;
}

bool only_markers(const OudRec* b) {
  for (const Mdtc* s = b->first_mdtc; s; s = s->next)
    if (!marker(s)) return false;
  return true;
}

const OudRec* block_of(const Mdt* operand) {
  return operand && operand->op == kMdBlockRef && operand->sym && operand->sym->kind == kKindOud
             ? reinterpret_cast<const OudRec*>(operand->sym)
             : nullptr;
}

// Blocks without kBlockGenerate are stepped over, because control falls through to the next block
// that is really put out.
OudRec* next_generated(const OudRec* b) {
  for (IrRecord* r = b->h.link; r; r = r->link)
    if (r->kind == kKindOud && (reinterpret_cast<OudRec*>(r)->flags_b & kBlockGenerate))
      return reinterpret_cast<OudRec*>(r);
  return nullptr;
}

bool first_operand_branch(int32_t code) { return code == kMdGoto || (code >= Ins::kBc && code <= Ins::kBv16); }
bool second_operand_branch(int32_t code) {
  return code == Ins::kBbc || code == Ins::kBbs || code == Ins::kBbc16 || code == Ins::kBbs16 || code == Ins::kCbne ||
         code == Ins::kCwbne || code == Ins::kDbnz || code == Ins::kDwbnz;
}

}  // namespace

bool t_needs_epilogue(const CcRun& run, const PudRec* proc) {
  // Any bit in the top byte of the first usage word settles the answer before the result type or
  // the frame is looked at.
  if (proc->reg_usage[0] & 0xFF000000u) return true;
  const int kind = proc->result_type ? int{proc->result_type->data_kind} : int{kDkNone};
  if (kind == kDkR8 || dk_is_long_long(static_cast<unsigned>(kind)) || kind == kDkStruct || kind == kDkUnion) return true;
  // Only an optimised procedure whose frame is omitted can do without the epilogue, and even then
  // not if it is an interrupt procedure.
  if (procedure_optimised(run, proc) && s_frame_omitted(run, proc))
    return (proc->co_flags2 & kPudCoInterrupt) != 0;
  return true;
}

int t_block_references(const OudRec* p, const OudRec* t) {
  const Mdtc* last = p->last_mdtc;
  while (last && marker(last)) last = last->prev;
  int count = 0;
  // Only a closing JMP rules out the fall-through. An empty block, or one of markers alone, has no
  // last instruction and counts it too.
  if (!last || last->tree->op != Ins::kJmp)
    if (next_generated(p) == t) ++count;
  bool table = false;
  // A BBC to t in a block that t directly follows gives 2: one for the fall-through and one for
  // the branch. Table entries naming t add 1 together, however many there are.
  for (const Mdtc* s = last; s; s = s->prev) {
    const Mdt* root = s->tree;
    if (!root) continue;
    if (first_operand_branch(root->op) && block_of(root->left) == t) ++count;
    else if (second_operand_branch(root->op) && block_of(root->right) == t) ++count;
    else if (root->op == Ins::kDataH && block_of(root->left) == t) table = true;
  }
  return count + (table ? 1 : 0);
}

void t_opt_BRAtoRET(CcRun& run, Mdtc* s) {
  if (t_control_bit(run, 104)) return;
  const PudRec* proc = run.co.proc;
  const OudRec* exit = exit_block(run);
  // The branch must lead to the exit block itself, and that block must contain no instruction, or
  // the return would skip work placed there.
  if (!exit || block_of(s->tree->left) != exit || !only_markers(exit) || t_needs_epilogue(run, proc)) return;
  Mdt* root = s->tree;
  if (root->left) md_release_tree(run, root->left);
  root->left = nullptr;
  // The kind of return has to match how the procedure is called: kind 2 takes RETP, anything else
  // RET.
  root->op = proc->call_kind == 2 ? Ins::kRetp : Ins::kRet;
  t_rule_fired(run, "t_opt_BRAtoRET");
}

namespace {

bool banked_unit(const CcRun& run) {
  for (const PudRec* p = next_procedure(run.co.unit, kPostOrder, nullptr); p;
       p = next_procedure(run.co.unit, kPostOrder, p)) {
    if ((p->attrs & kPudAttrBank) || (p->attrs & kPudFlag40)) return true;
  }
  return false;
}

bool unit_procedure(const CcRun& run, std::string_view name) {
  for (const PudRec* p = next_procedure(run.co.unit, kPostOrder, nullptr); p;
       p = next_procedure(run.co.unit, kPostOrder, p)) {
    if (p->name && p->name->text() == name) return true;
  }
  return false;
}

void become_jump(CcRun& run, Mdt* root) {
  root->op = root->op == Ins::kCall ? Ins::kJmp : Ins::kJmpp;
  // With bit 106 set, or with a target that is not a plain name, the absolute jump stays.
  if (t_control_bit(run, 106) || !root->left || root->left->op != kMdName) return;
  if (root->op == Ins::kJmp) {
    root->op = Ins::kBra16;
    return;
  }
  const std::string name = s_record_text(root->left->sym);
  // The first character is dropped before the lookup, so "_f" is searched as "f". A far jump
  // becomes BRA16 only if the callee is in this unit and no procedure of the unit carries either
  // bank attribute.
  if (name.size() > 1 && unit_procedure(run, std::string_view(name).substr(1)) && !banked_unit(run))
    root->op = Ins::kBra16;
}

}  // namespace

void t_opt_CALLtoJMP(CcRun& run, Mdtc* s) {
  if (t_control_bit(run, 105)) return;
  Mdt* root = s->tree;
  if (root->sym && root->sym->kind == kKindAad) return;
  if (root->left && root->left->op == kMdName) {
    const std::string name = s_record_text(root->left->sym);
    // Named targets without a leading underscore keep their call: "_f" goes on, "FCMP" does not.
    if (name.empty() || name[0] != '_') return;
  }
  // Read before become_jump overwrites the operation, as the later tests still need to know which
  // call it was.
  const bool near_call = root->op == Ins::kCall;
  Mdtc* next = s->next;
  while (next && marker(next)) next = next->next;
  // An instruction after the call must be the return of the same kind, RET for CALL and RETP for
  // the far call; the jump then makes it superfluous.
  if (next) {
    if (!next->tree || next->tree->op != (near_call ? Ins::kRet : Ins::kRetp)) return;
    become_jump(run, root);
    t_rule_fired(run, "t_opt_CALLtoJMP");
    t_delete_instruction(run, next);
    return;
  }
  PudRec* proc = run.co.proc;
  OudRec* block = run.co.peep.block;
  OudRec* exit = exit_block(run);
  if (!block || !exit) return;
  const bool in_exit = block == exit;
  // Outside the exit block, the call's block must stand directly before it, so that nothing but
  // the empty exit lies between the call and the return.
  if (!in_exit && (exit->prev != block || !only_markers(exit))) return;
  if (proc->call_kind != (near_call ? 1 : 2) || t_needs_epilogue(run, proc)) return;
  become_jump(run, root);
  t_rule_fired(run, "t_opt_CALLtoJMP");
  if (in_exit) {
    root->value = -1;
    return;
  }
  int successors = 0;
  for (IrRecord* r = block->successors ? &block->successors->h : nullptr; r; r = r->link)
    if (r->kind == kKindIsd && (reinterpret_cast<IsdRec*>(r)->block->flags_b & kBlockGenerate)) ++successors;
  int referring = 0;
  for (IrRecord* r = exit->predecessors ? &exit->predecessors->h : nullptr; r; r = r->link) {
    if (r->kind != kKindIpd) continue;
    const OudRec* p = reinterpret_cast<IpdRec*>(r)->block;
    if ((p->flags_b & kBlockGenerate) && t_block_references(p, exit) > 0) ++referring;
  }
  // The label goes only if this block is the exit's sole generated predecessor that refers to it
  // and the exit is its sole generated successor. Another branch to the exit would otherwise lose
  // its target.
  if (successors != 1 || referring != 1 || !block->successors || block->successors->block != exit ||
      !exit->predecessors || exit->predecessors->block != block)
    return;
  exit->label_needed = 0;
  exit->flags_a &= ~kBlockNeedsLabel;
  root->value = -1;
}

}  // namespace cc
