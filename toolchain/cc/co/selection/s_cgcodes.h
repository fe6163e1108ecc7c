// The machine instruction codes of the generated code under the mnemonics
// they print as (Insn::kMovw is "MOVW", Insn::kDataH ".DATA.H").
#pragma once

#include <cstdint>

#include "toolchain/cc/co/nodes/n_mdt.h"

namespace cc {

struct Insn {
  enum Code : int32_t {
    kDataH = 293, kAdd, kAddc, kAddcw, kAdddc, kAddl, kAddsp, kAddw, kAnd, kAndl, kAndw, kAsr, kAsrl, kAsrw,
    kBbc, kBbs, kBbc16, kBbs16, kBc, kBeq, kBge, kBgt, kBhi, kBle, kBls, kBlt, kBn, kBnc, kBne, kBnt, kBnv,
    kBp, kBra, kBt, kBv, kBc16, kBeq16, kBge16, kBgt16, kBhi16, kBle16, kBls16, kBlt16, kBn16, kBnc16, kBne16,
    kBnt16, kBnv16, kBp16, kBra16, kBt16, kBv16, kCall, kCallp, kCallv, kCbne, kClrb, kCmp, kCmpl, kCmpw, kCmr,
    kCwbne, kDbnz, kDec, kDecl, kDecw, kDivu, kDivuw, kDwbnz, kExt, kExtw, kFilsi, kFilswi, kInc, kIncl, kIncw,
    kInt, kInt9, kIntp, kJctx, kJmp, kJmpp, kLink, kLsl, kLsll, kLslw, kLsr, kLsrl, kLsrw, kMov, kMovb, kMovea,
    kMovl, kMovn, kMovsd, kMovsi, kMovswd, kMovswi, kMovw, kMovx, kMulu, kMuluw, kNcc, kNeg, kNegw, kNop, kNot,
    kNotw, kNrml, kOr, kOrl, kOrw, kPopw, kPushw, kRet, kReti, kRetp, kRolc, kRorc, kSbbs, kSceqd, kSceqi,
    kScweqd, kScweqi, kSetb, kSub, kSubc, kSubcw, kSubdc, kSubl, kSubw, kSwap, kSwapw, kUnlink, kWbtc, kWbts,
    kXch, kXchw, kXor, kXorl, kXorw, kZext, kZextw, kAbs, kAbsl, kAbsw, kBtscn, kBtscns, kBtscnd, kClrspc,
    kDiv, kDivw, kMovm, kMovmw, kMovp, kMovpl, kMovpw, kMovpx, kMul, kMulw, kRetiq, kSetspc, kModw, kModuw,
  };
};

// Both ends of the instruction range in n_mdt.h must match, so a change in the length of the list
// stops the build here.
static_assert(Insn::kDataH == kMdFirstInstruction && Insn::kModuw == kMdLastInstruction);
// n_mdt.h has its own names for these codes. A reorder that leaves both ends in place would pass
// the check above but fail here if it shifts one of them.
static_assert(Insn::kMovea == kInsMovea && Insn::kMovl == kInsMovl && Insn::kMovw == kInsMovw);

}  // namespace cc
