// The lines of a disassembly listing: the source line above an
// instruction, its label line, and the instruction line of address, byte
// columns and text. Each adds the lines it printed to *lines.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

// Nothing when the source display is off or the address starts no line.
void dasm_print_source_line(const deb_addr* address, int* lines);
// Nothing unless a symbol of the loaded program starts at the address.
void dasm_print_label_line(const deb_addr* address, int* lines);
// Without bytes the seven byte columns stay blank.
void dasm_print_insn(const deb_addr* address, const uint8_t* bytes, int length, const char* text, int* lines,
                     int with_bytes);
