// The index sorts of the debug information: by name (byte order), by
// display name, by address, the line slices by line then address and the
// line index by address then line. Entries of equal keys keep the order
// they were read in, so a lookup of a name defined twice in one module
// finds the first.
#pragma once

#include <cstdint>
#include <vector>

#include "debugger/engine/debug_info/model.h"

void dbg_sort_modules_by_name(std::vector<dbg_module*>& modules);
void dbg_sort_code_ranges(std::vector<dbg_code_range>& ranges);
void dbg_sort_symbols_by_name(std::vector<dbg_symbol*>& symbols);
void dbg_sort_symbols_by_display(std::vector<dbg_symbol*>& symbols);
void dbg_sort_symbols_by_address(std::vector<dbg_symbol*>& symbols);
void dbg_sort_entries_by_name(dbg_name_entry** first, dbg_name_entry** last);
void dbg_sort_entries_by_display(dbg_name_entry** first, dbg_name_entry** last);
void dbg_sort_lines(dbg_line* first, dbg_line* last);
void dbg_sort_line_ptrs(std::vector<dbg_line*>& lines);
