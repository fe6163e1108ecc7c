#include "debugger/engine/symbols/symbol_info.h"

#include <cstring>
#include <iterator>

namespace {

struct BasicCodeRow {
  uint16_t base_type;
  uint16_t unsigned_flag;
};
// Codes 0-17: none, signed char, unsigned char, short, unsigned short,
// int, unsigned int, long, unsigned long, two unused, float, double, long
// double, char, void, long long, unsigned long long.
inline constexpr BasicCodeRow kBasicCodes[] = {
    {kBaseNone, 2}, {kBaseInteger, 0}, {kBaseInteger, 1}, {kBaseInteger, 0}, {kBaseInteger, 1},
    {kBaseInteger, 0}, {kBaseInteger, 1}, {kBaseInteger, 0}, {kBaseInteger, 1}, {kBaseNone, 2},
    {kBaseNone, 2}, {kBaseFloat, 0}, {kBaseFloat, 0}, {kBaseFloat, 0}, {kBaseChar, 2},
    {kBaseVoid, 2}, {kBaseInteger, 0}, {kBaseInteger, 1},
};
static_assert(std::size(kBasicCodes) == kBasicCodeCount);

uint16_t type_kind_base(uint8_t kind) {
  switch (kind) {
    case 1: return kBaseStruct;
    case 2: return kBaseUnion;
    case 3: return kBaseEnum;
    case 4: return kBaseClass;
    case 5: return kBaseNamespace;
    default: return kBaseNone;
  }
}

bool member_or_enumerator(const dbg_symbol* s) {
  const uint8_t k = sym_kind(s);
  return k == kSymMember || k == kSymEnumerator;
}

bool first_body_entry_is(const dbg_type* t, bool enumerators_too) {
  if (!t || !t->first_member) return false;
  const uint8_t k = sym_kind(t->first_member);
  return k == kSymMember || (enumerators_too && k == kSymEnumerator);
}

}  // namespace

uint16_t basic_base_type(uint32_t code) { return code < kBasicCodeCount ? kBasicCodes[code].base_type : kBaseNone; }
uint16_t basic_unsigned_flag(uint32_t code) { return code < kBasicCodeCount ? kBasicCodes[code].unsigned_flag : 2; }

const dbg_symbol* sym_is_variable_entry(const dbg_symbol* s) {
  for (; s; s = s->next) {
    const uint8_t f = s->flags;
    if (!(f & 0x03)) return nullptr;
    const uint8_t k = sym_kind(s);
    if ((f & 0x02) && !(f & 0x01)) {
      if (k == kSymAlias && !(s->storage == kStorageFrame && s->value == 0)) return s;
      continue;
    }
    if (!(f & 0x01)) continue;
    if (k == kSymEnumerator) return s;
    if (k == kSymVariable || k == kSymLabel || k == kSymBit) {
      if (s->storage == kStorageRegister || s->storage == kStorageStatic) return s;
      if (s->storage == kStorageFrame && s->value != 0) return s;
    }
  }
  return nullptr;
}

void sym_info_add_type(SymbolInfo* info, const dbg_symbol* s) {
  const uint8_t k = sym_kind(s);
  info->float_kind = -1;
  info->unsigned_flag = 2;
  if (k == kSymTypeName) info->base_type = kBaseTypeName;
  else if (k == kSymOther) info->base_type = kBaseOther;
  else if (k == kSymBit) info->base_type = kBaseBit;
  else if (k == kSymEnumerator) info->base_type = kBaseNone;
  else if (k == kSymMember && s->storage == 2) info->base_type = kBaseBitField;
  else if (is_basic_type(s->type)) info->base_type = basic_base_type(basic_code(s->type));
  else info->base_type = s->type_record ? type_kind_base(s->type_record->type_kind) : kBaseNone;
  if (is_basic_type(s->type)) {
    const uint32_t code = basic_code(s->type);
    if (code >= 11 && code <= 13) info->float_kind = static_cast<int16_t>(code - 11);
    info->unsigned_flag = basic_unsigned_flag(code);
  }
  uint8_t leading = 0;
  bool function_seen = false;
  const dbg_deriv_step* steps = s->derivation ? s->derivation->steps : nullptr;
  for (const dbg_deriv_step* t = steps; t; t = t->next) {
    if ((t->bits & kStepKindMask) == kStepFunction) {
      function_seen = true;
      break;
    }
    ++leading;
  }
  if (function_seen) info->base_type |= kBaseHasFunction;
  info->leading_derivations = leading;
  info->derivations = steps;
  info->step_count = s->derivation ? s->derivation->step_count : 0;
  info->size = k == kSymBit ? 1 : static_cast<int32_t>(s->size);
  info->type_description = s->type_record;
}

void sym_info_from_symbol(SymbolInfo* info, const dbg_symbol* s) {
  std::memset(info, 0, sizeof *info);
  const uint8_t k = sym_kind(s);
  info->module = static_cast<int32_t>(s->module);
  info->is_symbol = 1;
  info->symbol = s;
  info->name = s->name;
  info->display_name = s->display_name;
  info->value = s->value;
  info->member_offset = k == kSymMember ? s->value : 0;
  info->kind = k;
  info->storage = s->storage;
  info->reg = (k <= kSymLabel || k == kSymAlias) && s->storage == kStorageRegister
                  ? static_cast<uint16_t>(s->value & 0xFFFF)
                  : kNoRegister;
  if (k == kSymBit) info->bit_position = static_cast<int32_t>(s->size);
  else if (k == kSymMember && s->storage == 2) info->bit_position = static_cast<int32_t>(s->static_extra & 0xFF);
  sym_info_add_type(info, s);
  info->overloaded = (s->flags & kFlagOverloaded) ? 1 : 0;
  info->bit_width = s->width;
  info->qualifiers = s->qualifiers;
  info->reference = s->is_reference;
  info->local = (s->flags & 0x03) ? 1 : 0;
  info->member_extra = s->member_extra;
  info->owner_type = s->owner_type;
  switch (k) {
    case kSymFunction:
      if (s->next && !(s->next->flags & kFlagHidden)) info->has_children = sym_is_variable_entry(s->next) ? 1 : 0;
      break;
    case kSymVariable:
    case kSymMember: info->has_children = first_body_entry_is(s->type_record, false) ? 1 : 0; break;
    case kSymTypeName: info->has_children = first_body_entry_is(s->type_record, true) ? 1 : 0; break;
    default: break;
  }
  (void)member_or_enumerator;
}

void sym_info_from_entry(SymbolInfo* info, const dbg_name_entry* e) {
  std::memset(info, 0, sizeof *info);
  info->module = e->module;
  info->name = e->name;
  info->display_name = e->display_name;
  info->unsigned_flag = 2;
  info->has_children = 1;
  info->float_kind = -1;
}
