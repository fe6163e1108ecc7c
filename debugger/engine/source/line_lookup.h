// Source positions and code addresses through the modules' line tables:
// a file's module, a line's address, an address's line, the ranges of
// lines and statements, and the per-file replacement paths and the
// current source file.
#pragma once

#include <cstdint>

#include "debugger/engine/debug_info/model.h"
#include "targets/iface/records.h"

struct SourcePosition {
  const char* file;
  uint32_t line;
};

// The module whose sources hold the file (a name without extension
// matches the file with ".c" in either case), or null. A null name is the
// current source file.
dbg_module* mod_find_file(const char* name);
// The file's index in the module, 0 when not found.
int mod_file_index(dbg_module* m, const char* name);
int mod_and_file(const char* name, dbg_module** module, int* index);
const char* mod_source_name_at(int module, int index);

void src_current_file_set(const char* name);
const char* src_current_file();
void src_current_file_free();

// 1 with the address of the line (the first entry of it; with exact 0 the
// closest lower line when it has no code).
int line_to_addr(const SourcePosition* position, deb_addr* out, int exact);
int line_to_addr_in_module(dbg_module* m, uint32_t line, deb_addr* out, int file);
int line_range_to_addr_range(const SourcePosition* first, uint32_t last, deb_addr_range* out);
int line_statement_info(const SourcePosition* position, const deb_addr* address, uint8_t* kind);
int line_addr_range(dbg_module* m, uint32_t line, deb_addr_range* out, int file);
int file_last_line(SourcePosition* position);
uint32_t addr_line_with_range(dbg_module* m, uint32_t address, deb_addr_range* out);
int addr_line_entry_range(dbg_module* m, uint32_t address, deb_addr_range* out);
// 1 with the source position of the address: the nearest lower entry, or
// (nearest 0) an entry at exactly the address that starts its line.
int addr_line_info(SourcePosition* out, uint32_t address, int nearest);
int addr_exact_line(SourcePosition* out, uint32_t address);
int file_code_ranges(dbg_module* m, int file, int continue_flag, deb_addr_range* out);
int src_full_path(const char* name, char* out, size_t size);

// Replacement paths of source files (state 1: a replacement is set).
int src_replacement_state(const char* name);
const char* src_replacement_path(const char* name);
int src_alias_set(const char* name, const char* path);
int src_state_set(const char* name, uint32_t state);
const char* src_recorded_path(const char* name);

// The callbacks' forms: the statement range of an address, and the
// address of a source position at or after an address already given.
int addr_stmt_range(const deb_addr* address, DebStatementRange* range);
int srcpos_to_addr(const DebSourcePosition* position, deb_addr* address, uint32_t* attribute);
// Forgets the file index (at an unload).
void line_lookup_reset();
