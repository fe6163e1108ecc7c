// The register cache: the target's register words as one WvdiRegReadAll
// gives them, the words derived from them, and the rules that say when
// they are read again. Every register the debugger reads or writes goes
// through the rows of register_table.h.
#pragma once

#include <cstdint>

#include "debugger/engine/registers/register_table.h"
#include "targets/iface/records.h"

struct RegisterState {
  uint32_t values[kRegisterWords] = {};
  bool valid = false;
  // The words have been filled once (or the program counter given): only
  // then may a row read from a stale cache.
  bool filled = false;
  // Bit 0 a register changed, bit 1 the program counter (or another row
  // read from a stale cache) changed, bit 2 everything must be read again.
  uint32_t pending = 0;
  deb_addr position{};             // the engine's current program position
  uint32_t bank_window = 0x180;    // 0x180 + RP x 16
};
RegisterState& register_state();

// 0 and the register's value, or -1.
int reg_read(uint32_t id, uint32_t* out);
// The value from the cache only; -1 when the row is not cached or the
// cache is not valid (unless the row may be read from a stale cache).
int reg_read_cached(uint32_t id, uint32_t* out);
int reg_write(uint32_t id, uint32_t value);
// Fills the cache with WvdiRegReadAll and derives the composite words; the
// target's answer.
int reg_read_all();
// A fill whose failure leaves no message (except on emulator model 336).
int reg_refresh();
int reg_ensure();
void reg_forget();
void reg_note_change(uint32_t id);
int reg_flush_changes();
// The program counter a stop reports, kept as the full program counter
// and as PC and PCB.
void reg_set_full_pc(uint32_t value);

// One register line: the name padded to 3 characters, the suffix, the
// value's text. Flag bit 1 reads the registers the target holds directly;
// values, when given, is an array of register words to show.
struct RegisterLine {
  const char* text;
  int value_offset;
  int length;
};
inline constexpr int kRegLineDirect = 0x2;
const RegisterLine* reg_line_text(int row, const char* suffix, int flags, const uint32_t* values);

// The row of a name (case-insensitive) or of an identifier.
uint32_t reg_id_of_name(const char* name);  // kRegEndId when none
const char* reg_name_of_id(uint32_t id);    // null when none
int reg_row_of_id(uint32_t id);             // the end row's index when none

// After an engine memory write: when the written bytes overlap the
// register bank in RAM, the cache is read again and the target told.
int reg_mem_write_check(uint32_t address, int width, uint32_t count);
// After an engine register write: the target told that memory changed
// for the registers that live in or index it.
int reg_write_changes_memory(int32_t reg_number);

// The text of a value by a row's formatter.
void reg_value_text(RegText text, uint32_t value, char* out);
