// The small queries of the engine interface over the lookups: the
// function reference and the source position of an address, a symbol's
// address from a reference or its text, the current scope as a
// reference, and the radix. None answers anything while nothing is
// loaded.
#pragma once

#include <cstdint>

#include "debugger/engine/source/line_lookup.h"
#include "debugger/engine/symbols/symbol_info.h"
#include "debugger/engine/symbols/sym_ref.h"
#include "targets/iface/records.h"

// The function holding the address as a reference: its name, global
// (storage 2) or its module's name. 1, or 0 when no function holds it.
int func_ref_of_addr(uint32_t address, sym_ref* out);
// The source position of an address: exact, and nearest (1 or 0).
int addr_to_line(uint32_t address, SourcePosition* out);
int addr_line_info_of(uint32_t address, SourcePosition* out);
// The address of a symbol, a frame variable's through its function's
// frame: 1, else 0. A text that is no reference leaves no error.
int sym_address_of(sym_ref* r, deb_addr* out);
int sym_address_of_text(const char* text, deb_addr* out);
// The address of a looked-up variable (a frame variable's in the frame
// of the reference's function, else of the current one): 1, else 0.
int var_addr_of(const SymbolInfo* variable, const sym_ref* r, deb_addr* out);
// The current scope's module and function, and the function's global
// flag; 1 when both names are set.
int scope_current_ref(sym_ref* out);
int radix_set_cmd(int radix);
int radix_get_cmd();
// A copy (free with delete[]), null for null.
char* str_dup(const char* text);
// The unit-information query: answers nothing.
const void* module_information_query();
