// The symbol information record: one symbol (or a name-directory entry of
// a module not yet read) summarised for the printers, the value readers
// and the windows.
#pragma once

#include <cstdint>

#include "debugger/engine/debug_info/model.h"

inline constexpr uint16_t kBaseVoid = 1, kBaseChar = 2, kBaseInteger = 3, kBaseFloat = 4, kBaseBit = 5,
                          kBaseEnum = 8, kBaseStruct = 9, kBaseOther = 10, kBaseTypeName = 11, kBaseUnion = 12,
                          kBaseBitField = 13, kBaseClass = 14, kBaseNamespace = 15, kBaseNone = 255;
inline constexpr uint16_t kBaseHasFunction = 0x8000;
inline constexpr uint16_t kNoRegister = 0xFFFF;

struct SymbolInfo {
  int32_t module;
  int32_t is_symbol;
  const char* name;
  int32_t value;
  int32_t member_offset;
  uint16_t kind;
  uint16_t storage;
  uint16_t reg;
  int32_t bit_position;
  uint16_t base_type;
  int16_t float_kind;
  int32_t size;
  uint16_t unsigned_flag;
  uint16_t overloaded;
  int32_t bit_width;
  uint16_t qualifiers;
  uint8_t leading_derivations;
  const dbg_deriv_step* derivations;
  int32_t reference;
  int32_t local;
  uint32_t member_extra;
  const dbg_type* owner_type;
  const dbg_type* type_description;
  int32_t has_children;
  // The symbol itself (null for a directory entry) and its step count.
  const dbg_symbol* symbol;
  uint8_t step_count;
  const char* display_name;
};

// The variable search rule over a function's chain: the first symbol from
// s on that the rule accepts; null at the end of the chain or of the
// function's local symbols.
const dbg_symbol* sym_is_variable_entry(const dbg_symbol* s);

void sym_info_from_symbol(SymbolInfo* info, const dbg_symbol* s);
// The type-dependent fields (base type, sizes, derivations) from a type
// record or a basic code, for a symbol whose own fields are set.
void sym_info_add_type(SymbolInfo* info, const dbg_symbol* s);
void sym_info_from_entry(SymbolInfo* info, const dbg_name_entry* e);

// By basic code 0-17: the base type and the signedness (0 signed, 1
// unsigned, 2 not applicable).
uint16_t basic_base_type(uint32_t code);
uint16_t basic_unsigned_flag(uint32_t code);
