// The machine instruction codes of the generated code, in code order,
// under the mnemonics they print as (Ins::kMovw is "MOVW"); .DATA.H is
// kDataH. The "16" branches are the long forms: a short conditional
// branch's long form is 17 codes higher, BBC16/BBS16 2 higher than
// BBC/BBS.
#pragma once

#include <cstdint>

#include "toolchain/cc/co/n_mdt.h"

namespace cc {

struct Ins {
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

static_assert(Ins::kDataH == kMdFirstInstruction && Ins::kModuw == kMdLastInstruction);
static_assert(Ins::kMovea == kInsMovea && Ins::kMovl == kInsMovl && Ins::kMovw == kInsMovw);
static_assert(Ins::kBeq16 == Ins::kBeq + 17 && Ins::kBv16 == Ins::kBv + 17 && Ins::kBbs16 == Ins::kBbs + 2);

// The long form of a short branch and back; the code itself for any
// other.
constexpr int32_t t_long_branch(int32_t code) {
  if (code == Ins::kBbc || code == Ins::kBbs) return code + 2;
  return code >= Ins::kBc && code <= Ins::kBv ? code + 17 : code;
}
constexpr int32_t t_short_branch(int32_t code) {
  if (code == Ins::kBbc16 || code == Ins::kBbs16) return code - 2;
  return code >= Ins::kBc16 && code <= Ins::kBv16 ? code - 17 : code;
}
constexpr bool t_is_long_branch(int32_t code) {
  return code == Ins::kBbc16 || code == Ins::kBbs16 || (code >= Ins::kBc16 && code <= Ins::kBv16);
}

}  // namespace cc
