// Symbols by name: a global over all modules, the first entry of a name
// in one module's indexes, any symbol of a name, the locals of a
// function, and the walk over a function's variables.
#pragma once

#include <cstddef>
#include <cstdint>

#include "debugger/engine/debug_info/model.h"

inline constexpr uint32_t kNoticeDefinedTwice = 4353;

// A global (storage 2) over all modules; notice 4353 when a later module
// defines it otherwise. The hit's module becomes the current module.
dbg_symbol* sym_find_global(const char* name, int with_display);
// The first entry of the name in the module's indexes; index and which
// (1 the name index, 0 the display-name index) tell where.
dbg_symbol* mod_sym_find(const char* name, dbg_module* m, size_t* index, int with_display, int* which);
// A symbol of any kind, a global one preferred; count the other
// candidates met.
dbg_symbol* sym_find_any(const char* name, int* count, int with_display);
// In one module, a non-global entry preferred.
dbg_symbol* mod_sym_find_local(dbg_module* m, const char* name, int with_display);
// The variable of that name in a function of the module (the header's
// current function when none is named).
dbg_symbol* sym_find_member(dbg_module* m, const char* function, const char* name, int with_display);
// Each element of the symbol search path in turn.
dbg_symbol* sym_find_in_path(const char* name, int with_display);

const dbg_symbol* sym_chain_next_variable(const dbg_symbol* s, const char* name);
void sym_mark_overloads(dbg_symbol* s);
int sym_is_label(uint16_t kind);
// Advances *it to the next variable of the chain; 0, or -1 at the end.
int sym_next_variable_of(const dbg_scope* function, const dbg_symbol** it);
int sym_has_later_global(const dbg_symbol* s);

// The symbol found last by a module-local search.
const dbg_symbol* sym_last_lookup();
