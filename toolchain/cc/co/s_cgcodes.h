// The machine instruction codes of the generated code by mnemonic, in
// code order (".DATA.H" first): the names the code generators build
// their instructions with.
#pragma once

#include <cstdint>

namespace cc::ins {

// Each number is written out, so a code can be checked alone, and the enum is unscoped: a value
// converts to int32_t without a cast. The order carries meaning, because kLongBranch below is a
// difference between two codes. A code added or moved here needs the same change in Insn further
// down, which repeats the list by position.
enum Code : int32_t {
  kDataH = 293, kAdd = 294, kAddc = 295, kAddcw = 296, kAdddc = 297, kAddl = 298, kAddsp = 299, kAddw = 300,
  kAnd = 301, kAndl = 302, kAndw = 303, kAsr = 304, kAsrl = 305, kAsrw = 306, kBbc = 307, kBbs = 308,
  // The bit branches stand outside the kLongBranch rule: kBbc (307) and kBbs (308) have their 16
  // forms only 2 further on, at 309 and 310, so adding 17 to them gives an unrelated code.
  kBbc16 = 309, kBbs16 = 310, kBc = 311, kBeq = 312, kBge = 313, kBgt = 314, kBhi = 315, kBle = 316,
  kBls = 317, kBlt = 318, kBn = 319, kBnc = 320, kBne = 321, kBnt = 322, kBnv = 323, kBp = 324, kBra = 325,
  // From kBc16 the 17 branches kBc to kBv repeat in the same order, which makes one offset fit
  // them all: 328 - 311 = 17, so kBeq 312 becomes kBeq16 329 and kBra 325 becomes kBra16 342.
  kBt = 326, kBv = 327, kBc16 = 328, kBeq16 = 329, kBge16 = 330, kBgt16 = 331, kBhi16 = 332, kBle16 = 333,
  kBls16 = 334, kBlt16 = 335, kBn16 = 336, kBnc16 = 337, kBne16 = 338, kBnt16 = 339, kBnv16 = 340,
  kBp16 = 341, kBra16 = 342, kBt16 = 343, kBv16 = 344, kCall = 345, kCallp = 346, kCallv = 347, kCbne = 348,
  kClrb = 349, kCmp = 350, kCmpl = 351, kCmpw = 352, kCmr = 353, kCwbne = 354, kDbnz = 355, kDec = 356,
  kDecl = 357, kDecw = 358, kDivu = 359, kDivuw = 360, kDwbnz = 361, kExt = 362, kExtw = 363, kFilsi = 364,
  kFilswi = 365, kInc = 366, kIncl = 367, kIncw = 368, kInt = 369, kInt9 = 370, kIntp = 371, kJctx = 372,
  kJmp = 373, kJmpp = 374, kLink = 375, kLsl = 376, kLsll = 377, kLslw = 378, kLsr = 379, kLsrl = 380,
  kLsrw = 381, kMov = 382, kMovb = 383, kMovea = 384, kMovl = 385, kMovn = 386, kMovsd = 387, kMovsi = 388,
  kMovswd = 389, kMovswi = 390, kMovw = 391, kMovx = 392, kMulu = 393, kMuluw = 394, kNcc = 395, kNeg = 396,
  kNegw = 397, kNop = 398, kNot = 399, kNotw = 400, kNrml = 401, kOr = 402, kOrl = 403, kOrw = 404,
  kPopw = 405, kPushw = 406, kRet = 407, kReti = 408, kRetp = 409, kRolc = 410, kRorc = 411, kSbbs = 412,
  kSceqd = 413, kSceqi = 414, kScweqd = 415, kScweqi = 416, kSetb = 417, kSub = 418, kSubc = 419,
  kSubcw = 420, kSubdc = 421, kSubl = 422, kSubw = 423, kSwap = 424, kSwapw = 425, kUnlink = 426,
  kWbtc = 427, kWbts = 428, kXch = 429, kXchw = 430, kXor = 431, kXorl = 432, kXorw = 433, kZext = 434,
  // A second run of mnemonics starts at kAbs, so related codes can lie far apart: kDivu is 359 but
  // kDiv is 443. A range test over one family of instructions would miss such members.
  kZextw = 435, kAbs = 436, kAbsl = 437, kAbsw = 438, kBtscn = 439, kBtscns = 440, kBtscnd = 441,
  kClrspc = 442, kDiv = 443, kDivw = 444, kMovm = 445, kMovmw = 446, kMovp = 447, kMovpl = 448, kMovpw = 449,
  kMovpx = 450, kMul = 451, kMulw = 452, kRetiq = 453, kSetspc = 454, kModw = 455, kModuw = 456,
};

// A short conditional branch's long form.
inline constexpr int32_t kLongBranch = kBc16 - kBc;

}  // namespace cc::ins

#include "toolchain/cc/co/n_mdt.h"

namespace cc {

// The same codes as ins::Code, reached as Insn::kAdd and so on; the struct keeps the names out of
// namespace cc. Only kDataH has a number and the rest count up from it, so inserting or dropping a
// name shifts every later code by one.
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

// Ties both ends of the list to the instruction range of the node kinds: a name too many or too
// few moves kModuw off 456 and stops the build. Two names swapped in between would still pass.
static_assert(Insn::kDataH == kMdFirstInstruction && Insn::kModuw == kMdLastInstruction);
// Three codes from the middle that also exist as kIns constants must agree with them.
static_assert(Insn::kMovea == kInsMovea && Insn::kMovl == kInsMovl && Insn::kMovw == kInsMovw);

}  // namespace cc
