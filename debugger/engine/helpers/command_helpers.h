// The small services the command handlers share: checked allocation,
// padded text copies, the access qualifiers of SET MAP, the permission
// checks of the real-time OS's two breaks, address advance with wrap
// detection, the lines of an empty listing and the display positions the
// disassembly and the source listing continue from.
#pragma once

#include <cstddef>
#include <cstdint>

#include "targets/iface/records.h"

// 0 with the block, or the result of pushing 264 when memory runs out.
int cmd_mem_alloc(size_t size, void** out);
void cmd_mem_free(void* block);

// The source's characters without its terminator; the position after them.
char* str_append(const char* source, char* destination);
// The same, then blanks up to the width (none past it); no terminator.
char* str_append_padded(const char* source, int width, char* destination);

// The qualifier codes SET MAP takes.
inline constexpr uint16_t kQualRead = 84, kQualWrite = 102, kQualCode = 16;
inline constexpr int kQualifierSlots = 16;
// Without qualifiers the default; else 1 for READ, 2 for WRITE and 4 for
// CODE in any of the 16 slots, or-ed.
int32_t map_access_flags(int qualifier_count, const uint16_t* qualifiers, int32_t default_flags);

// 0 when the loaded program supports the system-call break (and the
// task-dispatch break), else the result of pushing 287.
int check_sbreak_support();
int check_xbreak_support();

// 1 with the address unchanged when adding n would pass 0xFFFFFF; else
// the address advanced and 0.
int addr_advance(deb_addr* address, uint32_t n);

void print_not_found();
void print_not_defined();

// Where the disassembly goes on, and two further positions set with it,
// each valid until cleared (the listing's reset clears the first).
struct DisplayPositions {
  deb_addr dasm{};
  deb_addr first{};
  int32_t first_valid = 0;
  deb_addr second{};
  int32_t second_valid = 0;
};
DisplayPositions& display_positions();

void pos_set_dasm(const deb_addr* address);
void pos_get_dasm(deb_addr* out);
void pos_set_all(const deb_addr* address);
// The stored address and its valid flag.
int32_t pos_get_first(deb_addr* out);
int32_t pos_get_second(deb_addr* out);
void pos_set_first_valid(int32_t valid);
