/*
 * Gives the command handlers small helpers, nearly all without state, and keeps one process-wide
 * set of display positions. pos_set_all moves the three positions together and marks the latter
 * two valid; display_positions hands out the same record for direct changes.
 */
#include "debugger/engine/helpers/command_helpers.h"

#include <cstdlib>
#include <cstring>

#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/rtos/kernel_breaks.h"

namespace {

DisplayPositions g_positions;

inline constexpr uint32_t kErrNoMemory = 264, kErrDebuggerKind = 287;

}  // namespace

int cmd_mem_alloc(size_t size, void** out) {
  // malloc may answer null for size 0, which would pass for exhausted memory, so at least one byte
  // is requested.
  void* block = std::malloc(size ? size : 1);
  if (!block) return err_push(kErrNoMemory);
  *out = block;
  return 0;
}

void cmd_mem_free(void* block) {
  if (block) std::free(block);
}

char* str_append(const char* source, char* destination) {
  const size_t n = std::strlen(source);
  std::memcpy(destination, source, n);
  return destination + n;
}

// The width counts from this call's destination: "ab" at width 5 gets three blanks, while a longer
// text is kept whole. The buffer needs room for the larger of the two.
char* str_append_padded(const char* source, int width, char* destination) {
  char* end = str_append(source, destination);
  while (end - destination < width) *end++ = ' ';
  return end;
}

int32_t map_access_flags(int qualifier_count, const uint16_t* qualifiers, int32_t default_flags) {
  if (qualifier_count == 0 || !qualifiers) return default_flags;
  int32_t flags = 0;
  // The count is only tested for zero; all 16 slots are read, so the array must be that long and
  // its unused slots hold none of the codes.
  for (int i = 0; i < kQualifierSlots; ++i) {
    if (qualifiers[i] == kQualRead) flags |= 1;
    if (qualifiers[i] == kQualWrite) flags |= 2;
    if (qualifiers[i] == kQualCode) flags |= 4;
  }
  return flags;
}

int check_sbreak_support() { return rtos_find_break_flag2() ? 0 : err_push(kErrDebuggerKind); }
int check_xbreak_support() { return rtos_find_break_flag() ? 0 : err_push(kErrDebuggerKind); }

int addr_advance(deb_addr* address, uint32_t n) {
  // The 64-bit sum cannot wrap: 0xFFFFF0 plus 0x0F is accepted as 0xFFFFFF, plus 0x10 is refused.
  const uint64_t next = uint64_t{address->address & 0xFFFFFF} + n;
  if (next > 0xFFFFFF) return 1;
  address->address = static_cast<uint32_t>(next);
  return 0;
}

void print_not_found() { DebPrintText("Not found"); }
void print_not_defined() { DebPrintText("Not defined"); }

DisplayPositions& display_positions() { return g_positions; }

void pos_set_dasm(const deb_addr* address) { g_positions.dasm = *address; }
void pos_get_dasm(deb_addr* out) { *out = g_positions.dasm; }

void pos_set_all(const deb_addr* address) {
  g_positions.dasm = g_positions.first = g_positions.second = *address;
  g_positions.first_valid = g_positions.second_valid = 1;
}

// The address is copied even when the flag is 0, so the caller must test the result before using
// it.
int32_t pos_get_first(deb_addr* out) {
  *out = g_positions.first;
  return g_positions.first_valid;
}

int32_t pos_get_second(deb_addr* out) {
  *out = g_positions.second;
  return g_positions.second_valid;
}

void pos_set_first_valid(int32_t valid) { g_positions.first_valid = valid; }
