// The symbol name collector: while it is on, the name lookups hand every
// symbol and type-name entry of the wanted name to it instead of stopping
// at the first, and the symbol tree reads the hits one by one.
#pragma once

#include <cstdint>

#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/symbols/symbol_info.h"

void name_collect_begin(const char* name);
int name_collect_active();
void name_collect_symbol(const dbg_symbol* s);
void name_collect_type(const dbg_name_entry* e);
int name_collect_count();
// 1 with the record of hit index, 0 past the end.
int name_collect_get(int index, SymbolInfo* info);
void name_collect_end();
