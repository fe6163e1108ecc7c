// First-byte instructions that change the flow or the state of the core:
// prefixes, status control, branches, jumps, calls and returns, software
// interrupts, the context jump, and the dispatch of the second-byte
// groups.
#include "targets/wd513s1/handlers.h"

namespace wd513s1::op {
namespace {

void mark_prefix(Target& t) {
  t.flags.this_step_prefix = true;
  t.prefix.pending = kJustSet;
}

bool refuses_bank_or_ncc(const Target& t) { return bank_prefix_active(t) || ncc_active(t); }

void enter_software_interrupt(Target& t) {
  push_frame(t);
  set_flag(t, kFlagI, false);
  set_flag(t, kFlagS, true);
}

// Taken when the condition of first byte 0xF0 + k holds.
bool condition(const Target& t, uint32_t k) {
  const bool n = flag(t, kFlagN), v = flag(t, kFlagV), z = flag(t, kFlagZ), c = flag(t, kFlagC);
  bool holds = false;
  switch (k >> 1) {
    case 0: holds = z; break;
    case 1: holds = c; break;
    case 2: holds = n; break;
    case 3: holds = v; break;
    case 4: holds = flag(t, kFlagT); break;
    case 5: holds = n != v; break;
    case 6: holds = (n != v) || z; break;
    case 7: holds = c || z; break;
  }
  return (k & 1) ? !holds : holds;
}

}  // namespace

void bank_prefix(Target& t) {
  static constexpr uint8_t kSelector[4] = {kPCB, kDTB, kADB, kUSB};
  mark_prefix(t);
  t.prefix.bank = kJustSet;
  t.prefix.selector = kSelector[t.fetch[0] - 0x04];
  finish(t, 1);
}
void cmr(Target& t) {
  mark_prefix(t);
  t.prefix.cmr = kJustSet;
  forget_register_bank(t);  // made for the bank RP names
  finish(t, 1);
}
void ncc(Target& t) {
  mark_prefix(t);
  t.prefix.ncc = kJustSet;
  finish(t, 1);
}
void mov_rp(Target& t) {
  t.r[kPS] = (t.r[kPS] & ~0x1F00u) | (t.fetch[1] & 0x1Fu) << 8;
  finish(t, 2);
}
void mov_ilm(Target& t) {
  refuse_if(t, t.prefix.pending != kOff);
  t.flags.this_step_prefix = true;
  t.r[kPS] = (t.r[kPS] & 0x1FFF) | (t.fetch[1] & 7u) << 13;
  finish(t, 2);
}
void and_ccr(Target& t) {
  refuse_if(t, t.prefix.pending != kOff);
  t.flags.this_step_prefix = true;
  t.r[kPS] &= 0xFF00u | t.fetch[1] | 0x80u;
  finish(t, 2);
}
void or_ccr(Target& t) {
  refuse_if(t, t.prefix.pending != kOff);
  t.flags.this_step_prefix = true;
  t.r[kPS] |= t.fetch[1];
  finish(t, 2);
}

void nop(Target& t) { finish(t, 1); }

void bra(Target& t) {
  branch_rel(t, t.fetch[1]);
  finish(t, 2);
}
void jmp_a(Target& t) {
  t.r[kPC] = t.r[kAL];
  add_entry(t, kSingleEntry[0x61]);
}
void jmp_addr16(Target& t) {
  fetch_operands(t, 1);
  t.r[kPC] = imm16_at(t, 1);
  add_entry(t, kSingleEntry[0x62]);
}
void jmpp(Target& t) {
  fetch_operands(t, 2);
  t.r[kPC] = imm16_at(t, 1);
  t.r[kPCB] = t.fetch[3];
  add_entry(t, kSingleEntry[0x63]);
}
void call(Target& t) {
  fetch_operands(t, 1);
  advance(t, 3);
  push_word(t, t.r[kPC]);
  record_step_over(t);
  t.r[kPC] = imm16_at(t, 1);
  add_entry(t, kSingleEntry[0x64]);
}
void callp(Target& t) {
  fetch_operands(t, 2);
  advance(t, 4);
  push_word(t, t.r[kPCB]);
  push_word(t, t.r[kPC]);
  record_step_over(t);
  t.r[kPCB] = t.fetch[3];
  t.r[kPC] = imm16_at(t, 1);
  add_entry(t, kSingleEntry[0x65]);
}
void retp(Target& t) {
  t.r[kPC] = pop_word(t);
  t.r[kPCB] = pop_word(t) & 0xFF;
  add_entry(t, kSingleEntry[0x66]);
}
void ret(Target& t) {
  t.r[kPC] = pop_word(t);
  add_entry(t, kSingleEntry[0x67]);
}
void callv(Target& t) {
  advance(t, 1);
  record_step_over(t);
  push_word(t, t.r[kPC]);
  load_call_vector(t, t.fetch[0] & 0x0F);
  add_entry(t, cyc::kCallv);
}
void int9(Target& t) {
  refuse_if(t, refuses_bank_or_ncc(t));
  advance(t, 1);
  record_step_over(t);
  push_frame(t);
  load_vector(t, 9);
  set_flag(t, kFlagI, false);
  set_flag(t, kFlagS, true);
  add_entry(t, kSingleEntry[0x01]);
}
void int_vector(Target& t) {
  refuse_if(t, refuses_bank_or_ncc(t));
  advance(t, 2);
  record_step_over(t);
  push_frame(t);
  load_vector(t, t.fetch[1]);
  set_flag(t, kFlagI, false);
  set_flag(t, kFlagS, true);
  add_entry(t, kSingleEntry[0x68]);
}
void int_addr16(Target& t) {
  refuse_if(t, refuses_bank_or_ncc(t));
  fetch_operands(t, 1);
  advance(t, 3);
  record_step_over(t);
  enter_software_interrupt(t);
  t.r[kPCB] = 0xFF;
  t.r[kPC] = imm16_at(t, 1);
  add_entry(t, kSingleEntry[0x69]);
}
void intp(Target& t) {
  refuse_if(t, refuses_bank_or_ncc(t));
  fetch_operands(t, 2);
  advance(t, 4);
  record_step_over(t);
  enter_software_interrupt(t);
  t.r[kPCB] = t.fetch[3];
  t.r[kPC] = imm16_at(t, 1);
  add_entry(t, kSingleEntry[0x6A]);
}
void reti(Target& t) { return_from_interrupt(t); }

// The six words of the block wrap within their bank.
void jctx(Target& t) {
  refuse_if(t, ncc_active(t));
  const uint32_t base = t.r[kAL];
  uint32_t w[6];
  for (uint32_t k = 0; k < 6; ++k) w[k] = read_data(t, (base + 2 * k) & 0xFFFF, 2);
  t.r[kPS] = w[0] | 0x80;
  t.r[kPC] = w[1];
  t.r[kPCB] = w[2] & 0xFF;
  t.r[kDTB] = w[2] >> 8;
  t.r[kADB] = w[3] & 0xFF;
  t.r[kDPR] = w[3] >> 8;
  t.r[kAL] = w[4];
  t.r[kAH] = w[5];
  add_entry(t, kSingleEntry[0x13]);
}

void cbne(Target& t) {
  fetch_operands(t, 1);
  const uint32_t r = alu_sub(t, t.r[kAL], t.fetch[1], 0, 8);
  commit_cnzv(t);
  const bool taken = r != 0;
  if (taken) branch_rel(t, t.fetch[2]);
  advance(t, 3);
  add_entry(t, taken ? cyc::kCbneTaken : cyc::kCbneNotTaken);
}
void cwbne(Target& t) {
  fetch_operands(t, 2);
  const uint32_t r = alu_sub(t, t.r[kAL], imm16_at(t, 1), 0, 16);
  commit_cnzv(t);
  const bool taken = r != 0;
  if (taken) branch_rel(t, t.fetch[3]);
  advance(t, 4);
  add_entry(t, taken ? cyc::kCwbneTaken : cyc::kCwbneNotTaken);
}
void branch(Target& t) {
  const uint32_t k = t.fetch[0] - 0xF0u;
  const bool taken = condition(t, k);
  if (taken) branch_rel(t, t.fetch[1]);
  advance(t, 2);
  add_entry(t, static_cast<int>(cyc::kBranches + 2 * k + (taken ? 0 : 1)));
}

void group_6c(Target& t) { kHandlerTable[kGroup6C + t.fetch[1]](t); }
void group_6e(Target& t) { kHandlerTable[kGroup6E + t.fetch[1]](t); }
void group_6f(Target& t) { kHandlerTable[kGroup6F + t.fetch[1]](t); }
// A code the kind does not have: nothing of it runs, PC stays on its
// first byte for the frame, and no byte beyond byte 1 is fetched.
void undefined(Target& t) {
  if (t.core_kind == cpui::kChipCodeF && t.fetch[0] != 0x0D) add_cycles(t, 1);
  enter_exception10(t);
}

}  // namespace wd513s1::op
