// The installed command-language tables and the list-keyword lookups.
#pragma once

#include <cstdint>

#include "debugger/engine/command/cmd_records.h"

// The constant table set of the debugger's vocabulary.
const cmd_table_set* cmd_default_tables();
// Keeps the pointer (nothing is copied) as the parser's tables; 0.
int cmd_tables_install(const cmd_table_set* tables);
// The installed set, or null before the installation.
const cmd_table_set* cmd_installed_tables();
// The code of a list keyword (exact, case ignored), or 0.
uint32_t cmd_keyword_code(const char* name);
// The name of a list keyword code, or null.
const char* cmd_keyword_name(uint32_t code);
// The syntax row of a command code in the installed set, or null.
const cmd_syntax* cmd_syntax_row(uint32_t code);
