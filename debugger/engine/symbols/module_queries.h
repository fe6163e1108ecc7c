// The module and address queries of the engine interface: modules by
// number, name and address, the function scope that holds an address,
// and the engine's current-module pointer (the module of the last hit).
// Every query answers none when nothing is loaded.
#pragma once

#include <cstdint>

#include "debugger/engine/debug_info/model.h"
#include "targets/iface/records.h"

int mod_count();
const char* mod_name_at(int n);
int mod_index(const dbg_module* m);
// The load state in state, and whether the module has debug records.
int mod_load_flags(const dbg_module* m, int* state);
int mod_language(const dbg_module* m);
// -2 without debug information or out of range, -1 without debug
// records, else the load state.
int mod_load_state(int n);
int mod_static_count(int n);
uint32_t dbg_names_count();
int32_t dbg_global_count();
int dbg_far_model();
int dbg_cpu_tag_get();
int dbg_language_byte();

// The module's records, read on demand when needed; false when it has
// none or they cannot be read.
bool mod_ready(dbg_module* m);

// By name (without one: the header's current module); the hit becomes
// the current module.
dbg_module* mod_find(const char* name);
dbg_module* mod_of_addr(uint32_t address);
dbg_scope* mod_func_at(dbg_module* m, int n);
dbg_scope* mod_func_of_source(dbg_module* m, int source, int* position);
const char* mod_of_global_name(const char* name, int functions_only);
dbg_scope* mod_func_named(dbg_module* m, const char* name);

// The code range that holds an address: 0 when none, else 1 with the
// module and the range.
int addr_module_index(uint32_t address, int* module, const dbg_code_range** range);
const char* addr_module_name(uint32_t address);
dbg_scope* func_of_addr(uint32_t address);
dbg_scope* func_scope_find(dbg_module* m, uint32_t address);

deb_addr sym_entry_address();
deb_addr sym_stack_top();

// The engine's current-module pointer.
dbg_module* sym_current_module();
void sym_current_module_set(dbg_module* m);
