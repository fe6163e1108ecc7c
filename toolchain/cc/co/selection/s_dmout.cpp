// The function text: the head and tail of each function around its
// instruction lines.
#include "toolchain/cc/co/selection/s_dmout.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/co/selection/s_insert_nop16fx.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// The bit alone makes a generated block write its label line, even when no operand in this
// function names the block.
constexpr uint32_t kBlockLabelled = 0x200;  // flag word A: entered from elsewhere
constexpr int kStackMemoryResultKinds[] = {kDkR8, kDkI8, kDkU8, kDkStruct, kDkUnion};
// These 12 bytes lie on the stack before the first instruction, so an interrupt function's stack
// count starts with them.
constexpr long kInterruptFrame = 12;  // PS, PC, DTB/PCB, ADB/DPR and A pushed by the interrupt

bool no_text(const PudRec* proc) { return (proc->co_flags2 & kPudCoNoText) != 0; }
bool interrupt(const PudRec* proc) { return (proc->co_flags2 & kPudCoInterrupt) != 0; }
bool newabi(const CcRun& run) { return (run.be.target_flags & kTargetNewabi) != 0; }
bool nop_16fx(const CcRun& run) { return (run.be.target_flags & kTargetNop16fx) != 0; }

bool result_in_memory(const PudRec* proc) {
  // A procedure without a result type counts as kDkNone, which is not in the list, so A is neither
  // pushed nor popped for it.
  const int kind = proc->result_type ? int{proc->result_type->data_kind} : int{kDkNone};
  for (int k : kStackMemoryResultKinds)
    if (kind == k) return true;
  return false;
}

// Code of the S and C models is near unless the function is far.
int code_section(const CcRun& run, const PudRec* proc, bool by_call_kind) {
  const bool near_model = run.opt.model == 'S' || run.opt.model == 'C';
  if (!near_model) return kSecFarCode;
  // With by_call_kind false, as for a procedure without text, call kind 2 is ignored and a near
  // model keeps the near section.
  return !by_call_kind || proc->call_kind != 2 ? kSecCode : kSecFarCode;
}

std::string function_label(const PudRec* proc) {
  // A nameless procedure gets the label "_" alone. The underscore counts toward kNameLimit, so a
  // longer name loses its tail.
  const std::string_view name = proc->name ? proc->name->text() : std::string_view();
  std::string label(1 + std::min(name.size(), kNameLimit - 1), '_');
  name.copy(label.data() + 1, label.size() - 1);
  return label;
}

// Both series tables of the EIIOS check: an interrupt raised while the
// previous one's entry code ran returns at once.
struct Line {
  const char* mnemonic;
  const char* operands;  // "%ld" takes the label; null: the label line
};
// The compare branches past ADDSP when the word at the return address differs. On a match ADDSP
// #12 drops one interrupt frame first. The closing OR sets again the CCR bit that the opening AND
// cleared.
constexpr Line kEiiosSeries0[] = {
    {"AND", "CCR, #H'BF"}, {"MOV", "A, @SP+4"},  {"MOV", "ADB, A"},
    {"MOVW", "A, @SP+2"},  {"MOVW", "A, ADB:@A"}, {"CWBNE", "A, #H'296F, L_%ld"},
    {"ADDSP", "#12"},      {nullptr, nullptr},    {"OR", "CCR, #H'40"},
};
constexpr Line kEiiosSeries12[] = {
    {"AND", "CCR, #H'BF"},  {"MOVW", "A, SP"},   {"MOVN", "A, #4"},     {"ADDW", "A"},
    {"MOV", "A, SPB:@A"},   {"MOV", "ADB, A"},   {"MOVW", "A, SP"},     {"MOVN", "A, #2"},
    {"ADDW", "A"},          {"MOVW", "A, SPB:@A"}, {"MOVW", "A, ADB:@A"}, {"CBNE", "A, #H'6B, L_%ld"},
    {"ADDSP", "#12"},       {nullptr, nullptr},  {"OR", "CCR, #H'40"},
};

template <size_t N>
void eiios_sequence(CcRun& run, const Line (&lines)[N]) {
  // Each expansion takes a fresh label, shared by the branch and the label line, so two interrupt
  // functions never define the same one. The label is passed with every instruction, and operands
  // without %ld ignore it.
  const long label = s_new_label(run);
  for (const Line& l : lines) {
    if (!l.mnemonic)
      s_put_line(run, "L_%ld:", label);
    else
      s_put(run, l.mnemonic, l.operands, label);
  }
}

void three_nops(CcRun& run) {
  for (int i = 0; i < 3; ++i) s_put(run, "NOP");
}

// The registers of the usage set the function saves, from `first` on.
std::string saved_register_names(CcRun& run, const PudRec* proc, int first) {
  std::string names;
  for (int r = first; r < kRegisterCount; ++r) {
    if (!s_register_used(proc, r)) continue;
    if (!names.empty()) names += ',';
    names += register_name(run, r);
  }
  return names;
}

// The argument registers newabi keeps on the stack: "RW0,RW1", one of
// them, or none.
std::string argument_registers(CcRun& run, const PudRec* proc) {
  if (!newabi(run)) return {};
  std::string names;
  for (int r : {kRW0, kRW1}) {
    if (!s_register_used(proc, r)) continue;
    if (!names.empty()) names += ',';
    names += register_name(run, r);
  }
  return names;
}

// Every block an operand names, in branches and jump tables alike.
void collect_targets(CcRun& run, const PudRec* proc) {
  TextState& t = run.co.text;
  t.targets.clear();
  // The walk uses its own stack, so a deep operand tree costs no call depth, and the vector's
  // storage is reused from one function to the next.
  std::vector<const Mdt*>& work = t.walk;
  work.clear();
  for (const IrRecord* b = proc->first_block; b; b = b->link) {
    if (b->kind != kKindOud) continue;
    for (const Mdtc* s = reinterpret_cast<const OudRec*>(b)->first_mdtc; s; s = s->next) {
      if (!s->tree) continue;
      work.push_back(s->tree);
      while (!work.empty()) {
        const Mdt* n = work.back();
        work.pop_back();
        // A reference counts only when its symbol is a block record; the check has to come before
        // the cast.
        if (n->op == kMdBlockRef && n->sym && n->sym->kind == kKindOud)
          t.targets.insert(reinterpret_cast<const OudRec*>(n->sym));
        if (n->left) work.push_back(n->left);
        if (n->right) work.push_back(n->right);
      }
    }
  }
}

void block_text(CcRun& run, OudRec* block) {
  TextState& t = run.co.text;
  if (s_block_writes_label(run, block)) {
    s_put_line(run, "L_%lu:", static_cast<unsigned long>(block->label));
    // After a label the last commented line is forgotten, so a source line already commented above
    // the label does not count as written below it.
    t.last_commented_line = -1;
  }
  for (const Mdtc* s = block->first_mdtc; s; s = s->next) {
    s_insn_text(run, block, s);
    s_insert_nop(run, s, block);
  }
}

}  // namespace

bool s_block_writes_label(CcRun& run, const OudRec* block) {
  // A block that is not generated writes no label, even if an operand names it, because its text
  // is left out too.
  if (!(block->flags_b & kBlockGenerate)) return false;
  return block->label_needed || (block->flags_a & kBlockLabelled) || run.co.text.targets.count(block);
}

bool s_frame_omitted(const CcRun& run, const PudRec* proc) {
  // Both the unit's switch and the procedure's flag are needed. The prologue and the epilogue ask
  // this same question, which keeps LINK and UNLINK paired.
  return run.co.text.omit_frames && (proc->co_flags3 & kPudCoFrameFree);
}

bool s_register_used(const PudRec* proc, int n) {
  if (n < 0 || n >= kRegisterCount) return false;
  // Register 0 is the top bit of the first word and register 3 is bit 28; from 8 on the second
  // word is read the same way, so register 9 is its bit 30.
  if (n < 8) return (proc->reg_usage[0] >> (31 - n)) & 1u;
  return (proc->reg_usage[1] >> (31 - (n - 8))) & 1u;
}

void s_function_text(CcRun& run) {
  PudRec* proc = run.co.proc;
  if (!proc) return;
  s_prologue(run);
  // The targets must be complete before the first block is written, because a later block may
  // branch back to an earlier one, whose label line would by then be missed.
  if (!no_text(proc)) collect_targets(run, proc);
  if (!no_text(proc))
    for (IrRecord* b = proc->first_block; b; b = b->link) {
      if (b->kind != kKindOud) continue;
      auto* block = reinterpret_cast<OudRec*>(b);
      if (block->flags_b & kBlockGenerate) block_text(run, block);
    }
  s_epilogue(run);
}

void s_prologue(CcRun& run) {
  PudRec* proc = run.co.proc;
  TextState& t = run.co.text;
  // Emptied first, since the no-save path below never assigns it and the epilogue would otherwise
  // pop the previous function's registers.
  t.saved_registers.clear();
  if (no_text(proc)) {
    s_section(run, code_section(run, proc, false), nullptr, proc);
    return;
  }
  s_section(run, code_section(run, proc, true), nullptr, proc);
  if (run.co.debug.on) s_debug_function_entry(run, proc);
  const auto frame = static_cast<int32_t>(proc->frame_size);
  // The error is recorded but the text is still written to its end.
  if (frame < -32768 || frame > 32767) {
    run.co.error_flag = 1;
    run.diag.error(7005, run.diag.lookup(7005, "sorry, internal limitation: stack size exceeds 32768 bytes"));
  }
  s_put_line(run, ";-------begin_of_function");
  const std::string label = function_label(proc);
  t.stack_class = 'S';
  // Storage class 3 keeps the label local to the unit. The interrupt letter set below replaces
  // either of the other two.
  if (proc->sclass != 3) {
    s_put(run, ".GLOBAL", "%s", label.c_str());
    t.stack_class = 'E';
  }
  if (interrupt(proc)) t.stack_class = 'I';
  // The count grows with each push below. An interrupt function with a frame of 10 starts at 22,
  // reaches 24 with LINK and 28 after two saved registers.
  t.stack_count = interrupt(proc) ? frame + kInterruptFrame : frame;
  s_put_line(run, "%s:", label.c_str());
  if (interrupt(proc) && (run.be.chip_flags & kChipEiios)) {
    if (run.be.chip_series == 0)
      eiios_sequence(run, kEiiosSeries0);
    else
      eiios_sequence(run, kEiiosSeries12);
  }
  // The ILM option with the 16FX nops writes them as the function's own
  // level does, rather than stopping.
  if (run.be.ilm >= 0) {
    s_put(run, "MOV", "ILM, #%ld", static_cast<long>(run.be.ilm));
    if (nop_16fx(run)) three_nops(run);
  } else if (proc->attrs & kPudAttrLevel) {
    s_put(run, "MOV", "ILM, #%ld", static_cast<long>(proc->int_level));
    if (nop_16fx(run)) three_nops(run);
  }
  // A bank given for the run wins over the function's own; zero is a valid bank, and only a
  // negative value means none was given.
  if (run.be.register_bank >= 0)
    s_put(run, "MOV", "RP, #%ld", static_cast<long>(run.be.register_bank));
  else if (proc->attrs & kPudAttrBank)
    s_put(run, "MOV", "RP, #%ld", static_cast<long>(proc->bank));
  const std::string arguments = argument_registers(run, proc);
  if (!arguments.empty()) {
    s_put(run, "PUSHW", "(%s)", arguments.c_str());
    // One name such as "RW0" is 3 characters long and "RW0,RW1" is 7, so the length tells one
    // pushed word from two. The epilogue uses the same test.
    t.stack_count += arguments.size() > 3 ? 4 : 2;
  }
  if (!s_frame_omitted(run, proc)) {
    t.stack_count += 2;
    // LINK takes the frame size only up to 255. A frame of 300 becomes LINK #0 followed by ADDSP
    // #-300.
    if (frame >= 0 && frame <= 255) {
      s_put(run, "LINK", "#%ld", static_cast<long>(frame));
    } else {
      s_put(run, "LINK", "#0");
      s_put(run, "ADDSP", "#%ld", static_cast<long>(static_cast<int16_t>(-frame)));
    }
  }
  if (!(proc->attrs & kPudAttrNoSave)) {
    // Under newabi the save starts at RW2, because RW0 and RW1 were already pushed ahead of the
    // frame as argument registers.
    t.saved_registers = saved_register_names(run, proc, newabi(run) ? kRW2 : kRW0);
    if (!t.saved_registers.empty()) {
      s_put(run, "PUSHW", "(%s)", t.saved_registers.c_str());
      for (int r = newabi(run) ? kRW2 : kRW0; r < kRegisterCount; ++r)
        if (s_register_used(proc, r)) t.stack_count += 2;
    }
  }
  if (result_in_memory(proc)) {
    s_put(run, "PUSHW", "A");
    t.stack_count += 2;
  }
  // The listing adds the procedure's push depth to the count, while the debug directives below get
  // the count without it.
  s_stack_function_line(run, proc, t.stack_count + static_cast<long>(proc->push_depth), t.stack_class, label);
  if (run.co.debug.on) s_debug_prologue_end(run, proc, t.stack_count, s_frame_omitted(run, proc));
}

void s_epilogue(CcRun& run) {
  PudRec* proc = run.co.proc;
  TextState& t = run.co.text;
  if (no_text(proc)) {
    s_section(run, kSecNone, nullptr, nullptr);
    return;
  }
  // From here the pushes are undone in the reverse of the prologue's order: A, the saved
  // registers, the frame, then the arguments. A push added to the prologue needs its counterpart
  // at the mirrored place.
  s_stack_call_lines(run, proc);
  if (run.co.debug.on) s_debug_epilogue_start(run);
  if (result_in_memory(proc)) s_put(run, "POPW", "A");
  if (!t.saved_registers.empty()) s_put(run, "POPW", "(%s)", t.saved_registers.c_str());
  if (!s_frame_omitted(run, proc)) s_put(run, "UNLINK");
  const std::string arguments = argument_registers(run, proc);
  if (!arguments.empty()) {
    // An interrupt function must give the interrupted code its RW0 and RW1 back, so it pops them.
    // Other functions drop the stacked words with ADDSP and leave the registers as they are.
    if (interrupt(proc))
      s_put(run, "POPW", "(%s)", arguments.c_str());
    else
      s_put(run, "ADDSP", "#%d", arguments.size() > 3 ? 4 : 2);
  }
  // A tail jump ends only the function it was written in.
  const bool tail_jump = t.tail_jump;
  t.tail_jump = false;
  // An interrupt function writes its return even after a tail jump; only the ordinary RETP or RET
  // is left out.
  if (interrupt(proc))
    s_put(run, run.be.chip_series == 0 ? "RETIQ" : "RETI");
  else if (!tail_jump)
    s_put(run, proc->call_kind == 2 ? "RETP" : "RET");
  if (run.co.debug.on) s_debug_epilogue_end(run);
}

}  // namespace cc
