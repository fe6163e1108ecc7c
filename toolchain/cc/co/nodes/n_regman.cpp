/*
 * Keeps the unit's register table and answers which registers carry arguments. registers_setup has
 * to run first, as the lookups by role and the count read the flags it fills in; register_name
 * works from the constant table instead.
 */
#include "toolchain/cc/co/nodes/n_regman.h"

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr RegisterDesc kRegisters[kRegisterCount] = {
    {0x23, "RW0"},   {0x23, "RW1"}, {0x23, "RW2"},  {0x50, "RW3"},  {0x42, "RW4"},  {0x42, "RW5"},
    {0x2022, "RW6"}, {0x22, "RW7"}, {0x50, "A"},    {0x50, "SP"},   {0x50, "R0"},   {0x50, "R1"},
    {0x50, "R2"},    {0x50, "R3"},  {0x50, "R4"},   {0x50, "R5"},   {0x50, "R6"},   {0x50, "R7"},
    {0x50, "RL0"},   {0x50, "RL1"}, {0x50, "RL2"},  {0x50, "RL3"},  {0x50, "AH"},   {0x50, "AL"},
    {0x50, "PC"},    {0x50, "PCB"}, {0x50, "DTB"},  {0x50, "ADB"},  {0x50, "SPB"},  {0x50, "SSB"},
    {0x50, "USB"},   {0x50, "DPR"}, {0x50, "PS"},   {0x50, "ILM"},  {0x50, "RP"},   {0x50, "CCR"},
    {0x50, "SPCU"},  {0x50, "SPCL"},
};

// Sets the incoming, outgoing, clobbered and global bits (0x80, 0x100, 0x40, 0x01) plus 0x02;
// unlike the 0x23 it replaces, it leaves out kRegBlock.
constexpr uint32_t kArgumentRegister = 0x1C3;

// n counts from zero over the registers with the role, and drops only on a match because && stops
// early. Under newabi 0 gives RW0, 1 gives RW1 and 2 ends in the internal error; without newabi no
// register has either role, so any n does.
int32_t nth_register(CcRun& run, int n, uint32_t role, long line) {
  for (int r = 0; r < kRegisterCount; ++r) {
    const uint32_t f = run.co.regs.desc[r].flags;
    if ((f & role) && !(f & kRegNever) && n-- == 0) return r;
  }
  co_internal_error(run, kBe, "n_regman", role == kRegIncoming ? "n_GetINRegNo" : "n_GetOUTRegNo", line);
}

}  // namespace

void registers_setup(CcRun& run) {
  for (int r = 0; r < kRegisterCount; ++r) run.co.regs.desc[r] = kRegisters[r];
  if (run.be.target_flags & kTargetNewabi) run.co.regs.desc[kRW0].flags = run.co.regs.desc[kRW1].flags = kArgumentRegister;
}

// The names are the target's, whether or not the unit's table is set up.
const char* register_name(const CcRun&, int32_t reg) {
  return reg >= 0 && reg < kRegisterCount ? kRegisters[reg].name : nullptr;
}

int32_t n_GetINRegNo(CcRun& run, int n) { return nth_register(run, n, kRegIncoming, 112); }
int32_t n_GetOUTRegNo(CcRun& run, int n) { return nth_register(run, n, kRegOutgoing, 148); }

int out_register_count(const CcRun& run) {
  int count = 0;
  for (const RegisterDesc& d : run.co.regs.desc)
    if ((d.flags & kRegOutgoing) && !(d.flags & kRegNever)) ++count;
  return count;
}

}  // namespace cc
