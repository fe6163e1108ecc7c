// Memory operands: symbols with their I/O and direct-page prefixes and
// bank loads, register-indirect addresses with short and long
// displacements, far bases through ADB or A, and the constant loads into A.
#include "toolchain/cc/co/selection/s_cghdf.h"

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/co/selection/s_cgcodes.h"
#include "toolchain/cc/co/selection/s_dtmain.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/parser/directives.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// Numbers handed to co_internal_error. Each entry point has one for a symbol with a displacement,
// one for a bare symbol and one for an address that cannot be formed.
constexpr long kLineBoMemoryOffset = 721, kLineBoMemory = 845, kLineBadNodeMemory = 868;
constexpr long kLineBoLdstOffset = 1025, kLineBoLdst = 1229, kLineBadNodeLdst = 1263;

// What differs between the two public entry points, so that form() and its helpers can serve both.
// `type` is looked at only when `ldst` is set.
struct Forming {
  const char* function;
  long bo_offset_line, bo_line, bad_node_line;
  bool ldst;       // a load or store of a value of `type`
  int type;
};

// Applied to addresses as well as values: an address of a 32-bit type is far and carries its bank
// in the high word.
bool wide(int type) { return type == kDkI4 || type == kDkU4; }
bool byte_or_word(int type) { return type == kDkI1 || type == kDkI2 || type == kDkU1 || type == kDkU2; }
bool in16(int64_t d) { return d >= -32768 && d <= 32767; }
bool in8(int64_t d) { return d >= -128 && d <= 127; }

bool small_model(const CcRun& run) { return run.opt.model == 'S' || run.opt.model == 'M'; }
bool dtb0(const CcRun& run) { return (run.be.chip_flags & kChipDtb0) != 0; }

Mdt* a_reg(CcRun& run, int type) { return md_reg(run, kRegA, type); }

// A register operand of the base or address node: breg, reg, prg, arg.
Mdt* reg_of(CcRun& run, const Mdt* n, int part) { return s_reg_part(run, n, part); }
// The word that addresses: the low word of a 32-bit register.
Mdt* address_word(CcRun& run, const Mdt* n) { return s_reg_part(run, n, wide(n->type) ? 1 : 0); }

// A takes the type of the source, so a register half loads as a word and a whole long register as
// 32 bits.
void emit_a_from(CcRun& run, int code, Mdt* source) { s_emit_taken(run, code, a_reg(run, source->type), source); }

// ADB from the high word of a far register: the cache no longer knows
// the bank.
void adb_from_high(CcRun& run, const Mdt* base) {
  // ADB is a byte register, so it gets the low byte of the high word: for 0x00123456 the word is
  // 0x0012 and ADB becomes 0x12. A is overwritten on the way.
  emit_a_from(run, Insn::kMovw, reg_of(run, base, 2));
  s_emit_taken(run, Insn::kMov, md_reg(run, kRegADB, kDkU1), a_reg(run, kDkU1));
  // Without this a later s_bank_load with the cached key would skip its load and address through
  // the bank of this register.
  s_clear_bank_cache(run);
}

// A = base + d as a 32-bit value.
void a_is_far_sum(CcRun& run, const Mdt* base, int32_t d) {
  emit_a_from(run, Insn::kMovl, reg_of(run, base, 0));
  if (d) s_emit_taken(run, Insn::kAddl, a_reg(run, kDkU4), s_immediate(run, d));
}

// @RL2+0, RL2 holding the 24-bit address base + d.
Mdt* through_rl2(CcRun& run, const Mdt* base, int32_t d, bool far) {
  // A far base is added as 32 bits. A near base is a bare word, so it is widened first.
  if (far) {
    a_is_far_sum(run, base, d);
  } else {
    emit_a_from(run, Insn::kMovw, address_word(run, base));
    // ADDL works on all 32 bits of A, so the high half must be zero before the displacement is
    // added.
    s_emit_taken(run, Insn::kZextw, nullptr, nullptr);
    s_emit_taken(run, Insn::kAddl, a_reg(run, kDkU4), s_immediate(run, d));
  }
  s_emit_taken(run, Insn::kMovl, md_reg(run, kRL2, kDkU4), a_reg(run, kDkU4));
  // The long-register form always carries its 8-bit displacement.
  return s_indirect(run, s_offset(run, md_reg(run, kRL2, kDkU4), 0));
}

// @A with the address loaded whole (chip series 0, far addresses).
Mdt* through_a(CcRun& run, const Mdt* base, int32_t d) {
  a_is_far_sum(run, base, d);
  // Tells the move generators to turn their code into the MOVP form with s_movp_code.
  run.co.move.flags.accumulator_address = true;
  return s_indirect(run, a_reg(run, kDkU4));
}

// Byte stores are excluded through byte_store, which the caller must have set before the operand
// is formed; they take the ADB or RL2 forms instead.
bool series0_whole(const CcRun& run, const Forming& f) {
  return f.ldst && run.be.chip_series == 0 && !run.co.move.flags.byte_store;
}

// Picks the form from the distance. A near base uses @RW+d or RL2; a far base uses @A, ADB with
// @RW+d, RL2, or ADB with RW4. Registers such as A, RL2, RW4 and ADB may be overwritten by the
// code emitted here.
Mdt* base_operand(CcRun& run, const Forming& f, const Mdt* base, int32_t d, bool far) {
  OperandFlags& flags = run.co.move.flags;
  const bool short_type = f.ldst && byte_or_word(f.type);
  if (!far) {
    // A near address wraps at 16 bits.
    const int32_t near_d = d >= 1 && d <= 65535 ? static_cast<int16_t>(d) : d;
    // A displacement of 65534 has become -2, which reaches the same 16-bit address. What still
    // fails this test is below -32768 or above 65535, such as 70000, and goes through RL2.
    if (in16(near_d)) return s_indirect(run, s_offset(run, address_word(run, base), near_d));
    if (short_type) flags.short_form = true;
    return through_rl2(run, base, d, false);
  }
  // Tested before the displacement, since the whole sum is computed in A and its size does not
  // matter.
  if (series0_whole(run, f)) return through_a(run, base, d);
  // This case sets the flag and then falls through to the ADB form at the end; it does not change
  // the operand itself.
  if (short_type && in8(d)) {
    flags.short_form = true;
  } else if (!in16(d)) {
    if (short_type) {
      flags.short_form = true;
      return through_rl2(run, base, d, true);
    }
    // The sum is split into bank and offset. For 0x00123456, RW4 takes 0x3456, SWAPW brings 0x0012
    // into the low word and ADB takes 0x12. RW4 must be written before the swap moves the offset
    // away.
    a_is_far_sum(run, base, d);
    s_emit_taken(run, Insn::kMovw, md_reg(run, kRW4, kDkU2), a_reg(run, kDkU2));
    s_emit_taken(run, Insn::kSwapw, nullptr, nullptr);
    s_emit_taken(run, Insn::kMov, md_reg(run, kRegADB, kDkU1), a_reg(run, kDkU1));
    s_clear_bank_cache(run);
    return s_qualified(run, kRegADB, s_indirect(run, md_reg(run, kRW4, kDkU2)));
  }
  // The displacement fits 16 bits here, so it stays in the operand and just the bank has to be
  // loaded.
  adb_from_high(run, base);
  return s_qualified(run, kRegADB, s_indirect(run, s_offset(run, address_word(run, base), d)));
}

// An address that is a bare register, without a displacement. A near one needs no code at all.
Mdt* register_operand(CcRun& run, const Forming& f, const Mdt* address) {
  if (!wide(address->type)) return s_indirect(run, address_word(run, address));
  if (series0_whole(run, f)) return through_a(run, address, 0);
  adb_from_high(run, address);
  return s_qualified(run, kRegADB, s_indirect(run, address_word(run, address)));
}

// Kinds that s_symbol_name may be asked to spell as a memory operand; a null record is refused.
bool symbol_kind(const IrRecord* sym) {
  if (!sym) return false;
  switch (sym->kind) {
    case kKindPud:
    case kKindErd:
    case kKindInd:
    case kKindLbd:
    case kKindVar:
    // Constants placed in memory are spelt by their LC_ labels.
    case kKindCnt:
      return true;
    default:
      return false;
  }
}

// The name node is built first, then given its prefixes, then wrapped with the displacement. A
// bank is loaded only for a far address that neither the direct page nor a directly reachable I/O
// area covers.
Mdt* symbol_operand(CcRun& run, const Forming& f, const Mdt* riraz, int32_t d, long bo_line) {
  IrRecord* sym = riraz->sym;
  if (!symbol_kind(sym)) co_internal_error(run, kBe5b, "s_cghdf", f.function, bo_line, "BO is unexpected");
  Mdt* name = s_name(run, s_symbol_name(run, sym));
  const VarRec* v = sym->kind == kKindVar ? reinterpret_cast<const VarRec*>(sym) : nullptr;
  const bool io = v && (v->object_flags & kVarObjIo);
  const bool direct = v && (v->object_flags & kVarObjDirect);
  if (io) name->flags |= kMdtIoPrefix;
  if (direct) name->flags |= kMdtDirectPage;
  if (v && (run.be.target_flags & kTargetEnh0013)) name->type = v->h.data_kind;
  // Set even when the address is near and no bank load follows below.
  if (io && !small_model(run) && !dtb0(run)) run.co.move.flags.io_bank = true;
  Mdt* operand = d ? s_offset(run, name, d) : name;
  if (!wide(riraz->type)) return operand;
  if ((io && (small_model(run) || dtb0(run))) || direct) return operand;
  // Emits nothing if ADB already holds this bank. The use is counted in both cases, so the load's
  // count grows with each operand that relies on it.
  s_bank_load(run, name, sym);
  s_bank_cache_use(run);
  return s_qualified(run, kRegADB, operand);
}

// Sorts the address into symbol, register, or either of them plus a constant, and ends in an
// internal error for other shapes.
Mdt* form(CcRun& run, const Forming& f, Mdt* address) {
  OperandFlags& flags = run.co.move.flags;
  // byte_store is left alone because it is an input: series0_whole reads it while the operand is
  // being formed.
  flags.short_form = flags.accumulator_address = flags.io_bank = false;
  if (!address) co_internal_error(run, kBe5b, "s_cghdf", f.function, f.bad_node_line, "Bad NODE");
  // The constant must be the right operand. A sum with another kind of base drops out of this
  // branch to the error at the end.
  if (address->op == kMdAdd && address->left && address->right &&
      (address->right->op == kMdDisp || address->right->op == kMdConst)) {
    const Mdt* base = address->left;
    const int32_t d = s_displacement(address->right);
    if (base->op == kMdRiraz) return symbol_operand(run, f, base, d, f.bo_offset_line);
    if (s_is_register_node(base)) {
      // The frame register is near whatever the address type: its bank is SPB.
      const bool far = wide(address->type) && wide(base->type) && base->op != kMdBreg;
      return base_operand(run, f, base, d, far);
    }
  } else if (address->op == kMdRiraz) {
    return symbol_operand(run, f, address, 0, f.bo_line);
  } else if (s_is_register_node(address)) {
    return register_operand(run, f, address);
  }
  co_internal_error(run, kBe5b, "s_cghdf", f.function, f.bad_node_line, "Bad NODE");
}

// The key of the bank a symbol lies in.
BankKey bank_key(const CcRun& run, const IrRecord* symbol) {
  if (symbol && symbol->kind == kKindVar) {
    const auto* v = reinterpret_cast<const VarRec*>(symbol);
    // Tested before the storage class, so a static I/O object gets the shared I/O key and not the
    // key of its section.
    if (v->object_flags & kVarObjIo) return {BankKey::kIo, nullptr, 0};
    // Objects the unit defines share a bank with the others of their section.
    if (v->var_kind == kVkStatic || v->var_kind == kVkExtrCom) {
      const int section = s_data_section(run, v);
      return {BankKey::kSection, s_pragma_entry(v->segments, section), section};
    }
  }
  // Identity here is the address of the record, so two accesses share a load when they use the
  // same record.
  return {BankKey::kSymbol, symbol, 0};
}

// Whether the load of the cache is still the one in force where code goes
// in now: outside the code walk (the fix-up's operands) only a load made
// there is known.
bool load_known(const CcRun& run) {
  // The procedure is compared too, so a load made in one procedure is not taken for valid in the
  // next.
  const BankCache& c = run.co.move.bank;
  return c.valid && c.load && c.proc == run.co.proc && c.in_walk == (run.co.select.code_block != nullptr);
}

}  // namespace

// With `ldst` false, neither short_form nor accumulator_address is ever set, and the @A form is
// not used.
Mdt* s_doing_memory(CcRun& run, Mdt* address) {
  static constexpr Forming f{"s_doing_memory", kLineBoMemoryOffset, kLineBoMemory, kLineBadNodeMemory, false, 0};
  return form(run, f, address);
}

// `type` is the type of the value moved, not of the address. The caller has to read the flags
// before the next operand is formed, since that clears them.
Mdt* s_doing_ldst(CcRun& run, Mdt* address, int type) {
  const Forming f{"s_doing_ldst", kLineBoLdstOffset, kLineBoLdst, kLineBadNodeLdst, true, type};
  return form(run, f, address);
}

// Leaves ADB holding the bank of the symbol and records the load in the cache. Except on chip
// series 0 the bank passes through A, so a value in A does not survive.
void s_bank_load(CcRun& run, Mdt* node, IrRecord* symbol) {
  run.co.select.clear_bank_cache = s_clear_bank_cache;
  BankCache& c = run.co.move.bank;
  const BankKey key = bank_key(run, symbol);
  // Reuse needs the code walk to be on. Outside it, a load is emitted on each call, even for the
  // same key.
  if (load_known(run) && c.in_walk && c.key == key) return;
  const bool io = key.kind == BankKey::kIo;
  Mdt* bank = nullptr;
  if (io) {
    bank = s_immediate(run, 0);
  } else {
    // A copy, because the original node still needs its prefixes and links in the operand; the
    // bank symbol must be spelt without them.
    Mdt* name = md_copy(run, node);
    name->owner = name->left = name->right = nullptr;
    name->flags &= ~(kMdtIoPrefix | kMdtDirectPage);
    bank = s_immediate_of(run, md_node(run, kMdBnksym, kDkNone, kDkNone, nullptr, name));
  }
  Mdt* load = nullptr;
  if (run.be.chip_series == 0) {
    load = s_emit_taken(run, Insn::kMov, md_reg(run, kRegADB, kDkU1), bank);
  } else {
    // Relies on the procedure kinds lying together between kKindPud and kKindLbd. The code flag
    // decides for them and the data flag for the rest; MOVN takes values from 0 to 15.
    const bool procedure = symbol && symbol->kind >= kKindPud && symbol->kind <= kKindLbd;
    const bool small_bank = procedure ? (run.be.code_flags & kCodeSac) : (run.be.code_flags & kCodeSad);
    s_emit_taken(run, small_bank ? Insn::kMovn : Insn::kMov, md_reg(run, kRegA, kDkU1), bank);
    load = s_emit_taken(run, Insn::kMov, md_reg(run, kRegADB, kDkU1), md_reg(run, kRegA, kDkU1));
  }
  // The load kept is the MOV into ADB, not the one into A, because s_bank_cache_use counts on its
  // destination.
  c.valid = true;
  c.key = key;
  c.load = load;
  c.proc = run.co.proc;
  c.in_walk = run.co.select.code_block != nullptr;
}

// Key and procedure may stay behind, since load_known checks `valid` first.
void s_clear_bank_cache(CcRun& run) {
  BankCache& c = run.co.move.bank;
  c.valid = false;
  c.load = nullptr;
}

// Does nothing when no load is in force, so it may follow any operand.
void s_bank_cache_use(CcRun& run) {
  BankCache& c = run.co.move.bank;
  if (load_known(run) && c.load->left) ++c.load->left->value;
}

// To be called before an instruction is removed; otherwise later uses would be counted on a load
// that is gone.
void s_bank_cache_forget(CcRun& run, const Mdt* instruction) {
  if (instruction && run.co.move.bank.load == instruction) s_clear_bank_cache(run);
}

// Chooses a narrow load plus an extension where the value allows it: 9 gives MOVN and ZEXTW, 200
// MOV and ZEXTW, 40000 MOVW and ZEXTW, -5 MOVX and EXTW, -200 MOVW and EXTW. Other values, such as
// 70000, take MOVL alone.
void s_load_constant(CcRun& run, int32_t v) {
  // Zero can stand for no extension because instruction codes start at 293.
  int load = Insn::kMovl, extend = 0;
  if (v >= 0 && v <= 15) load = Insn::kMovn, extend = Insn::kZextw;
  else if (v >= 16 && v <= 255) load = Insn::kMov, extend = Insn::kZextw;
  else if (v >= 256 && v <= 65535) load = Insn::kMovw, extend = Insn::kZextw;
  else if (v >= -128 && v <= -1) load = Insn::kMovx, extend = Insn::kExtw;
  else if (v >= -32768 && v <= -129) load = Insn::kMovw, extend = Insn::kExtw;
  const int type = load == Insn::kMovl ? kDkU4 : load == Insn::kMovw ? kDkU2 : kDkU1;
  s_emit_taken(run, load, a_reg(run, type), s_immediate(run, v));
  if (extend) s_emit_taken(run, extend, nullptr, nullptr);
}

// MOVX sign-extends a signed byte on its way into A; the word loads do not differ by sign. Types
// not listed are loaded as 32 bits.
int s_load_code(int t) {
  switch (t) {
    case kDkI1: return Insn::kMovx;
    case kDkU1: return Insn::kMov;
    case kDkI2: case kDkU2: return Insn::kMovw;
    default: return Insn::kMovl;
  }
}

// Sign plays no part in a store, so both byte types share MOV.
int s_store_code(int t) {
  if (t == kDkI1 || t == kDkU1) return Insn::kMov;
  if (t == kDkI2 || t == kDkU2) return Insn::kMovw;
  return Insn::kMovl;
}

// Codes without a MOVP form come back unchanged.
int s_movp_code(int code) {
  switch (code) {
    case Insn::kMovx: return Insn::kMovpx;
    case Insn::kMovw: return Insn::kMovpw;
    case Insn::kMovl: return Insn::kMovpl;
    case Insn::kMov: return Insn::kMovp;
    default: return code;
  }
}

}  // namespace cc
