// Run-time library calls: the routine an IR statement needs, the set-up
// of its arguments in the registers and on the stack, its result, and the
// flags of the floating compares.
#include <string>

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/driver/library_routines.h"
#include "toolchain/cc/co/nodes/n_mdt.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/lowering/o_main.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

enum IrOp : uint16_t {
  kIrLoad = 1, kIrStore = 2, kIrAddr = 5, kIrAddrb = 7, kIrMove = 8, kIrAdd = 9, kIrSub = 10, kIrMult = 11,
  kIrDiv = 12, kIrMod = 13, kIrShftll = 32, kIrShftrl = 33, kIrShftra = 36, kIrConv = 43, kIrAnd = 48, kIrOr = 49,
  kIrExor = 50, kIrNot = 51, kIrLt = 56, kIrNe = 61, kIrCmove = 64, kIrCallpe = 96, kIrPutdfv = 137,
  kIrReturn = 138, kIrGoto = 152, kIrBlt = 160, kIrBne = 165, kIrSid = 176, kIrEfu = 177, kIrNoopt = 180,
  kIrCont = 181, kIrAsmst = 184, kIrUmin = 218,
};

// The library numbers the selection and the set-ups name.
enum Lib : int {
  kMulw = 0, kDivw = 1, kModw = 2, kMull = 3, kDivl = 4, kModl = 5, kMulul = 6, kDivul = 7, kModul = 8,
  kFadd = 9, kFsub = 10, kFmul = 11, kFdiv = 12, kFaddl = 13, kFsubl = 14, kFmull = 15, kFdivl = 16,
  kFcmp = 17, kFcmpl = 18, kFtest = 19, kFtestl = 20, kItof = 21, kUitof = 22, kItod = 23, kUitod = 24,
  kFtoi = 25, kFtoui = 26, kDtoi = 27, kDtoui = 28, kLtof = 29, kUltof = 30, kLtod = 31, kUltod = 32,
  kFtol = 33, kFtoul = 34, kDtol = 35, kDtoul = 36, kFtod = 37, kDtof = 38,
  kCopyCmove = 40, kCopyStore = 41, kCopyLoad = 42, kCopyMove = 43, kNegateDouble = 44,
  // The 64-bit long long's routines.
  kAddll = 45, kSubll = 46, kAndll = 47, kOrll = 48, kXorll = 49, kMulll = 50, kMulull = 51, kDivll = 52,
  kDivull = 53, kModll = 54, kModull = 55, kNegll = 56, kNotll = 57, kShlll = 58, kShrll = 59, kShrull = 60,
  kCmpll = 61, kCmpull = 62, kItoll = 63, kUitoll = 64, kLtoll = 65, kUltoll = 66, kLltol = 67, kLltod = 68,
  kUlltod = 69, kDtoll = 70, kDtoull = 71, kLltof = 72, kUlltof = 73, kFtoll = 74, kFtoull = 75,
  // Not a routine: a long long converted to the other signedness, its
  // bits pushed and popped.
  kLongLongSame = 1000,
};
static_assert(kFtoull + 1 == kLibraryCount);

// The bytes each call puts below the return address: the argument area.
constexpr int32_t kAreaDefault = 4, kAreaTwoDoubles = 20, kAreaOneDouble = 12, kAreaCopy = 14;
// The byte of a double that holds its sign, and the sign bit.
constexpr int32_t kSignByte = 7, kSignBit = 0x80;
constexpr int32_t kDoubleCopySize = 8;

// The lines of the internal errors.
constexpr long kLineLongLong = 1200, kLineCmoveDestination = 685, kLineCmoveSource = 694, kLineLengthOperand = 746,
               kLineCopySizeType = 769, kLineCopySizeWide = 777, kLinePLib = 880, kLineCmpLibno = 1044,
               kLineCmpKind = 1080;

IrRecord* opnd(const GenRec* g, unsigned i) {
  return i < kOperations[g->h.code].operands ? g->operands()[i] : nullptr;
}

bool double_type(unsigned t) { return t == kDkR8 || t == kDkR16; }
bool compare_code(unsigned code) { return code >= kIrLt && code <= kIrNe; }
bool branch_code(unsigned code) { return code >= kIrBlt && code <= kIrBne; }

// Aliases stand for their first field's object.
IrRecord* resolve(IrRecord* r) {
  for (int depth = 0; r && r->kind == kKindLen && depth < 64; ++depth) r = reinterpret_cast<MemRefRec*>(r)->base;
  return r;
}

int var_address_type(const CcRun& run, const VarRec* v) {
  const int cls = (v->vflags & kVarP) ? run.types.data_class : v->address_class;
  return cls == 2 ? kDkU4 : kDkU2;
}

// The type of the operand's address as the operand builder would make
// it, read from the records alone: building the tree would count uses of
// temporaries.
int address_type(const CcRun& run, IrRecord* r) {
  r = resolve(r);
  // A variable's reference takes its base's address: followed down a
  // bounded chain.
  for (int depth = 0; r && r->kind == kKindBxd && depth < 64; ++depth) {
    IrRecord* base = resolve(reinterpret_cast<MemRefRec*>(r)->base);
    if (!base || base->kind == kKindTed) {
      IrRecord* index = reinterpret_cast<MemRefRec*>(r)->index;
      return index ? index->data_kind : int{kDkU2};
    }
    r = base;
  }
  if (!r) return kDkU2;
  switch (r->kind) {
    case kKindVar: return var_address_type(run, reinterpret_cast<const VarRec*>(r));
    // Temporaries of the double types and shared ones live in frame slots.
    case kKindStd: return md_frame_address_type(run);
    case kKindAxd:
    case kKindExd: {
      const auto* m = reinterpret_cast<const MemRefRec*>(r);
      if (m->base && m->base->kind != kKindTed) return m->base->data_kind;
      return m->index ? m->index->data_kind : int{kDkU2};
    }
    case kKindPud:
    case kKindErd:
    case kKindInd:
    case kKindLbd: return callee_call_kind(r) == 2 ? kDkU4 : kDkU2;
    default: return kDkU2;
  }
}

bool far_address(const CcRun& run, IrRecord* r) { return r && address_type(run, r) == kDkU4; }

bool constant(const IrRecord* r) { return r && r->kind == kKindCnt; }

// The zero of the compare's own floating type.
bool zero_constant(const IrRecord* r, unsigned type) {
  if (!constant(r) || r->data_kind != type) return false;
  return const_real_value(reinterpret_cast<const CntRec*>(r)) == 0.0;
}

// The type a conversion converts to: its type-only operand, else its
// result's type.
unsigned conversion_target(const GenRec* g) {
  if (g->extra && g->extra->kind == kKindTed) return g->extra->data_kind;
  const IrRecord* to = opnd(g, 0);
  return to ? to->data_kind : g->h.data_kind;
}

int conversion_number(unsigned to, unsigned from) {
  const bool from_double = double_type(from), from_float = from == kDkR4;
  switch (to) {
    case kDkI4: return from_double ? kDtol : from_float ? kFtol : -1;
    case kDkU2: return from_double ? kDtoui : from_float ? kFtoui : -1;
    case kDkU4: return from_double ? kDtoul : from_float ? kFtoul : -1;
    case kDkR4:
      if (from_float) return -1;
      return from == kDkI4 ? kLtof : from == kDkU4 ? kUltof : from_double ? kDtof : from == kDkU2 ? kUitof : kItof;
    case kDkR8:
    case kDkR16:
      // Both double types have the same form.
      if (from_double) return -1;
      return from == kDkI4 ? kLtod : from == kDkU4 ? kUltod : from_float ? kFtod : from == kDkU2 ? kUitod : kItod;
    default: return from_double ? kDtoi : from_float ? kFtoi : -1;
  }
}

// The trees of the set-up, in the order they run.
struct Setup {
  Mdtc* first = nullptr;
  Mdtc* last = nullptr;
  void add(CcRun& run, Mdt* root) {
    Mdtc* s = md_statement(run, root);
    s->prev = last;
    s->next = nullptr;
    if (last) last->next = s; else first = s;
    last = s;
  }
};

Mdt* value(CcRun& run, IrRecord* r) { return o_operand(run, r, 0, kModeContent); }

Mdt* move(CcRun& run, Mdt* to, Mdt* from, int type) {
  return md_node(run, kMdMove, type, from ? from->type : type, to, from);
}

Mdt* push(CcRun& run, Mdt* v) {
  Mdt* p = md_node(run, kMdPush, v->type, v->type, nullptr, v);
  p->value = static_cast<int32_t>(kDataKinds[v->type < sizeof kDataKinds / sizeof kDataKinds[0] ? v->type : 0].size);
  return p;
}

Mdt* negate(CcRun& run, Mdt* v) { return md_node(run, kMdUmin, v->type, v->type, v, nullptr); }

Mdt* convert(CcRun& run, Mdt* v, int type) {
  if (v->type == type) return v;
  Mdt* target = md_link_address(run, &var_by_id(run.ir, static_cast<unsigned>(type))->h);
  return md_node(run, kMdConv, type, v->type, v, target);
}

// ITOF and ITOD take a word in A: a byte is widened first, by its sign.
Mdt* word_argument(CcRun& run, Mdt* v) {
  if (v->type == kDkI1) return convert(run, v, kDkI2);
  if (v->type == kDkU1) return convert(run, v, kDkU2);
  return v;
}

Mdt* pseudo(CcRun& run, int32_t reg, int type) { return md_reg(run, reg, type); }

// A shift count as a word. The front end may give it the shifted value's
// 64-bit type: its low word is read then (the target is little-endian), a
// constant's low word taken.
Mdt* shift_count(CcRun& run, IrRecord* r) {
  if (r && r->kind == kKindCnt && dk_is_long_long(r->data_kind))
    return md_const(run, static_cast<int32_t>(const_int_value(reinterpret_cast<CntRec*>(r)) & 63), kDkI2);
  Mdt* v = value(run, r);
  if (!dk_is_long_long(static_cast<unsigned>(v->type))) return convert(run, v, kDkI2);
  if (v->op != kMdCont) co_internal_error(run, kBe1, "o_lib", "shift_count", kLineLongLong, "long long shift count");
  v->type = kDkI2;
  return v;
}

Mdt* lib_node(CcRun& run, int number, int type) {
  Mdt* n = md_node(run, kMdLib, type, type, nullptr, nullptr);
  n->value = number;
  return n;
}

// The place a result goes to on the stack: a temporary of a double type
// is held in a frame slot with no tree.
Mdt* popped_place(CcRun& run, IrRecord* to) {
  if (!to) return nullptr;
  if (to->kind == kKindStd && !o_is_held(run, reinterpret_cast<StdRec*>(to)))
    o_hold_temp(run, reinterpret_cast<StdRec*>(to), nullptr);
  return o_operand(run, to, 1, kModeContent);
}

// A copy's destination address; a temporary gets its frame slot first,
// and its definition does not count as a use. The address itself is
// read, not written.
Mdt* destination_address(CcRun& run, IrRecord* to) {
  if (!to || to->kind != kKindStd) return o_operand(run, to, 0, kModeAddress);
  if (!o_is_held(run, reinterpret_cast<StdRec*>(to))) o_hold_temp(run, reinterpret_cast<StdRec*>(to), nullptr);
  Mdt* a = o_operand(run, to, 1, kModeAddress);
  a->flags &= ~kMdtDest;
  return a;
}

// The routine takes 32-bit addresses.
Mdt* far(CcRun& run, Mdt* a) {
  if (a->type == kDkU4) return a;
  Mdt* n = md_node(run, kMdPconv, kDkU4, a->type, a, md_link_address(run, &var_by_id(run.ir, kDkU4)->h));
  n->value = 0;
  return n;
}

Mdt* sign_byte(CcRun& run, Mdt* address) {
  return md_node(run, kMdAdd, address->type, address->type, address, md_disp(run, kSignByte, address->type));
}

bool address_expression(const IrRecord* r) {
  return r && (r->kind == kKindBxd || r->kind == kKindAxd || r->kind == kKindExd);
}

// The byte count of a structure copy: a constant, a variable length or an
// internal error.
Mdt* copy_size(CcRun& run, GenRec* g) {
  IrRecord* size = opnd(g, 2);
  if (!size) {
    IrRecord* to = resolve(opnd(g, 0));
    const uint32_t n = address_expression(to) ? reinterpret_cast<MemRefRec*>(to)->size : 0;
    return md_const(run, static_cast<int32_t>(n), kDkU2);
  }
  const unsigned t = size->data_kind;
  const bool variable = size->kind == kKindVar || size->kind == kKindPrg || size->kind == kKindStd;
  switch (t) {
    case kDkI4:
    case kDkU4:
      if (!constant(size)) co_internal_error(run, kBe1, "o_lib", "o_lib", kLineCopySizeType, "illegal copy-size type");
      return md_const(run, static_cast<int32_t>(const_int_value(reinterpret_cast<CntRec*>(size))), kDkU2);
    case kDkI8: co_internal_error(run, kBe1, "o_lib", "o_lib", kLineCopySizeWide, "illegal copy-size type");
    case kDkU1:
      if (!variable)
        co_internal_error(run, kBe1, "o_lib", "o_lib", kLineLengthOperand, "illegal LGS_datalength_tn operand");
      return convert(run, value(run, size), kDkU2);
    case kDkI1:
    case kDkI2:
    case kDkU2: return convert(run, value(run, size), kDkU2);
    default: co_internal_error(run, kBe1, "o_lib", "o_lib", kLineCopySizeType, "illegal copy-size type");
  }
}

// MEMCPYFF: the count, the source and the destination are pushed, the
// addresses as 32-bit ones; 44 first sets the sign byte of the
// destination and copies the other seven.
void copy_call(CcRun& run, int number, GenRec* g, Setup& setup) {
  IrRecord* to = opnd(g, 0);
  IrRecord* from = opnd(g, 1);
  Mdt* size = nullptr;
  if (number == kCopyCmove) {
    if (!address_expression(resolve(to)))
      co_internal_error(run, kBe1, "o_lib", "o_lib", kLineCmoveDestination, "illegal cmove operand-1");
    if (!address_expression(resolve(from)))
      co_internal_error(run, kBe1, "o_lib", "o_lib", kLineCmoveSource, "illegal cmove operand-2");
    size = copy_size(run, g);
  } else if (number == kNegateDouble) {
    Mdt* d = destination_address(run, to);
    Mdt* s = o_operand(run, from, 0, kModeAddress);
    Mdt* sign = md_node(run, kMdCont, kDkU1, kDkU1, sign_byte(run, s), nullptr);
    Mdt* flipped = md_node(run, kMdExor, kDkU1, kDkU1, sign, md_const(run, kSignBit, kDkU1));
    Mdt* at = md_node(run, kMdCont, kDkU1, kDkU1, sign_byte(run, d), nullptr);
    setup.add(run, move(run, at, flipped, kDkU1));
    size = md_const(run, kSignByte, kDkU2);
  } else {
    size = md_const(run, kDoubleCopySize, kDkU2);
  }
  Mdt* s = far(run, o_operand(run, from, 0, kModeAddress));
  Mdt* d = far(run, destination_address(run, to));
  setup.add(run, push(run, size));
  setup.add(run, push(run, s));
  setup.add(run, push(run, d));
  run.co.lower.out_args = kAreaCopy;
  // The routine writes memory: nothing held back may pass it.
  o_force_temps(run);
}

// The routine's result in A goes to the destination; FTOI and DTOI give
// an int that is converted to any other destination type.
void result_in_a(CcRun& run, Mdt* lib, GenRec* g, int type) {
  IrRecord* to = opnd(g, 0);
  if ((lib->value == kFtoi || lib->value == kDtoi) && type != kDkI2) {
    const int32_t held = o_new_pseudo(run);
    o_emit(run, move(run, pseudo(run, held, kDkI2), lib, kDkI2));
    o_assign(run, to, convert(run, pseudo(run, held, kDkI2), type), type);
    return;
  }
  o_assign(run, to, lib, type);
}

void result_popped(CcRun& run, Mdt* lib, GenRec* g) {
  o_emit(run, move(run, nullptr, lib, lib->type));
  if (Mdt* place = popped_place(run, opnd(g, 0)))
    o_emit(run, md_node(run, kMdPop, lib->type, lib->type, place, nullptr));
}

// The long long statements the plain lowering takes: moves, addresses,
// calls, returns, jumps and marks, which move the 8 bytes as a double's.
bool long_long_moves(unsigned code) {
  switch (code) {
    case kIrLoad: case kIrStore: case kIrAddr: case kIrAddrb: case kIrMove: case kIrCmove: case kIrCallpe:
    case kIrPutdfv: case kIrReturn: case kIrGoto: case kIrSid: case kIrEfu: case kIrNoopt: case kIrCont:
    case kIrAsmst:
      return true;
    default: return false;
  }
}

// A conversion to or from a long long: the routine, kLongLongSame, or -1
// for none.
int long_long_conversion(unsigned to, unsigned from) {
  if (dk_is_long_long(to)) {
    if (dk_is_long_long(from)) return kLongLongSame;
    switch (from) {
      case kDkI1: case kDkI2: return kItoll;
      case kDkU1: case kDkU2: return kUitoll;
      case kDkI4: return kLtoll;
      case kDkU4: return kUltoll;
      case kDkR4: return to == kDkU8 ? kFtoull : kFtoll;
      case kDkR8: case kDkR16: return to == kDkU8 ? kDtoull : kDtoll;
      default: return -1;
    }
  }
  switch (to) {
    case kDkI1: case kDkI2: case kDkU1: case kDkU2: case kDkI4: case kDkU4: return kLltol;
    case kDkR4: return from == kDkU8 ? kUlltof : kLltof;
    case kDkR8: case kDkR16: return from == kDkU8 ? kUlltod : kLltod;
    default: return -1;
  }
}

// Every operation on a long long is a routine's; what has none is refused
// here rather than given to rules that would cut the value to 32 bits.
int long_long_number(CcRun& run, const GenRec* g) {
  const unsigned t = g->h.data_kind;
  const unsigned code = g->h.code;
  const bool is_unsigned = t == kDkU8;
  int number = -1;
  switch (code) {
    case kIrAdd: number = kAddll; break;
    case kIrSub: number = kSubll; break;
    case kIrAnd: number = kAndll; break;
    case kIrOr: number = kOrll; break;
    case kIrExor: number = kXorll; break;
    case kIrMult: number = is_unsigned ? kMulull : kMulll; break;
    case kIrDiv: number = is_unsigned ? kDivull : kDivll; break;
    case kIrMod: number = is_unsigned ? kModull : kModll; break;
    case kIrUmin: number = kNegll; break;
    case kIrNot: number = kNotll; break;
    case kIrShftll: number = kShlll; break;
    case kIrShftrl: number = kShrull; break;
    case kIrShftra: number = kShrll; break;
    case kIrConv: number = long_long_conversion(conversion_target(g), t); break;
    default:
      if (compare_code(code) || branch_code(code)) number = is_unsigned ? kCmpull : kCmpll;
      break;
  }
  if (number >= 0) return number;
  if (long_long_moves(code)) {
    // Far copies go through MEMCPYFF as a double's do.
    if (code == kIrLoad && far_address(run, opnd(g, 0)) && far_address(run, opnd(g, 1))) return kCopyLoad;
    if (code == kIrStore && !constant(opnd(g, 1)) && far_address(run, opnd(g, 0)) && far_address(run, opnd(g, 1)))
      return kCopyStore;
    if (code == kIrMove && !constant(opnd(g, 1)) && (far_address(run, opnd(g, 0)) || far_address(run, opnd(g, 1))))
      return kCopyMove;
    if (code == kIrCmove && far_address(run, opnd(g, 0)) && far_address(run, opnd(g, 1))) return kCopyCmove;
    return -1;
  }
  const char* name = code < kOperations.size() && kOperations[code].name ? kOperations[code].name : "?";
  const std::string text = std::string("long long operation ") + name + " is not supported";
  co_internal_error(run, kBe1, "o_lib", "long_long_number", kLineLongLong, text.c_str());
}

}  // namespace

int o_library_number(CcRun& run, const GenRec* g) {
  const unsigned t = g->h.data_kind;
  const unsigned code = g->h.code;
  if (dk_is_long_long(t) || (code == kIrConv && dk_is_long_long(conversion_target(g)))) return long_long_number(run, g);
  const bool series2 = run.be.chip_series == 2;
  switch (code) {
    case kIrAdd: return t == kDkR4 ? kFadd : double_type(t) ? kFaddl : -1;
    case kIrSub: return t == kDkR4 ? kFsub : double_type(t) ? kFsubl : -1;
    case kIrMult:
      switch (t) {
        case kDkI4: return kMull;
        case kDkU4: return kMulul;
        case kDkR4: return kFmul;
        case kDkR8: case kDkR16: return kFmull;
        default: return -1;
      }
    case kIrDiv:
      switch (t) {
        case kDkI4: return kDivl;
        case kDkU4: return kDivul;
        case kDkR4: return kFdiv;
        case kDkR8: case kDkR16: return kFdivl;
        case kDkI1: case kDkI2: return series2 ? kDivw : -1;
        default: return -1;
      }
    case kIrMod:
      switch (t) {
        case kDkI4: return kModl;
        case kDkU4: return kModul;
        case kDkI1: case kDkI2: return series2 ? kModw : -1;
        default: return -1;
      }
    case kIrConv: return conversion_number(conversion_target(g), t);
    case kIrLoad:
      return double_type(t) && far_address(run, opnd(g, 0)) && far_address(run, opnd(g, 1)) ? kCopyLoad : -1;
    case kIrStore:
      return double_type(t) && !constant(opnd(g, 1)) && far_address(run, opnd(g, 0)) && far_address(run, opnd(g, 1))
                 ? kCopyStore
                 : -1;
    case kIrMove:
      return double_type(t) && !constant(opnd(g, 1)) && (far_address(run, opnd(g, 0)) || far_address(run, opnd(g, 1)))
                 ? kCopyMove
                 : -1;
    case kIrCmove: return far_address(run, opnd(g, 0)) && far_address(run, opnd(g, 1)) ? kCopyCmove : -1;
    case kIrUmin:
      return double_type(t) && !constant(opnd(g, 1)) && (far_address(run, opnd(g, 0)) || far_address(run, opnd(g, 1)))
                 ? kNegateDouble
                 : -1;
    default: break;
  }
  if (compare_code(code) || branch_code(code)) {
    if (t == kDkR4) return zero_constant(opnd(g, 2), t) ? kFtest : kFcmp;
    if (double_type(t)) return zero_constant(opnd(g, 2), t) ? kFtestl : kFcmpl;
  }
  return -1;
}

void o_lib(CcRun& run, int number, GenRec* g) {
  CoLowerState& lo = run.co.lower;
  if (number == kLongLongSame) {
    // The same 8 bytes under the other signedness: through the stack.
    Mdt* v = value(run, opnd(g, 1));
    o_emit(run, push(run, v));
    lo.out_args = kAreaOneDouble - kAreaDefault;
    if (Mdt* place = popped_place(run, opnd(g, 0)))
      o_emit(run, md_node(run, kMdPop, v->type, v->type, place, nullptr));
    return;
  }
  if (run.co.proc) run.co.proc->co_flags |= kPudCoCall;
  lo.out_args = kAreaDefault;
  if ((number >= kFcmp && number <= kFtestl) || number == kCmpll || number == kCmpull)
    return x_MakeCmpLib(run, number, g);
  const int t = g->h.data_kind;
  Setup setup;
  Mdt* lib = nullptr;
  switch (number) {
    case kMulw:
    case kDivw:
    case kModw: {
      // Word operands: the first word moves to AH when the second is
      // loaded into A.
      const int word = dk_is_unsigned_int(static_cast<unsigned>(t)) ? kDkU2 : kDkI2;
      const int32_t first = o_new_pseudo(run), second = o_new_pseudo(run);
      setup.add(run, move(run, pseudo(run, first, word), convert(run, value(run, opnd(g, 1)), word), word));
      setup.add(run, move(run, pseudo(run, second, word), convert(run, value(run, opnd(g, 2)), word), word));
      setup.add(run, move(run, md_reg(run, kLibRegister, word), pseudo(run, first, word), word));
      setup.add(run, move(run, md_reg(run, kLibRegister, word), pseudo(run, second, word), word));
      lib = lib_node(run, number, t);
      result_in_a(run, lib, g, t);
      break;
    }
    case kMull: case kDivl: case kModl: case kMulul: case kDivul: case kModul:
    case kFadd: case kFsub: case kFmul: case kFdiv: {
      const int32_t first = o_new_pseudo(run);
      setup.add(run, move(run, pseudo(run, first, t), value(run, opnd(g, 1)), t));
      Mdt* second = value(run, opnd(g, 2));
      if (number == kFsub) second = negate(run, second);
      setup.add(run, move(run, md_reg(run, kLibSecondRegister, t), second, t));
      setup.add(run, move(run, md_reg(run, kLibRegister, t), pseudo(run, first, t), t));
      lib = lib_node(run, number, t);
      result_in_a(run, lib, g, t);
      break;
    }
    case kFaddl: case kFsubl: case kFmull: case kFdivl: {
      IrRecord* a = opnd(g, 1);
      IrRecord* b = opnd(g, 2);
      Mdt* first = value(run, a);
      Mdt* second = value(run, b);
      if (number == kFsubl) second = negate(run, second);
      // The sum and the product do not mind the order: the result of the
      // call just made is pushed first.
      const bool exchange = (number == kFaddl || number == kFmull) && b && b == lo.call_result;
      setup.add(run, push(run, exchange ? second : first));
      setup.add(run, push(run, exchange ? first : second));
      lo.out_args = kAreaTwoDoubles;
      lib = lib_node(run, number, t);
      result_popped(run, lib, g);
      break;
    }
    case kItof: case kUitof: case kFtoi: case kFtoui: case kLtof: case kUltof: case kFtol: case kFtoul: {
      Mdt* v = word_argument(run, value(run, opnd(g, 1)));
      setup.add(run, move(run, md_reg(run, kLibRegister, v->type), v, v->type));
      const int to = static_cast<int>(conversion_target(g));
      lib = lib_node(run, number, number == kFtoi ? kDkI2 : to);
      result_in_a(run, lib, g, to);
      break;
    }
    case kItod: case kUitod: case kLtod: case kUltod: case kFtod: {
      Mdt* v = word_argument(run, value(run, opnd(g, 1)));
      setup.add(run, move(run, md_reg(run, kLibRegister, v->type), v, v->type));
      lib = lib_node(run, number, static_cast<int>(conversion_target(g)));
      result_popped(run, lib, g);
      break;
    }
    case kDtoi: case kDtoui: case kDtol: case kDtoul: case kDtof: {
      setup.add(run, push(run, value(run, opnd(g, 1))));
      lo.out_args = kAreaOneDouble;
      const int to = static_cast<int>(conversion_target(g));
      lib = lib_node(run, number, number == kDtoi ? kDkI2 : to);
      result_in_a(run, lib, g, to);
      break;
    }
    case kCopyCmove: case kCopyStore: case kCopyLoad: case kCopyMove: case kNegateDouble:
      copy_call(run, number, g, setup);
      lib = lib_node(run, number, t);
      o_emit(run, move(run, nullptr, lib, t));
      break;
    case kAddll: case kSubll: case kAndll: case kOrll: case kXorll: case kMulll: case kMulull: case kDivll:
    case kDivull: case kModll: case kModull: {
      // The first operand is pushed first and the result left in its
      // place, as the double routines take theirs.
      setup.add(run, push(run, value(run, opnd(g, 1))));
      setup.add(run, push(run, value(run, opnd(g, 2))));
      lo.out_args = kAreaTwoDoubles;
      lib = lib_node(run, number, t);
      result_popped(run, lib, g);
      break;
    }
    case kNegll: case kNotll: case kLltod: case kUlltod: case kDtoll: case kDtoull: {
      setup.add(run, push(run, value(run, opnd(g, 1))));
      lo.out_args = kAreaOneDouble;
      lib = lib_node(run, number, number == kNegll || number == kNotll ? t : static_cast<int>(conversion_target(g)));
      result_popped(run, lib, g);
      break;
    }
    case kShlll: case kShrll: case kShrull: {
      // The count in A as a word: the value is pushed before A is loaded.
      const int32_t count = o_new_pseudo(run);
      setup.add(run, move(run, pseudo(run, count, kDkI2), shift_count(run, opnd(g, 2)), kDkI2));
      setup.add(run, push(run, value(run, opnd(g, 1))));
      setup.add(run, move(run, md_reg(run, kLibRegister, kDkI2), pseudo(run, count, kDkI2), kDkI2));
      lo.out_args = kAreaOneDouble;
      lib = lib_node(run, number, t);
      result_popped(run, lib, g);
      break;
    }
    case kItoll: case kUitoll: case kLtoll: case kUltoll: case kFtoll: case kFtoull: {
      Mdt* v = word_argument(run, value(run, opnd(g, 1)));
      setup.add(run, move(run, md_reg(run, kLibRegister, v->type), v, v->type));
      lib = lib_node(run, number, static_cast<int>(conversion_target(g)));
      result_popped(run, lib, g);
      break;
    }
    case kLltol: case kLltof: case kUlltof: {
      setup.add(run, push(run, value(run, opnd(g, 1))));
      lo.out_args = kAreaOneDouble;
      const int to = static_cast<int>(conversion_target(g));
      if (number != kLltol) {
        lib = lib_node(run, number, to);
        result_in_a(run, lib, g, to);
        break;
      }
      // The low 32 bits, cut further for a shorter type.
      lib = lib_node(run, number, kDkU4);
      const int32_t held = o_new_pseudo(run);
      o_emit(run, move(run, pseudo(run, held, kDkU4), lib, kDkU4));
      o_assign(run, opnd(g, 0), convert(run, pseudo(run, held, kDkU4), to), to);
      break;
    }
    default: co_internal_error(run, kBe1, "o_lib", "p_lib", kLinePLib, "illegal libno");
  }
  o_pending_setup(run, lib, setup.first, setup.last);
}

void x_MakeCmpLib(CcRun& run, int number, GenRec* g) {
  const int t = g->h.data_kind;
  const unsigned code = g->h.code;
  CoLowerState& lo = run.co.lower;
  if ((number < kFcmp || number > kFtestl) && number != kCmpll && number != kCmpull)
    co_internal_error(run, kBe1, "o_lib", "x_MakeCmpLib", kLineCmpLibno, "illegal libno");
  if (!compare_code(code) && !branch_code(code))
    co_internal_error(run, kBe1, "o_lib", "x_MakeCmpLib", kLineCmpKind, "illegal kind");
  Setup setup;
  switch (number) {
    case kFcmp: {
      const int32_t first = o_new_pseudo(run);
      setup.add(run, move(run, pseudo(run, first, t), value(run, opnd(g, 1)), t));
      setup.add(run, move(run, md_reg(run, kLibSecondRegister, t), value(run, opnd(g, 2)), t));
      setup.add(run, move(run, md_reg(run, kLibRegister, t), pseudo(run, first, t), t));
      break;
    }
    case kFcmpl:
      setup.add(run, push(run, value(run, opnd(g, 1))));
      setup.add(run, push(run, value(run, opnd(g, 2))));
      lo.out_args = kAreaTwoDoubles;
      break;
    case kCmpll:
    case kCmpull:
      setup.add(run, push(run, value(run, opnd(g, 1))));
      setup.add(run, push(run, value(run, opnd(g, 2))));
      lo.out_args = kAreaTwoDoubles;
      break;
    case kFtest: setup.add(run, move(run, md_reg(run, kLibRegister, t), value(run, opnd(g, 1)), t)); break;
    default:
      setup.add(run, push(run, value(run, opnd(g, 1))));
      lo.out_args = kAreaOneDouble;
      break;
  }
  Mdt* lib = lib_node(run, number, t);
  o_emit(run, move(run, nullptr, lib, t));
  o_pending_setup(run, lib, setup.first, setup.last);
  // The long long routines leave the flags of a signed compare of -1, 0
  // or 1 with 0, whatever the operands' signedness: the conditions are
  // read as signed ones.
  const int cc_type = dk_is_long_long(static_cast<unsigned>(t)) ? int{kDkI8} : t;
  if (compare_code(code)) {
    IrRecord* to = opnd(g, 0);
    Mdt* flags = md_node(run, kMdCmp, kDkU2, cc_type, nullptr, nullptr);
    flags->value = static_cast<int32_t>(code);
    o_assign(run, to, flags, to ? to->data_kind : int{kDkU2});
    return;
  }
  Mdt* cc = md_node(run, kMdBcc, cc_type, cc_type, nullptr, nullptr);
  cc->value = static_cast<int32_t>(code);
  o_emit(run, md_node(run, kMdGoto, 0, 0, o_operand(run, opnd(g, 0), 0, kModeAddress), cc));
}

}  // namespace cc
