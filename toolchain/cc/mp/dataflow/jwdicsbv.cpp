#include "toolchain/cc/mp/dataflow/jwdicsbv.h"

#include <cstdio>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_arrays.h"
#include "toolchain/cc/common/phases.h"
#include "toolchain/cc/mp/dataflow/bvd.h"
#include "toolchain/cc/mp/dataflow/gen_operands.h"
#include "toolchain/cc/mp/driver/mp_stop.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr const char* kModule = "jwdicsbv";
constexpr uint8_t kKindRrf = 113, kKindLpe = 106;
constexpr uint8_t kRefExactAccess = 0x01;  // an access the exact-descriptor rule lets go without the memory item
constexpr int32_t kXExactDescriptors = 0x1000;

void set_memory(BvdRec* x) {
  if (x) bv_set(x, 0);
}

// An item's id in a vector: its bit; 0 (no id left for it) stands for
// the memory item; -1 (never tracked) leaves the set incomplete.
void mark_id(BvdRec* x, int32_t id) {
  if (!x) return;
  if (id > 0) bv_set(x, id);
  else if (id == 0) bv_set(x, 0);
  else x->flags |= kBvdNotExact;
}

void alias_into(CcRun& run, const VarRec* v, BvdRec* x) {
  if (x && v->aliasbvd) b_bvora(run, x, reinterpret_cast<const BvdRec*>(v->aliasbvd));
}

void memory_rule(CcRun& run, const VarRec* v, BvdRec* x) {
  const MpState& mp = run.mp;
  if (!x || mp.sw.mp_popt_a) return;
  if (!(v->flag_word & kVarWAddressTaken) && v->var_kind == kVkAutomatic) return;
  const BvdRec* visible = mp.coord.pv_visible;
  if (!visible) return;
  if (v->cid > 0 ? bv_test(visible, v->cid) : (visible->flags & kBvdNotExact) != 0) set_memory(x);
}

[[noreturn]] void invalid_prg(const CcRun& run, const IrRecord* p, int line) {
  mp_consistency_line(kModule, line, "Internal error. \n");
  std::fprintf(stderr, "+++ Invalid coordinate-id for prg:0x%x.\n", static_cast<unsigned>(p->serial));
  mp_internal_error(run, kMpErrorModule);
}

void prg_bit(const CcRun& run, const PrgRec* p, BvdRec* x, int line) {
  if (!x) return;
  if (p->cid < 0) invalid_prg(run, &p->h, line);
  bv_set(x, p->cid);
}

void index_operand(CcRun& run, IrRecord* o, BvdRec* ref, bool second, int line) {
  if (!o) return;
  if (o->kind == kKindVar) {
    auto* v = reinterpret_cast<VarRec*>(o);
    if (second && (v->area == kAreaSp || v->area == kAreaFp)) return;
    mark_id(ref, v->cid);
    alias_into(run, v, ref);
  } else if (o->kind == kKindPrg) {
    prg_bit(run, reinterpret_cast<PrgRec*>(o), ref, line);
  }
}

// The index, offset and extra operands of a descriptor are read.
void AddIndexBits(CcRun& run, MemRefRec* e, BvdRec* ref) {
  if (!ref) return;
  index_operand(run, e->index, ref, false, 828);
  index_operand(run, e->offset, ref, true, 842);
  if (e->flags & kRefHasExtra) index_operand(run, e->extra, ref, false, 855);
}

// An access whose whole piece it writes: neither a variable length nor
// an index, nor a piece of another type than a complex one.
bool exact_access(const MemRefRec* e) {
  if (e->flags & 0x06) return false;
  if (e->index) return false;
  if ((e->flags & 0x10) && !(data_kind_flags(e->h.data_kind) & kDkFlagComplex)) return false;
  return true;
}

void AddVarElementBits(CcRun& run, MemRefRec* e, VarRec* base, const OperandDesc& d, BvdRec* def, BvdRec* ref,
                       BvdRec* exact) {
  const int32_t a = e->cid;
  auto untracked = [&](BvdRec* x) {
    if (!x) return;
    x->flags |= kBvdNotExact;
    if (a == 0) set_memory(x);
    mark_id(x, base->cid);
    alias_into(run, base, x);
    memory_rule(run, base, x);
  };
  if (a <= 0) {
    if (d.flags & kOdDefined) untracked(def);
    if (d.flags & kOdReferenced) untracked(ref);
    return;
  }
  const MpCoord& c = run.mp.coord;
  const BvdRec* alias = a <= c.bvale_num && c.alias_tb && static_cast<uint32_t>(a) < c.alias_ts / sizeof(BvdRec*)
                            ? c.alias_tb[a]
                            : nullptr;
  if ((d.flags & kOdDefined) && def) {
    bv_set(def, a);
    if (alias) b_bvora(run, def, alias);
    if ((d.flags & kOdExact) && exact && !base->storage && exact_access(e)) bv_set(exact, a);
    memory_rule(run, base, def);
  }
  if ((d.flags & kOdReferenced) && ref) {
    bv_set(ref, a);
    if (alias) b_bvora(run, ref, alias);
    memory_rule(run, base, ref);
  }
}

// An access through an address: with the pointer option (or an exact
// descriptor under X1000) its own id, else everything visible; the memory
// item unless the exact-descriptor rule holds.
void AddTedElementBits(CcRun& run, MemRefRec* e, const OperandDesc& d, BvdRec* def, BvdRec* ref) {
  const MpSwitches& sw = run.mp.sw;
  const bool exact_rule = (sw.mp_Xflags & kXExactDescriptors) && (e->flags & kRefExactAccess);
  const BvdRec* visible = run.mp.coord.pv_visible;
  auto add = [&](BvdRec* x) {
    if (!x) return;
    if (sw.mp_popt_a || exact_rule) {
      mark_id(x, e->cid);
      if (!exact_rule) set_memory(x);
      return;
    }
    if (visible) b_bvora(run, x, visible);
    set_memory(x);
    if (e->cid < 0) x->flags |= kBvdNotExact;
  };
  if (d.flags & kOdDefined) add(def);
  if (d.flags & kOdReferenced) add(ref);
}

// A descriptor on a variable's own storage; one on anything else (a type
// record, a temporary, an absolute address) reaches memory through an
// address.
void AddBxdBits(CcRun& run, const OperandDesc& d, BvdRec* def, BvdRec* ref, BvdRec* exact) {
  auto* e = reinterpret_cast<MemRefRec*>(d.object);
  if (e->base && e->base->kind == kKindVar)
    AddVarElementBits(run, e, reinterpret_cast<VarRec*>(e->base), d, def, ref, exact);
  else
    AddTedElementBits(run, e, d, def, ref);
  AddIndexBits(run, e, ref);
}

// The front end's axd is a reference through an address held in a
// register or a variable: the memory behind it as through a pointer, and
// the address itself a value read.
void AddAxdBits(CcRun& run, const OperandDesc& d, BvdRec* def, BvdRec* ref) {
  auto* e = reinterpret_cast<MemRefRec*>(d.object);
  AddTedElementBits(run, e, d, def, ref);
  if (ref) index_operand(run, e->base, ref, false, 828);
  AddIndexBits(run, e, ref);
}

void AddCtdBits(CcRun& run, const GenRec* g, const OperandDesc& d, CtdRec* c, BvdRec* def, BvdRec* ref,
                BvdRec* exact) {
  IrRecord* parts[2] = {reinterpret_cast<IrRecord*>(c->first_std), reinterpret_cast<IrRecord*>(c->second_std)};
  const char* names[2] = {"CTD_firststd_tn", "CTD_secondstd_tn"};
  const int lines[2] = {1314, 1339};
  uint8_t exact_parts = 0;
  const bool narrowed = extra_exactness(g, &exact_parts);
  for (int i = 0; i < 2; ++i) {
    IrRecord* p = parts[i];
    if (!p) continue;
    OperandDesc part = d;
    if (narrowed && !(exact_parts & (i == 0 ? kGenExactResult : kGenExactSecond)))
      part.flags &= static_cast<uint8_t>(~kOdExact);
    switch (p->kind) {
      case kKindVar: AddVarBits(run, part, reinterpret_cast<VarRec*>(p), def, ref, exact); break;
      case kKindPrg: AddPrgBits(run, part, reinterpret_cast<PrgRec*>(p), def, ref, exact); break;
      case kKindCnt:
      case kKindStd: break;
      default:
        mp_consistency_line(kModule, lines[i], "invalid %s (%#x)\n", names[i], static_cast<unsigned>(p->serial));
        mp_internal_error(run, kMpErrorModule);
    }
  }
}

// Elements of a size or stride list, or a type record's element, are read.
void add_elements(CcRun& run, const OperandDesc& d, BvdRec* ref) {
  if (!ref || !(d.flags & kOdReferenced)) return;
  auto add = [&](IrRecord* r) {
    if (r && r->kind == kKindVar) {
      auto* v = reinterpret_cast<VarRec*>(r);
      mark_id(ref, v->cid);
      alias_into(run, v, ref);
    }
  };
  if (d.kind == kKindSzd) {
    auto* z = reinterpret_cast<SzdRec*>(d.object);
    for (unsigned i = 0; i < z->count; ++i) add(&z->entries()[i]->h);
  } else if (d.kind == kKindSfd) {
    auto* z = reinterpret_cast<SfdRec*>(d.object);
    for (unsigned i = 0; i < z->count; ++i) add(&z->entries()[i]->h);
  }
}

// Lists of coded references and of operands are not made by this front
// end; should one come, the sets give up.
void unknown_list(const OperandDesc& d, BvdRec* def, BvdRec* ref) {
  for (BvdRec* x : {(d.flags & kOdDefined) ? def : nullptr, (d.flags & kOdReferenced) ? ref : nullptr})
    if (x) {
      set_memory(x);
      x->flags |= kBvdNotExact;
    }
}

}  // namespace

OperandClass operand_class(unsigned kind) {
  switch (kind) {
    case kKindVar: return kOcVar;
    case kKindPrg: return kOcPrg;
    case kKindBxd: return kOcBxd;
    case kKindAxd: return kOcAxd;
    case kKindExd: return kOcExd;
    case kKindAad: return kOcAad;
    case kKindTed: return kOcTed;
    case kKindSzd: return kOcSzd;
    case kKindSfd: return kOcSfd;
    case kKindRrf: return kOcRrf;
    case kKindGpl: return kOcGpl;
    case kKindCtd: return kOcCtd;
    case kKindSst:
    case kKindLpe:
    case kKindLen:
    case 254:
    case 255: return kOcError;
    default: return kOcNone;
  }
}

void MarkVar(VarRec* v, BvdRec* x) { mark_id(x, v->cid); }

void AddVarBits(CcRun& run, const OperandDesc& d, VarRec* v, BvdRec* def, BvdRec* ref, BvdRec* exact) {
  if ((d.flags & kOdDefined) && def) {
    mark_id(def, v->cid);
    alias_into(run, v, def);
    if ((d.flags & kOdExact) && exact && v->cid > 0) {
      bv_set(exact, v->cid);
      if (v->aliasbvd && (reinterpret_cast<const BvdRec*>(v->aliasbvd)->flags & kBvdAliasExact))
        alias_into(run, v, exact);
    }
    memory_rule(run, v, def);
  }
  if ((d.flags & kOdReferenced) && ref) {
    mark_id(ref, v->cid);
    alias_into(run, v, ref);
    memory_rule(run, v, ref);
  }
}

void AddPrgBits(CcRun& run, const OperandDesc& d, PrgRec* p, BvdRec* def, BvdRec* ref, BvdRec* exact) {
  if (d.flags & kOdDefined) {
    prg_bit(run, p, def, 828);
    if (d.flags & kOdExact) prg_bit(run, p, exact, 828);
  }
  if (d.flags & kOdReferenced) prg_bit(run, p, ref, 828);
}

void AddOperandBits(CcRun& run, const GenRec* g, const OperandDesc& d, BvdRec* def, BvdRec* ref, BvdRec* exact) {
  switch (operand_class(d.kind)) {
    case kOcVar: AddVarBits(run, d, reinterpret_cast<VarRec*>(d.object), def, ref, exact); break;
    case kOcPrg: AddPrgBits(run, d, reinterpret_cast<PrgRec*>(d.object), def, ref, exact); break;
    case kOcBxd: AddBxdBits(run, d, def, ref, exact); break;
    case kOcAxd:
    case kOcExd: AddAxdBits(run, d, def, ref); break;
    case kOcAad: CompoundDataFlow(run, g, d.object, def, ref, exact); break;
    case kOcTed:
    case kOcSzd:
    case kOcSfd: add_elements(run, d, ref); break;
    case kOcRrf:
    case kOcGpl: unknown_list(d, def, ref); break;
    case kOcCtd: AddCtdBits(run, g, d, reinterpret_cast<CtdRec*>(d.object), def, ref, exact); break;
    case kOcNone: break;
    case kOcError:
      mp_consistency_line(kModule, 367, "Invalid gen operand. gen(%#x)\n", static_cast<unsigned>(g->h.serial));
      mp_consistency_line(kModule, 369, "        optlba_xxx = code(%#x)\n", static_cast<unsigned>(kOcError));
      mp_internal_error(run, kMpErrorModule);
  }
}

void BusyOnEntry(CcRun& run, const OudRec* b, BvdRec* out) {
  BvScratchScope scratch(run);
  BvdRec* t = scratch.take();
  bv_live_in(t, reinterpret_cast<const BvdRec*>(b->box), reinterpret_cast<const BvdRec*>(b->ref),
             reinterpret_cast<const BvdRec*>(b->dbr));
  bv_assign(out, t);
}

int CountBusy(CcRun& run, const BvdRec* v, const PudRec* pud, int cls, bool print) {
  if (cls != 0 && cls != 1) mp_internal_error(run, kMpErrorGeneral);
  int n = 0;
  for (const IrRecord* r = pud->prgs; r; r = r->link) {
    const auto* p = reinterpret_cast<const PrgRec*>(r);
    if (p->h.kind != kKindPrg || p->cid <= 0 || !bv_test(v, p->cid)) continue;
    const uint16_t f = data_kind_flags(p->h.data_kind);
    if (cls == 0 ? !(f & (kDkFlagInteger | kDkFlagLogical)) : !(f & kDkFlagReal)) continue;
    ++n;
    if (print) {
      std::fprintf(stderr, " %8.8x:%4.4x", static_cast<unsigned>(p->h.serial), static_cast<unsigned>(p->cid));
      if (n % 5 == 0) std::fputc('\n', stderr);
    }
  }
  return n;
}

int CountBusyOnEntry(CcRun& run, const PudRec* pud, const OudRec* b, int cls) {
  BvScratchScope scratch(run);
  BvdRec* t = scratch.take();
  BusyOnEntry(run, b, t);
  return CountBusy(run, t, pud, cls, false);
}

int CountBusyOnExit(CcRun& run, const PudRec* pud, const OudRec* b, int cls) {
  return CountBusy(run, reinterpret_cast<const BvdRec*>(b->box), pud, cls, false);
}

void PrintBusyOnEntry(CcRun& run, const PudRec* pud, const OudRec* b, int cls) {
  BvScratchScope scratch(run);
  BvdRec* t = scratch.take();
  BusyOnEntry(run, b, t);
  std::fputs("+++ Bot(busy on entry) counting now.\n", stderr);
  std::fputs("  ........:.... means prg-bo-address:coordinate-id\n", stderr);
  const int n = CountBusy(run, t, pud, cls, true);
  std::fprintf(stderr, "=== So, bot(busy on entry) %d found.\n", n);
}

void PrintBusyOnExit(CcRun& run, const PudRec* pud, const OudRec* b, int cls) {
  std::fputs("+++ Box(busy on exit) counting now.\n", stderr);
  std::fputs("  xxxxxxxx:nnnn means prg-bo-address:coordinate-id.\n", stderr);
  const int n = CountBusy(run, reinterpret_cast<const BvdRec*>(b->box), pud, cls, true);
  std::fprintf(stderr, "=== So, Box(busy on exit) %d found.\n", n);
}

int32_t ConstClass(CcRun& run, const CntRec* c) {
  const unsigned k = c->h.data_kind;
  if (k == kDkI1 || k == kDkI2 || k == kDkI4) return static_cast<int32_t>(const_int_value(c));
  if ((k >= kDkI1 && k <= kDkU8) || dk_is_real(k)) {
    CntRec* zero = zero_const(run.ir, k);
    CntRec* one = one_const(run.ir, k);
    CntRec* eq0 = fold_const(run.ir, kFoldEq, c, zero);
    if (arith_status || !eq0) mp_internal_error(run, kMpErrorModule);
    if (const_is_one(run.ir, eq0)) return 0;
    CntRec* gt0 = fold_const(run.ir, kFoldGt, c, zero);
    if (arith_status || !gt0) mp_internal_error(run, kMpErrorModule);
    if (!const_is_one(run.ir, gt0)) return -1;
    CntRec* eq1 = fold_const(run.ir, kFoldEq, c, one);
    if (arith_status || !eq1) mp_internal_error(run, kMpErrorModule);
    return const_is_one(run.ir, eq1) ? 1 : 2;
  }
  mp_internal_error(run, kMpErrorModule);
}

CntRec* FoldConverted(CcRun& run, unsigned op, unsigned type, const CntRec* a, const CntRec* b) {
  bool lossy = false;
  const CntRec* x = a->h.data_kind == type ? a : convert_const(run.ir, type, a, &lossy);
  if (lossy || arith_status) return nullptr;
  const CntRec* y = nullptr;
  if (b) {
    const unsigned tb = op == 24 ? unsigned{kDkI4} : type;
    y = b->h.data_kind == tb ? b : convert_const(run.ir, tb, b, &lossy);
    if (lossy || arith_status) return nullptr;
  }
  CntRec* r = fold_const(run.ir, op, x, y);
  return arith_status ? nullptr : r;
}

}  // namespace cc
