// The symbol groups of a module's debug part: a symbol record, a
// function's parameter block and body, and the derivation records that
// follow a symbol (array, pointer, reference mark, attribute, function
// and member-pointer steps).
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "debugger/engine/debug_info/loader_state.h"
#include "debugger/engine/debug_info/name_set.h"
#include "debugger/engine/debug_info/pool.h"
#include "debugger/engine/debug_info/readers.h"
#include "debugger/engine/debug_info/record_fields.h"
#include "debugger/engine/debug_info/record_kinds.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/symbols/symbol_texts.h"

namespace {

inline constexpr size_t kDemangleBuffer = 4096;
inline constexpr size_t kDemangleSlack = 2049;
inline constexpr int kMaxConstantBytes = 8;

// Derivation attribute codes.
enum AttributeCode : uint8_t { kAttrConst = 1, kAttrVolatile = 2, kAttrFar = 3, kAttrNear = 4, kAttrCode5 = 5 };

// The loader's one reading state: the current symbol, function, type and nesting level pass
// between the symbol, type group and scope readers through it rather than as arguments.
ModuleReading& reading() { return loader_state().m; }

bool far_module(int module) {
  const dbg_module* m = dbg_module_at(static_cast<uint32_t>(module));
  return m && (m->model_flags & 0x80);
}

// The start of a section of the module; false when the number is out of
// range.
bool section_base(int module, uint32_t section, uint32_t* out) {
  const dbg_module* m = dbg_module_at(static_cast<uint32_t>(module));
  if (!m || section >= m->section_count) return false;
  *out = m->sections[section].start;
  return true;
}

// A register by its name; the register table's identifier.
bool register_code(const char* name, int32_t* out) {
  const uint32_t id = reg_id_of_name(name);
  if (id == kRegEndId) return false;
  *out = static_cast<int32_t>(id);
  return true;
}

// How many steps of a kind the symbol's derivation holds so far.
int steps_of(const dbg_symbol* s, uint8_t kind) {
  int n = 0;
  for (const dbg_deriv_step* t = s->derivation ? s->derivation->steps : nullptr; t; t = t->next)
    if ((t->bits & kStepKindMask) == kind) ++n;
  return n;
}

// Made on first need, zeroed and taken from the pool; a symbol that needs none keeps a null
// pointer. Null comes back only when the allocation fails.
dbg_derivation* ensure_derivation(dbg_symbol* s) {
  if (s->derivation) return s->derivation;
  s->derivation = static_cast<dbg_derivation*>(dbg_alloc(sizeof(dbg_derivation), kAllocPool | kAllocZero));
  return s->derivation;
}

// A name that does not demangle gives 0 with *out untouched, so a plain name is no error. The
// buffer grows with the name: one of 3000 characters gets 3000 + 2049 = 5049 bytes, one of 100 the
// minimum of 4096.
int demangled_copy(const char* name, const char** out) {
  const size_t size = std::max(kDemangleBuffer, std::strlen(name) + kDemangleSlack);
  std::vector<char> buffer;
  try {
    buffer.resize(size);
  } catch (const std::bad_alloc&) {
    return kErrTable;
  }
  const int r = sym_demangle_text(name, buffer.data(), size);
  if (r == kErrTable) return kErrTable;
  if (r != 0) return 0;
  *out = dbg_pool_text(buffer.data());
  return *out ? 0 : kErrTable;
}

// The symbol's display name (a C++ module's names are encoded).
int make_display_name(dbg_symbol* s, int module) {
  const dbg_module* m = dbg_module_at(static_cast<uint32_t>(module));
  // A symbol passed over here keeps the null display_name of its zeroed record, and the result is
  // still 0.
  if (!m || m->language < kLanguageCpp || m->language == kLanguageOther || !s->name || !*s->name) return 0;
  return demangled_copy(s->name, &s->display_name);
}

// The bytes most significant first; a constant of up to 8 bytes keeps
// its low 32 bits, an enumerator is signed by its width.
int32_t bytes_value(std::span<const uint8_t> bytes, bool is_signed) {
  uint32_t v = 0;
  for (uint8_t b : bytes) v = v << 8 | b;
  const size_t n = bytes.size();
  // Signed values of one to three bytes are extended by hand: FF FE gives 0xFFFE, ~0u << 16 fills
  // the upper half and the result is -2. Four bytes already fill the word, and a shift by 32 would
  // be undefined.
  if (is_signed && n > 0 && n < 4 && (bytes[0] & 0x80)) v |= ~0u << (8 * n);
  return static_cast<int32_t>(v);
}

// Kind 4 outside a type group: the type's tag, and in full mode the
// header's global list of type names (the first module's of a name).
int enter_type_name(dbg_symbol* s) {
  ModuleReading& m = reading();
  if (m.in_type) return 0;
  // The first type name read for a type stays its tag. When the type's group has not been read yet
  // there is no record to mark, and dbg_resolve_types sets the tag later.
  if (s->type_record && !s->type_record->tag) s->type_record->tag = s;
  dbg_info* info = dbg_model();
  dbg_module* mod = dbg_module_at(s->module);
  if (!info || !mod) return 0;
  // On demand, only the module's count is kept; neither the name set nor the global list is
  // touched.
  if (info->flags & kOnDemand) {
    ++mod->local_names;
    return 0;
  }
  if (!*s->name) return 0;
  const int r = name_set_insert(s->name);
  if (r == kErrTable) return kErrTable;
  // A name already in the set belongs to an earlier symbol; that one stays in the list and this
  // one is left out without an error.
  if (r != kNameAdded) return 0;
  try {
    info->names.push_back(s);
  } catch (const std::bad_alloc&) {
    return kErrTable;
  }
  ++info->names_count;
  return 0;
}

// What each kind takes from the record's body.
int apply_kind(dbg_symbol* s, const dbg_fields::Symbol& f, int module) {
  ModuleReading& m = reading();
  uint32_t base = 0;
  // Only the storages that call this need a valid section number; for externals, registers and
  // frame values the record's section is not looked at.
  auto at_section = [&]() -> int {
    if (!section_base(module, f.section, &base)) return kErrFormat;
    s->value = static_cast<int32_t>(base + f.offset);
    return 0;
  };
  switch (sym_kind(s)) {
    case kSymFunction:
      s->storage = f.sub_kind;
      if (f.sub_kind != kStorageExternal)
        if (int r = at_section(); r) return r;
      if (f.body_flag == 1) s->qualifiers |= kQualInterrupt;
      // A definition followed by another function before its body has
      // no body of its own.
      if (m.function && !m.in_body) m.function->flags |= kFlagHidden;
      // Held until dbg_read_function_scope moves it to body_function and clears it. If it is still
      // set when the next function arrives outside a body, no scope was read for it, which is what
      // the test above relies on.
      m.function = s;
      return 0;
    case kSymVariable:
    case kSymLabel: {
      const uint8_t k = f.sub_kind;
      const bool variable = sym_kind(s) == kSymVariable;
      // Labels accept a narrower range of storages (2 to 5) than variables (1 to 6).
      if (variable ? (k < 1 || k > 6) : (k < 2 || k > 5)) return kErrFormat;
      s->storage = k;
      if (k == kStorageRegister) {
        if (!register_code(f.register_name, &s->value)) return kErrTable;
      } else if (k == kStorageGlobal || k == kStorageStatic || k == kStorageStatic5) {
        if (int r = at_section(); r) return r;
        // A static local knows its function.
        if (k != kStorageGlobal && m.in_body && m.body_function) {
          // This can leave a derivation without any steps, so a non-null derivation does not prove
          // that the type is derived; dbg_resolve_types tests the steps as well before it sets the
          // width.
          dbg_derivation* d = ensure_derivation(s);
          if (!d) return kErrTable;
          d->owner_function = m.body_function;
        }
      } else if (k == kStorageFrame) {
        s->value = f.frame_value;
      }
      return 0;
    }
    case kSymConstant:
      s->storage = f.sub_kind;
      if (f.constant_form == 2 || f.constant_form == 3) {
        // The form decides the type, replacing the one dbg_read_symbol took from the record.
        s->type = static_cast<int32_t>(kBasicTypeBit | (f.constant_form == 2 ? 5u : 6u));
        if (f.bytes.size() > kMaxConstantBytes) return kErrFormat;
        s->value = bytes_value(f.bytes, false);
        return 0;
      }
      if (f.constant_form == 4) {
        // A constant bit: its byte address and the bit within it.
        if (f.bytes.size() > kMaxConstantBytes) return kErrFormat;
        // The constant becomes a bit symbol, keeping the kLastOfBody flag that shares the field.
        // With bytes 00 20 and bit offset 11 the value is 0x20 + 1 = 0x21, and size and width both
        // hold 3, the bit's number and not a length.
        s->kind = static_cast<uint8_t>((s->kind & kLastOfBody) | kSymBit);
        s->type = static_cast<int32_t>(kBasicTypeBit | 6u);
        s->value = static_cast<int32_t>(static_cast<uint32_t>(bytes_value(f.bytes, false)) + f.bit_offset / 8u);
        s->size = s->width = f.bit_offset % 8u;
        return 0;
      }
      return kErrFormat;
    case kSymTypeName:
      s->storage = f.sub_kind;
      return enter_type_name(s);
    case kSymMember:
      s->storage = f.sub_kind;
      if (s->storage == 1 && loader_state().active->format == 1) s->storage = 0;
      s->value = static_cast<int32_t>(f.member_offset);
      s->width = static_cast<int32_t>(f.member_word3);
      if (s->storage == 2) s->static_extra = f.member_byte;
      if (s->storage == 5 || s->storage == 6) s->member_extra = f.member_word6;
      // The first member is where a walk of the type's members starts; later ones follow it in the
      // module's symbol list, up to the one dbg_read_type_group marks with kLastOfBody.
      if (m.current_type && !m.current_type->first_member) m.current_type->first_member = s;
      s->owner_type = m.current_type;
      return 0;
    case kSymEnumerator:
      if (f.bytes.size() > kMaxConstantBytes) return kErrFormat;
      // Read as signed, unlike a constant: the single byte FF is -1 here and 255 there.
      s->value = bytes_value(f.bytes, true);
      s->storage = kStorageNone;
      if (m.current_type && !m.current_type->first_member) m.current_type->first_member = s;
      s->owner_type = m.current_type;
      return 0;
    case kSymAlias:
      s->storage = f.sub_kind;
      if (f.sub_kind == kStorageRegister) return register_code(f.register_name, &s->value) ? 0 : kErrTable;
      if (f.sub_kind == kStorageFrame) {
        s->value = f.frame_value;
        return 0;
      }
      return kErrFormat;
    case kSymOther: s->storage = kStorageNone; return 0;
    case kSymBit:
      s->storage = f.sub_kind;
      if (int r = at_section(); r) return r;
      // at_section has already put the section address in the value; the whole bytes of the bit
      // offset are added to it. Offset 19 adds 2 and leaves bit 3.
      s->value = static_cast<int32_t>(static_cast<uint32_t>(s->value) + f.bit_offset / 8u);
      s->type = static_cast<int32_t>(kBasicTypeBit | 6u);
      s->size = s->width = f.bit_offset % 8u;
      return 0;
    default: return kErrFormat;
  }
}

// Reads records until the parameter block opened at the current record
// is closed.
int skip_parameter_block() {
  // Starts at 1 for the block already open. Symbols and derivations inside are passed over without
  // creating anything, and nested blocks are balanced by the count. The closing record is left
  // current; dbg_read_members steps past it with its next read.
  int depth = 1;
  while (depth > 0) {
    if (dbg_next_record()) return kErrFormat;
    if (cur_kind() != kRecBlock) continue;
    const auto* b = cur<omf::OmfDebugMode>();
    if (!b) return kErrFormat;
    depth += dbg_fields::block(*b).field0 == 0 ? 1 : -1;
  }
  return 0;
}

int derive_array() {
  ModuleReading& m = reading();
  const auto* rec = cur<omf::OmfAddressPairList>();
  if (!rec) return kErrFormat;
  const dbg_fields::Array a = dbg_fields::array(*rec);
  dbg_deriv_step* step = dbg_new_member();
  if (!step) return kErrTable;
  step->bits = static_cast<uint8_t>((step->bits & ~kStepKindMask) | kStepArray);
  step->element_size = a.field0 == 1 ? 0 : static_cast<int32_t>(a.element_size);
  // The symbol's width becomes the element size, so after several array records the last one's
  // holds.
  m.current->width = step->element_size;
  // Capped by the bounds the record really has, so a larger stated count cannot index past them.
  step->dim_count = static_cast<int32_t>(std::min<size_t>(a.bound_count, a.bounds->size()));
  if (step->dim_count > 0) {
    step->dims = static_cast<int32_t*>(dbg_alloc(sizeof(int32_t) * static_cast<size_t>(step->dim_count), kAllocPool));
    if (!step->dims) return kErrTable;
    // A stored bound of 9 becomes a dimension of 10.
    for (int32_t i = 0; i < step->dim_count; ++i)
      step->dims[i] = static_cast<int32_t>(dbg_fields::bound_at(a, static_cast<size_t>(i)) + 1);
  }
  return 0;
}

int derive_pointer() {
  ModuleReading& m = reading();
  // Counted before the new step joins the chain, or the pointer would count itself. Only a first
  // pointer with no array before it sets the symbol's width; for an array of pointers the width
  // stays the element size.
  const bool first = steps_of(m.current, kStepPointer) == 0 && steps_of(m.current, kStepArray) == 0;
  dbg_deriv_step* step = dbg_new_member();
  if (!step) return kErrTable;
  step->bits = static_cast<uint8_t>((step->bits & ~kStepKindMask) | kStepPointer);
  if (first) m.current->width = dbg_default_pointer_size();
  return 0;
}

// An attribute belongs to the last step, or to the symbol's own type
// when it has none.
int derive_attribute() {
  ModuleReading& m = reading();
  const auto* rec = cur<omf::OmfDebugFlagByte>();
  if (!rec) return kErrFormat;
  dbg_symbol* s = m.current;
  dbg_deriv_step* last = s->derivation ? s->derivation->last : nullptr;
  uint8_t& bits = last ? last->bits : s->qualifiers;
  // The width follows near or far only under the condition in which derive_pointer set it: one
  // pointer and no array. An attribute of a second pointer changes that step's bits alone.
  const bool first_pointer = last && (last->bits & kStepKindMask) == kStepPointer &&
                             steps_of(s, kStepPointer) == 1 && steps_of(s, kStepArray) == 0;
  switch (dbg_fields::code_byte(*rec)) {
    case kAttrConst: bits |= 0x01; return 0;
    case kAttrVolatile: bits |= 0x02; return 0;
    case kAttrFar:
      // The opposite bit has to go: dbg_read_symbol and dbg_new_member preset near or far from the
      // module, and both would otherwise be set.
      bits = static_cast<uint8_t>((bits | kQualFar) & ~kQualNear);
      if (first_pointer) s->width = 4;
      return 0;
    case kAttrNear:
      bits = static_cast<uint8_t>((bits | kQualNear) & ~kQualFar);
      if (first_pointer) s->width = 2;
      return 0;
    case kAttrCode5: bits |= 0x10; return 0;
    default: return kErrFormat;
  }
}

int derive_function() {
  ModuleReading& m = reading();
  dbg_symbol* s = m.current;
  dbg_deriv_step* step = dbg_new_member();
  if (!step) return kErrTable;
  step->bits = static_cast<uint8_t>((step->bits & ~kStepKindMask) | kStepFunction);
  ++m.level;
  // The parameters of a function type are only skipped; the step records that there is a function,
  // not what it takes.
  const int r = skip_parameter_block();
  --m.level;
  m.current = s;
  return r;
}

int derive_member_pointer() {
  ModuleReading& m = reading();
  const auto* rec = cur<omf::OmfDebugLong>();
  if (!rec) return kErrFormat;
  dbg_deriv_step* step = dbg_new_member();
  if (!step) return kErrTable;
  step->bits = static_cast<uint8_t>((step->bits & ~kStepKindMask) | kStepMemberPointer);
  // The class is kept on the symbol and not on the step, so a later member-pointer record replaces
  // it.
  m.current->member_class = static_cast<int32_t>(dbg_fields::member_class(*rec));
  return 0;
}

}  // namespace

// Unlike make_display_name this does not look at the module's language; a name that does not
// demangle leaves display_name as it was.
int make_entry_display_name(dbg_name_entry* e) { return demangled_copy(e->name, &e->display_name); }

int dbg_default_pointer_size() { return dbg_info_flags() == 2 ? 2 : 4; }

// Appends a step to the current symbol's chain, so the chain keeps record order. Only the near or
// far bit is set; the derive functions then put the kind in under kStepKindMask, which leaves that
// bit alone. Null means an allocation failed.
dbg_deriv_step* dbg_new_member() {
  ModuleReading& m = reading();
  dbg_derivation* d = ensure_derivation(m.current);
  if (!d) return nullptr;
  auto* step = static_cast<dbg_deriv_step*>(dbg_alloc(sizeof(dbg_deriv_step), kAllocPool | kAllocZero));
  if (!step) return nullptr;
  step->bits = far_module(static_cast<int>(m.module)) ? kQualFar : kQualNear;
  if (d->last) d->last->next = step;
  else d->steps = step;
  d->last = step;
  ++d->step_count;
  return step;
}

// Expects the symbol record to be current and leaves it current; dbg_read_members then takes the
// derivations and moves on. The symbol is appended to the module's list, so parameters and locals
// stand there behind their function in reading order.
int dbg_read_symbol(int module) {
  ModuleReading& m = reading();
  const auto* rec = cur<omf::OmfDebugSymbol>();
  if (!rec) return kErrFormat;
  const dbg_fields::Symbol f = dbg_fields::symbol(*rec, record_value_width());
  dbg_module* mod = dbg_module_at(static_cast<uint32_t>(module));
  if (!mod) return kErrFormat;
  auto* s = static_cast<dbg_symbol*>(dbg_alloc(sizeof(dbg_symbol), kAllocPool | kAllocZero));
  if (!s) return kErrTable;
  s->module = static_cast<uint32_t>(module);
  s->qualifiers = far_module(module) ? kQualFar : kQualNear;
  if (mod->symbols_tail) mod->symbols_tail->next = s;
  else mod->symbols = s;
  mod->symbols_tail = s;
  s->kind = f.kind;
  uint32_t type = f.type;
  // Numbers up to 15 are basic codes even without the bit; larger ones without it are numbers in
  // the module's type table. Code 13 is then stored as 12.
  if (type <= 15 || (type & kBasicTypeBit)) type = kBasicTypeBit | basic_code(static_cast<int32_t>(type));
  if (type == (kBasicTypeBit | 13u)) type = kBasicTypeBit | 12u;
  s->type = static_cast<int32_t>(type);
  if (is_basic_type(s->type)) {
    int error = 0;
    s->size = dbg_basic_size(basic_code(s->type), &error);
    if (error) return error;
  } else {
    // A type whose group comes later in the records is not found yet. The symbol then keeps the
    // number with size 0, and dbg_resolve_types fills in the record and the size once everything
    // is read.
    if (dbg_type* t = dbg_type_by_index(type, module)) {
      s->type_record = t;
      s->size = t->size;
    }
    m.types_pending = true;
    mod->highest_type = std::max(mod->highest_type, type);
  }
  // Only a starting value: apply_kind replaces it for members and bits, and the array, pointer and
  // attribute records after the symbol may replace it again.
  s->width = static_cast<int32_t>(s->size);
  s->name = f.name;
  if (int r = make_display_name(s, module); r) return r;
  if (m.in_body) s->flags |= kFlagInBody;
  // The low two bits of the nesting level go to bits 1 and 2 of the flags: level 1 gives 2, level
  // 3 gives 6, and level 4 would wrap to 0.
  s->flags |= static_cast<uint8_t>((m.level & 3) << 1);
  s->in_class = m.in_type ? 1 : 0;
  if (m.in_type) s->access = m.default_access;
  m.current = s;
  // Stays on the newest symbol when dbg_read_symbol_group puts current back to the function;
  // dbg_read_type_group learns its last member from it.
  m.last_read = s;
  return apply_kind(s, f, module);
}

// Applies the derivation records after a symbol to the current symbol, in order. The first record
// of another kind ends the group and is left current, so the caller must look at it before reading
// on. Running out of records is a format error.
int dbg_read_members(int module) {
  (void)module;
  for (;;) {
    if (dbg_next_record()) return kErrFormat;
    int r = 0;
    switch (cur_kind()) {
      case kRecArray: r = derive_array(); break;
      case kRecPointer: r = derive_pointer(); break;
      case kRecMark: reading().current->is_reference = 1; break;
      case kRecAttribute: r = derive_attribute(); break;
      case kRecMemberPointer: r = derive_member_pointer(); break;
      case kRecIgnoredC5:
      case kRecSkippedCF: break;
      case kRecBlock: {
        const auto* b = cur<omf::OmfDebugMode>();
        // A closing block is no derivation: it ends the enclosing parameter list, and
        // dbg_read_symbol_group checks it there. An opening one starts a function step.
        if (!b || dbg_fields::block(*b).field0 != 0) return 0;
        r = derive_function();
        break;
      }
      default: return 0;
    }
    if (r) return r;
  }
}

// A function's records come in a fixed order: symbol, opening block, the counted parameters,
// closing block, the function's own derivations and perhaps a scope. On success the record after
// the group is current, whatever the symbol's kind.
int dbg_read_symbol_group(int module) {
  ModuleReading& m = reading();
  const auto* rec = cur<omf::OmfDebugSymbol>();
  if (!rec) return kErrFormat;
  if (rec->type != kSymFunction) {
    if (int r = dbg_read_symbol(module); r) return r;
    return dbg_read_members(module);
  }
  if (int r = dbg_read_symbol(module); r) return r;
  dbg_symbol* function = m.current;
  // The parameter block: its count of symbols, each read with its
  // derivations, then its end.
  if (dbg_next_record() || cur_kind() != kRecBlock) return kErrFormat;
  const auto* open = cur<omf::OmfDebugMode>();
  if (!open) return kErrFormat;
  const dbg_fields::Block b = dbg_fields::block(*open);
  if (b.field0 != 0 || b.count < 0) return kErrFormat;
  function->block_byte = b.byte;
  ++m.level;
  if (dbg_next_record()) return kErrFormat;
  // The loop needs no read of its own, since dbg_read_members leaves the next parameter's record
  // current. With a count of 0 the record read just above must already be the close.
  for (int64_t i = 0; i < b.count; ++i) {
    if (cur_kind() != kRecSymbol) return kErrFormat;
    if (int r = dbg_read_symbol(module); r) return r;
    if (int r = dbg_read_members(module); r) return r;
  }
  const auto* close = cur_kind() == kRecBlock ? cur<omf::OmfDebugMode>() : nullptr;
  if (!close || dbg_fields::block(*close).field0 != 1) return kErrFormat;
  --m.level;
  // Reading parameters moved current. Without this the steps that follow, which belong to the
  // function, would be added to its last parameter.
  m.current = function;
  if (int r = dbg_read_members(module); r) return r;
  if (cur_kind() == kRecScope) return dbg_read_function_scope(module);
  if (m.last_read) m.last_read->flags |= kFlagHidden;
  return 0;
}
