// Entries of the assembler's option value table. Ids 0 (options without an
// entry of their own), 1 (whether an object module is made) and 19 (the
// define list) are fixed; the others are ours, one per option that keeps a
// value, X-forms sharing the entry they cancel.
#pragma once

#include <cstdint>

namespace qasm {

enum OptId : uint8_t {
  kOptNone = 0,
  kOptObject = 1,
  kOpt_o, kOpt_g, kOpt_l, kOpt_lf, kOpt_pl, kOpt_pw, kOpt_linf, kOpt_lsrc, kOpt_lsec,
  kOpt_lcros, kOpt_linc, kOpt_lexp, kOpt_llittle, kOpt_llline, kOpt_llnest, kOpt_lsline,
  kOpt_lfn,
  kOpt_D = 19,
  kOpt_lfnx, kOpt_lsn, kOpt_abi, kOpt_lsnx, kOpt_lobjwid, kOpt_tab,
  kOpt_p, kOpt_P, kOpt_Pf, kOpt_U, kOpt_undef, kOpt_I, kOpt_H, kOpt_Hf, kOpt_C,
  kOpt_XOoutmsg, kOpt_XOforward,
  kOpt_mfquit, kOpt_mtopop, kOpt_mnotop, kOpt_mmultiop, kOpt_mblimit, kOpt_msymundef,
  kOpt_mdefsec, kOpt_mdefalign, kOpt_mchkalign, kOpt_mpack,
  kOpt_e, kOpt_w, kOpt_name, kOpt_div486, kOpt_div_check, kOpt_V, kOpt_atV,
  kOpt_help, kOpt_HELP, kOpt_cwno, kOpt_cmsg, kOpt_cpu, kOpt_cif, kOpt_rp, kOpt_kanji,
  kOpt_OVFW, kOpt_OVFM0, kOpt_OVFM1, kOpt_OVFM2, kOpt_LBA, kOpt_reglst_check,
  kOpt_bra_opt_mode, kOpt_b_b, kOpt_CO, kOpt_movs_16FX, kOpt_FLOAT, kOpt_FIXED,
  kOpt_tmp, kOpt_tt, kOpt_cline, kOpt_Xcline,
  kOpt_snap_QASM, kOpt_snap_IN, kOpt_snap_PP, kOpt_snap_FE, kOpt_snap_MP, kOpt_snap_BE,
  kOpt_snap_OSY, kOpt_snap_OBJ, kOpt_snap_LST, kOpt_snap_ED, kOpt_snap_AM, kOpt_snap_ER,
  kOpt_snap_MM, kOpt_snap_SYM, kOpt_snap_HM, kOpt_snap_CPU,
  kOpt_dqerr,
  kOptCount
};
static_assert(kOpt_lfn == 18, "the define list keeps entry 19");
static_assert(kOptCount == 95, "the option value table has 95 entries");

// Entries of the directive value table.
enum DirId : uint8_t {
  kDirEnd = 0,       // .END start symbol
  kDirProgram = 1,   // .PROGRAM module name
  kDirDebug = 2,
  kDirFormLines = 3,
  kDirFormColumns = 4,
  kDirTitle = 5,
  kDirList = 6,
  kDirListCond = 7, kDirListStr, kDirListDef, kDirListExp, kDirListCall, kDirListInc,
  kDirLibrary = 13,
  kDir14 = 14,
  kDir15 = 15,
  kDirCount = 16
};
static_assert(kDirListInc == 12);

}  // namespace qasm
