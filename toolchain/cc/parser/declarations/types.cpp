/*
 * Sets up the table of basic types and makes further type records from it. types_init has to run
 * first: it fills the templates, the specifier hash and the shared pointers in TypeState that the
 * other functions read. From then on type_make hands out a shared record for basic and tagged
 * types, which can be compared by address, and a fresh one for pointers, arrays and functions;
 * type_pointer_to and type_requalify build on it. New records come from the permanent pool and are
 * not released here.
 */
#include "toolchain/cc/parser/declarations/types.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/common/diag.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/opt.h"
#include "toolchain/cc/common/pools.h"

namespace cc {

namespace {

// spec_combo_lookup looks at one slot and never probes further, so no two entries may share one.
constexpr bool spec_hash_is_perfect() {
  bool used[kSpecSlots] = {};
  for (const SpecCombo& c : kSpecCombos) {
    if (used[spec_hash(c.bits)]) return false;
    used[spec_hash(c.bits)] = true;
  }
  return true;
}
static_assert(spec_hash_is_perfect());

TypeRec* new_type(TypeState& ts) {
  return static_cast<TypeRec*>(perm_zalloc_host(*ts.ir->pools, sizeof(TypeRec)));
}

CntRec* bound(IrState& ir, unsigned bits, bool is_unsigned, uint64_t v) {
  unsigned k = bits == 64 ? (is_unsigned ? kDkU8 : kDkI8)
               : bits == 32 ? (is_unsigned ? kDkU4 : kDkI4)
               : bits == 8  ? (is_unsigned ? kDkU1 : kDkI1)
                            : (is_unsigned ? kDkU2 : kDkI2);
  return int_const(ir, k, static_cast<uint32_t>(v >> 32), static_cast<uint32_t>(v));
}

// Reads signedness and width from the type itself, so both must be settled before the call. A
// width of 0 counts as 16: __boolean, with its unsigned flag, gets 0 and 1 as kDkU2 constants.
void set_bounds(TypeState& ts, TypeRec& t, int64_t lower, uint64_t upper) {
  const bool is_unsigned = (t.tflags & kTflagUnsigned) != 0;
  const unsigned bits = t.bits ? t.bits : 16;
  t.lower = bound(*ts.ir, bits, is_unsigned, static_cast<uint64_t>(lower));
  t.upper = bound(*ts.ir, bits, is_unsigned, upper);
}

}  // namespace

bool spec_hash_build(TypeState& ts, const SpecCombo* combos, size_t count) {
  std::memset(ts.spec_slots, 0, sizeof ts.spec_slots);
  for (size_t i = 0; i < count; ++i) {
    SpecCombo& slot = ts.spec_slots[spec_hash(combos[i].bits)];
    if (slot.bits) {
      std::fputs("cannot be perfect hashing table\n", stderr);
      return false;
    }
    slot = combos[i];
  }
  return true;
}

// The order matters: the sign of char is fixed before the bounds are made, the bounds before long
// long copies long, and the templates are complete before the first derived type is built from
// them.
void types_init(TypeState& ts, IrState& ir, const FeSwitches& sw, Diagnostics& diag, bool fixed_truth_values) {
  ts.ir = &ir;
  ts.data_class = sw.data_pointer_class;
  ts.code_class = sw.code_pointer_class;
  if (!spec_hash_build(ts, kSpecCombos, std::size(kSpecCombos))) _exit(3);
  std::memset(ts.chains, 0, sizeof ts.chains);

  for (const TypeTemplateRow& r : kTypeTemplates) {
    TypeRec& t = ts.templates[r.index];
    t = TypeRec{};
    t.rec_tag = kTagType;
    t.kind = r.kind;
    t.ir_kind = r.ir_kind;
    t.align = r.align;
    t.bits = r.bits;
    t.spec_bits = r.spec_bits;
    t.tclass = r.tclass;
    t.tflags = r.tflags;
  }
  const bool far_data = ts.data_class == 2;
  for (unsigned k : {kTyPointer, kTyReference}) {
    ts.templates[k].bits = far_data ? 32 : 16;
    ts.templates[k].ir_kind = far_data ? kDkU4 : kDkU2;
  }
  if (!fixed_truth_values && sw[Named::kChangeBoolean]) ts.templates[kTyBoolean].ir_kind = kDkU1;

  // With both switches set the conflict is reported and char keeps the unsigned form of its
  // template, just as it does with neither.
  const bool char_signed = sw[Named::kCharSigned], char_unsigned = sw[Named::kCharUnsigned];
  if (char_signed && char_unsigned)
    diag.error(m::kPlainCharSignConflict, diag.lookup(m::kPlainCharSignConflict, catalogue_text(m::kPlainCharSignConflict)));
  TypeRec& plain_char = ts.templates[kTyChar];
  if (char_signed && !char_unsigned) {
    plain_char.ir_kind = kDkI1;
    plain_char.tflags &= static_cast<uint8_t>(~kTflagUnsigned);
  }

  for (const TypeTemplateRow& r : kTypeTemplates) {
    if (!r.bounded) continue;
    TypeRec& t = ts.templates[r.index];
    if (r.index == kTyChar && char_signed && !char_unsigned)
      set_bounds(ts, t, -128, 127);
    else
      set_bounds(ts, t, r.lower, r.upper);
  }
  // long long is long unless Llonglong asks for the 64-bit form, whose
  // values the later phases must see as 8 bytes: a 32-bit kind there
  // would cut every value to its low half.
  if (sw[Named::kLongLong]) {
    ts.templates[kTyLongLong].ir_kind = kDkI8;
    ts.templates[kTySLongLong].ir_kind = kDkI8;
    ts.templates[kTyULongLong].ir_kind = kDkU8;
  } else {
    // The whole record of the long counterpart is copied, bounds, width and alignment included,
    // then kind and specifier bits are put back. unsigned long long thus keeps kind 21 and its
    // name but is 32 bits wide, up to 4294967295.
    const unsigned longs[3][2] = {{kTyLongLong, kTyLong}, {kTySLongLong, kTySLong}, {kTyULongLong, kTyULong}};
    for (const auto& p : longs) {
      TypeRec& t = ts.templates[p[0]];
      const uint8_t kind = t.kind;
      const uint32_t spec = t.spec_bits;
      t = ts.templates[p[1]];
      t.kind = kind;
      t.spec_bits = spec;
    }
  }

  for (unsigned k = kTyChar; k <= kTyULongLong; ++k) ts.integer[k] = &ts.templates[k];
  ts.t_float = &ts.templates[kTyFloat];
  ts.t_double = &ts.templates[kTyDouble];
  ts.t_long_double = &ts.templates[kTyLongDouble];
  ts.t_void = &ts.templates[kTyVoid];
  ts.t_boolean = &ts.templates[kTyBoolean];
  ts.t_error = &ts.templates[kTyError];
  ts.t_int = &ts.templates[kTyInt];
  ts.t_uint = &ts.templates[kTyUInt];
  ts.t_char_ptr = type_pointer_to(ts, &ts.templates[kTyChar], 0);
  ts.t_void_ptr = type_pointer_to(ts, ts.t_void, 0);
  ts.t_int_function = type_make(ts, kTyFunction, 0, nullptr);
  ts.t_int_function->base = ts.t_int;
  ts.t_char_array = type_make(ts, kTyArray, 0, nullptr);
  ts.t_char_array->base = &ts.templates[kTyChar];
  ts.t_data_size = &ts.templates[far_data ? kTyULong : kTyUShort];
  ts.t_code_size = &ts.templates[ts.code_class == 2 ? kTyULong : kTyUShort];
}

// A shallow copy: base, upper, lower and next_variant still point where the original's do, so a
// copy that joins a variant list needs next_variant cleared, as type_make does.
TypeRec* type_copy(TypeState& ts, const TypeRec* type) {
  TypeRec* t = new_type(ts);
  *t = *type;
  t->rec_tag = kTagType;
  t->cache = 0;
  return t;
}

TypeRec* type_make(TypeState& ts, unsigned kind, uint16_t quals, void* extra) {
  TypeRec* tmpl = &ts.templates[kind < kTypeKinds ? kind : unsigned{kTyError}];
  switch (kind) {
    case kTyStruct:
    case kTyUnion:
    case kTyEnum: {
      const unsigned chain =
          static_cast<unsigned>((tmpl->spec_bits + reinterpret_cast<uintptr_t>(extra)) % kTypeChains);
      // The chain is chosen by the tag's address and the qualifiers are compared here, so struct S
      // and const struct S are two records in one chain, each found again on later calls.
      for (TypeHashLink* l = ts.chains[chain]; l; l = l->next)
        if (l->type.spec_bits == tmpl->spec_bits && l->type.upper == extra && l->type.quals == quals && !l->type.base)
          return &l->type;
      auto* link = static_cast<TypeHashLink*>(perm_zalloc_host(*ts.ir->pools, sizeof(TypeHashLink)));
      link->rec_tag = kTagTypeLink;
      link->type = *tmpl;
      link->type.cache = 0;
      link->type.upper = extra;
      link->type.quals = quals;
      link->next = ts.chains[chain];
      ts.chains[chain] = link;
      return &link->type;
    }
    case kTyPointer:
    case kTyReference:
    case kTyArray:
    case kTyFunction: {
      TypeRec* t = type_copy(ts, tmpl);
      t->quals = quals;
      t->upper = extra;
      return t;
    }
    default: break;
  }
  TypeRec* last = tmpl;
  // The template heads the list with quals 0, so plain int is the template itself. The first
  // request for const int runs to the end and appends a record, which the next one finds.
  for (TypeRec* v = tmpl; v; v = v->next_variant) {
    if (v->quals == quals) return v;
    last = v;
  }
  TypeRec* t = type_copy(ts, tmpl);
  t->quals = quals;
  t->next_variant = nullptr;
  if (!tmpl->upper) t->upper = extra;
  last->next_variant = t;
  return t;
}

// A function's memory space is read from its return type, where type_requalify puts a function's
// qualifiers. kQualFar is tested first and wins over kQualNear.
int type_is_far(const TypeState& ts, const TypeRec* pointer) {
  const TypeRec* target = pointer->base;
  if (!target) return ts.data_class;
  if (target->kind == kTyFunction) {
    const uint16_t q = target->base ? target->base->quals : 0;
    if (q & kQualFar) return 2;
    if (q & kQualNear) return 1;
    return ts.code_class;
  }
  if (target->quals & kQualFar) return 2;
  if (target->quals & kQualNear) return 1;
  return ts.data_class;
}

TypeRec* type_pointer_to(TypeState& ts, TypeRec* target, uint16_t quals) {
  TypeRec* p = type_make(ts, kTyPointer, quals, nullptr);
  // base has to be set before type_is_far, which reads the target through it. With near data a
  // pointer to int is 16 bits and a pointer to far int 32.
  p->base = target;
  const bool far = type_is_far(ts, p) == 2;
  p->bits = far ? 32 : 16;
  p->ir_kind = far ? kDkU4 : kDkU2;
  p->align = 2;
  return p;
}

// Adds qualifiers and never removes one; the record passed in is not changed. Arrays and functions
// hand the qualifiers down to base, so const on int[3] yields a new array record over const int.
TypeRec* type_requalify(TypeState& ts, TypeRec* type, uint16_t quals) {
  if (type->kind == kTyArray || type->kind == kTyFunction) {
    if (!type->base) return type;
    TypeRec* base = type_requalify(ts, type->base, quals);
    if (base == type->base) return type;
    TypeRec* t = type_copy(ts, type);
    t->base = base;
    return t;
  }
  const uint16_t all = static_cast<uint16_t>(type->quals | quals);
  if (all == type->quals) return type;
  if (type->kind == kTyPointer || type->kind == kTyReference) {
    TypeRec* t = type_copy(ts, type);
    t->quals = all;
    return t;
  }
  // Built anew from its kind's template; the typedef name goes with it.
  unsigned index = type->kind;
  if (type->tflags & kTflagVoid2) index = kTyVoid2;
  TypeRec* t = type_make(ts, index, all, type->upper);
  return t;
}

// Different bits can hash to one slot, so the stored bits are compared too. An empty slot holds 0,
// hence the test that bits is nonzero. The failure value '!' is 33, the number of kTyError.
unsigned spec_combo_lookup(const TypeState& ts, uint32_t bits) {
  const SpecCombo& slot = ts.spec_slots[spec_hash(bits)];
  return slot.bits == bits && bits ? slot.kind : '!';
}

unsigned kind_unsigned_of(unsigned k) {
  switch (k) {
    case kTyChar: return kTyUChar;
    case kTyShort: return kTyUShort;
    case kTyMedium: return kTyUMedium;
    case kTyInt: return kTyUInt;
    case kTyLong: return kTyULong;
    case kTyLongLong: return kTyULongLong;
    case kTyEnum: return kTyUInt;
    default: return k;
  }
}

unsigned kind_signed_of(unsigned k) {
  switch (k) {
    case kTyChar: return kTySChar;
    case kTyShort: return kTySShort;
    case kTyMedium: return kTySMedium;
    case kTyInt: return kTySInt;
    case kTyLong: return kTySLong;
    case kTyLongLong: return kTySLongLong;
    case kTyEnum: return kTyInt;
    default: return k;
  }
}

// signed char is left as it is, since in C it is a type apart from char, whose sign the switches
// may change.
unsigned kind_strip_signed(unsigned k) {
  switch (k) {
    case kTySShort: return kTyShort;
    case kTySMedium: return kTyMedium;
    case kTySInt: return kTyInt;
    case kTySLong: return kTyLong;
    case kTySLongLong: return kTyLongLong;
    default: return k;
  }
}

const char* type_kind_name(unsigned kind) { return kind < kTypeKinds ? kTypeTemplates[kind].name : "???"; }

}  // namespace cc
