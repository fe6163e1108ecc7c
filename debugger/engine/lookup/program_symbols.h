// The loaded program's symbols as the engine services ask for them: the
// address of a name (the real-time kernel's tables and variables) and the
// symbol text of an address (the break report's positions). The debug
// information's symbol lookups answer unless a host installs a table of
// its own (a program without debug information, a test's symbols).
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

struct ProgramSymbols {
  // 1 and the symbol's address (bit-address flag and offset 0) when the
  // program holds the name; 0 with out untouched otherwise.
  int (*address_of)(const char* name, deb_addr* out);
  // 1 and the symbol text of the address (the name, with its offset when
  // the address lies past the symbol's start) in dst, at most size - 1
  // characters and terminated; 0 with nothing written when it has none.
  int (*text_of)(const deb_addr* address, char* dst, int size);
};

// Installs the table (null: the debug information's lookups again).
void install_program_symbols(const ProgramSymbols* symbols);

int program_symbol_address(const char* name, deb_addr* out);
int program_symbol_text(const deb_addr* address, char* dst, int size);
