// Symbol lookup by reference, the current scope (module and function of
// the stopped position), the symbol at an address and the enumerations
// the variable windows list: all globals, a module's variables, a
// function's locals, a structure's members.
#pragma once

#include <cstdint>

#include "debugger/engine/symbols/symbol_info.h"
#include "debugger/engine/symbols/sym_ref.h"
#include "targets/iface/records.h"

// Lookup kinds: 1 a global alone, 0 by the scope.
inline constexpr int kLookupScope = 0, kLookupGlobal = 1;

// 1 with the descriptor filled (a dotted path's member offsets added to
// its value), 0 when not found.
int sym_lookup(SymbolInfo* d, sym_ref* r, int kind, int no_fallback);

struct SymbolAtAddress {
  int global;
  const char* module_name;
  const char* owner_name;
  const char* symbol_name;
  int has_display;
  int display_is_owner;
  const char* display;
};
// 1 when a function or static variable lies exactly at the address.
int sym_at_address(uint32_t address, SymbolAtAddress* out);

// 1 when a function holds the address (the scope set), else its module
// when a code range holds it (the function forgotten); 0 when nothing.
int scope_set_from_addr(uint32_t address);
struct ScopeText {
  int global;
  const char* module_name;
  const char* function_name;
};
void scope_read(ScopeText* out);

// Enumerations: a start answers 6 when nothing can be listed, else the
// mode; each step fills the descriptor (1) until the end (0).
enum EnumMode : int {
  kEnumGlobals = 0, kEnumModule = 1, kEnumLocals = 2, kEnumNothing = 3, kEnumMembers = 4,
  kEnumOverloads = 5, kEnumTypeNames = 7, kEnumTypeMembers = 9,
};
inline constexpr int kEnumNone = 6;
int sym_lookup_text(SymbolInfo* d, const sym_ref* r);
int sym_enum_next(SymbolInfo* d);
uint32_t sym_enum_generation();
int sym_type_names_start(SymbolInfo* d);
int sym_type_members_start(const char* type_name);
const char* sym_enum_tag_name();

// The enumerator of the value in the enumeration type of the referenced
// symbol, or null.
const char* enum_constant_name(sym_ref* r, int32_t value);

// The session's current program position, which sets the scope.
void sym_set_current_position(const deb_addr* position);
const deb_addr& sym_current_position();
// Forgets the current scope and the lookups' state (at an unload).
void sym_lookup_reset();
