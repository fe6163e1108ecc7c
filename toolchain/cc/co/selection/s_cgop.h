// The code generators of operations (s_cgop), compares, branches and
// jumps (s_cgbra), calls, addresses and the stack (s_cgcall), and of the
// real-time service calls (s_cgrsc). Each is called with the statement's
// root; see s_generators.h.
#pragma once

namespace cc {

struct CcRun;
struct Mdt;

// s_cgop
void s_binop_reg(CcRun& run, Mdt* root);
void s_binop_const(CcRun& run, Mdt* root);
void s_binop_mem(CcRun& run, Mdt* root);
void s_shift_reg(CcRun& run, Mdt* root);
void s_shift_const(CcRun& run, Mdt* root);
void s_mult_reg(CcRun& run, Mdt* root);
void s_div_reg(CcRun& run, Mdt* root);
void s_mod_reg(CcRun& run, Mdt* root);
void s_not(CcRun& run, Mdt* root);
void s_umin_float(CcRun& run, Mdt* root);
void s_umin_double(CcRun& run, Mdt* root);
void s_conv(CcRun& run, Mdt* root);
void s_pconv(CcRun& run, Mdt* root);

// s_cgbra
void s_cmp_reg(CcRun& run, Mdt* root);
void s_cmp_const(CcRun& run, Mdt* root);
void s_cmp_mem(CcRun& run, Mdt* root);
void s_cmp_flags(CcRun& run, Mdt* root);
void s_branch_reg(CcRun& run, Mdt* root);
void s_branch_const(CcRun& run, Mdt* root);
void s_branch_mem(CcRun& run, Mdt* root);
void s_branch_flags(CcRun& run, Mdt* root);
void s_goto(CcRun& run, Mdt* root);
void s_jump_table(CcRun& run, Mdt* root);
void s_branch_bit_clear(CcRun& run, Mdt* root);
void s_branch_bit_set(CcRun& run, Mdt* root);
void s_bra_bbtest(CcRun& run, Mdt* root);
void s_return(CcRun& run, Mdt* root);

// s_cgcall
void s_addr_symbol(CcRun& run, Mdt* root);
void s_addr_frame(CcRun& run, Mdt* root);
void s_hparam_load(CcRun& run, Mdt* root);
void s_stack_adjust(CcRun& run, Mdt* root);
void s_asm_text(CcRun& run, Mdt* root);
void s_call_direct(CcRun& run, Mdt* root);
void s_call_reg(CcRun& run, Mdt* root);
void s_call_mem(CcRun& run, Mdt* root);
void s_lib_call(CcRun& run, Mdt* root);
// The stack's bank into A. With run_time_test the choice at run time is
// made inline (a test of the PS bit 0x20) instead of by a call of LOADSPB.
void s_stack_bank(CcRun& run, bool run_time_test);

// s_cgilfc
void s_inline_main(CcRun& run, Mdt* root);
// Whether s_inline_main has a sequence for the inline number.
bool s_inline_expands(int number);
void s_inline_return(CcRun& run, Mdt* root);

// s_cgrsc
void s_rsc_call_code(CcRun& run, Mdt* root);

// The procedure's stack-bank marks: the stacks its code runs on. With
// neither or both marked, the bank is chosen at run time.
inline constexpr unsigned char kStackMarkSsb = 0x01, kStackMarkUsb = 0x02;

}  // namespace cc
