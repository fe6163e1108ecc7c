// The debug-information slots of the callback record the target module
// is given: the statement range, the start and the source position of
// an address, the symbol text of an address and the address of a
// source position, so the targets' traces and disassembly show names.
#pragma once

#include "targets/iface/records.h"

int32_t cb_statement_range(const deb_addr* address, DebStatementRange* range);
int32_t cb_line_start_of_address(const deb_addr* address, DebSourcePosition* position);
int32_t cb_source_pos_of_address(DebSourcePosition* position, const deb_addr* address, int32_t nearest);
int32_t cb_symbol_text_of_address(const uint32_t* address, char* text);
int32_t cb_address_of_source_pos(const DebSourcePosition* position, deb_addr* address, uint32_t* attribute);
