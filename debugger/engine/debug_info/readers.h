// The record readers of one module's debug part, called by the loader
// record by record: the symbol groups and their derivation records, the
// type groups, the function scopes, the type-index table and its
// resolution, the basic types' sizes and the line table. Each starts at
// the current record and leaves the first record it does not take
// current; each answers 0 or an error number (520 a record out of place
// or a value out of range, 269 no memory or an unknown register name, 264
// no memory for the type table, 13 a bad scope range).
#pragma once

#include <cstdint>

#include "debugger/engine/debug_info/model.h"

// Symbol groups (the current record is a symbol).
int dbg_read_symbol_group(int module);
int dbg_read_symbol(int module);
// The derivation records after a symbol, until a record of another kind.
int dbg_read_members(int module);

// Type groups and function scopes (the current record is the begin).
int dbg_read_type_group(int module);
int dbg_read_function_scope(int module);

// The size of basic type `code` (bit 31 ignored); 520 in *error for a
// code above 17.
uint32_t dbg_basic_size(uint32_t code, int* error);
// The type of a number in the module, or null.
dbg_type* dbg_type_by_index(uint32_t index, int module);
// After all records of a module: every symbol's type and size, every
// base's type. 520 when a referenced number has no type.
int dbg_resolve_types(int module);

// The line table (the current record): the module's lines, their slices
// per file by line and the index by address.
int dbg_read_line_table(int module);

// The module's indexes by name, display name and address.
int dbg_build_indexes(int module);

// The display name of a name-directory entry flagged as encoded.
int make_entry_display_name(dbg_name_entry* e);

// The engine's default pointer size: 2 when the address-size byte of
// the debug header is 2, else 4.
int dbg_default_pointer_size();
// A new derivation step of the current symbol.
dbg_deriv_step* dbg_new_member();
