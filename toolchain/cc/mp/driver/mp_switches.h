// The optimiser's switches: what the option letters of -zmp= and -zmpa=
// set and what the optimisation-level defaults override. Every switch is
// a word, masks too; hexadecimal masks accumulate, other letters replace.
#pragma once

#include <climits>
#include <cstdint>

namespace cc {

struct MpSwitches {
  // The phase driver's own.
  int32_t mp_asm_limit = 0;      // as: largest inline-assembler count still optimised, 0 no limit
  int32_t mp_stop_after_cf = 0;  // a1
  int32_t mp_tailrec = 0;        // t
  int32_t mp_inline = 0;         // p
  int32_t mp_inline_size = 0;
  int32_t mp_inline_with_asm = 1;  // pi
  int32_t mp_unroll = 0;         // u
  int32_t mp_unroll_count = 0;
  int32_t mp_branch_opt = 0;
  int32_t mp_repeat_count = 0;   // s
  int32_t mp_repeat_limit = 0;
  int32_t mp_setfg = 0;
  int32_t mp_info_level = 0;     // m c
  int32_t mp_sysdbg = 0;         // Z
  int32_t mp_timer = 0;          // T
  int32_t mp_xflags = 0;        // x, ORed
  // Letters read by later stages.
  int32_t mp_opt_a2 = 0, mp_opt_aJ = 0, mp_opt_ap = 0;
  int32_t mp_cse_flags = 0;     // b
  int32_t mp_if_flags = 0;      // B
  int32_t mp_unroll_flags = 0;  // c
  int32_t mp_unroll_analyse_only = 0;  // C
  int32_t mp_innermost_only = 0;       // d
  int32_t mp_unroll_mode = 0;   // D
  int32_t mp_opt_e = 0;
  int32_t mp_opt_f[16] = {};     // f with a hex digit
  int32_t mp_opt_g = 1;
  int32_t mp_unroll_budget = 0;  // h
  int32_t mp_opt_H = 0;
  int32_t mp_unroll_nocount_limit = 0;  // i
  int32_t mp_unroll_adjust = 0;         // I
  int32_t mp_opt_j = 0;
  int32_t mp_opt_l = 0;
  int32_t mp_cid_mode = 1;       // oc turns it off; on from the start (the per-procedure records)
  int32_t mp_cid_limit = 0;      // o; 0 stands for the largest
  int32_t mp_opt_q = 0;
  int32_t mp_opt_Q = 24;
  int32_t mp_opt_r = 25;
  int32_t mp_opt_S[9] = {};      // S1 to S8 at their digit
  int32_t mp_opt_S_g = 0, mp_opt_S_i = 0;
  int32_t mp_uflags = 0;        // U, ORed
  int32_t mp_vflags = 0;        // vv
  int32_t mp_opt_v = 0;
  int32_t mp_opt_w = 0;          // toggled
  int32_t mp_Xflags = 0;        // X, ORed
  int32_t mp_subdump = 0;       // z, ORed
  int32_t mp_debug_opt = 0;      // 1g0, 1g1
  // Messages (sub-letters of m).
  int32_t mp_msg_e = 0, mp_msg_general = 0, mp_msg_tailrec = 0, mp_msg_unroll = 0, mp_msg_eval = 0,
          mp_msg_w = 0, mp_msg_x = 0;
  // Keywords of A.
  int32_t mp_code_hoisting = 1, mp_force_code_hoisting = 0, mp_code_hoisting_msg = 0;
  int32_t mp_bitfield = 1, mp_bitfield_msg = 0, mp_rdconv_i4tor4 = 0;
  // Set by the level defaults alone.
  int32_t mp_if_opt = 0, mp_if_opt2 = 0, mp_popt_a = 0, mp_popt_b = 0, mp_branch_ratio = 0;
  int32_t mp_asmnop = 0, mp_eopt_a = 0, mp_eopt_b = 0, mp_empty = 0, mp_cpu_variant = 0, mp_debug_mode = 0;
};

// The bits of mp_xflags the Parts in place read.
inline constexpr int32_t kXNoEndMarking = 0x2,       // no end-of-program marking
                          kXBusyKeepsVariable = 0x4,  // a candidate busy at the exit stays a variable
                          kXNoDeadProcedures = 0x40,  // no dead-procedure removal
                          kXNoPeephole = 0x20, kXNoBranchRatio = 0x80, kXNoCandidates = 0x800,
                          kXNoPoptB = 0x1000;
// Dump bits of mp_sysdbg.
inline constexpr int32_t kSysInlining = 0x1, kSysControlFlow = 0x2, kSysPeephole = 0x4, kSysGeneral = 0x8,
                          kSysUnrolling = 0x10, kSysBranchOpt = 0x20, kSysFirstLevel = 0x10000,
                          kSysListingsOnly = INT32_MIN;

}  // namespace cc
