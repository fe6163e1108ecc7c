// The register table as the register window, the selection dialog, the
// expression parser and SHOW REGISTER see it: the display columns of each
// row (shown now, shown by default, present on the chip, the class), the
// lookups by name and code, and the value texts. The columns the cache
// reads (slot, mask, shift, write effects, bank, format) are the rows of
// register_table.h.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

#include "debugger/engine/registers/register_table.h"

inline constexpr int32_t kClassFlags = 1, kClassRegister = 2;

struct RegisterDisplayRow {
  std::string_view name;
  int32_t shown_default;
  int32_t available;
  int32_t display_class;  // 2 a register, 1 CCR and the flag bits
};

// Row for row beside kRegisterRows. The stack-check limits and TBR are
// settled at the session's start by the chip.
inline constexpr RegisterDisplayRow kRegisterDisplay[] = {
    {"A", 1, 1, 2},     {"AL", 0, 1, 2},    {"AH", 0, 1, 2},    {"SP", 1, 1, 2},    {"FP", 1, 1, 2},
    {"IP", 1, 1, 2},    {"ILM", 1, 1, 2},   {"RP", 1, 1, 2},    {"CCR", 1, 1, 1},   {"C", 0, 1, 1},
    {"V", 0, 1, 1},     {"Z", 0, 1, 1},     {"N", 0, 1, 1},     {"T", 0, 1, 1},     {"S", 0, 1, 1},
    {"I", 0, 1, 1},     {"DTB", 1, 1, 2},   {"ADB", 1, 1, 2},   {"DPR", 1, 1, 2},   {"USB", 1, 1, 2},
    {"USP", 1, 1, 2},   {"SSB", 1, 1, 2},   {"SSP", 1, 1, 2},   {"PCB", 1, 1, 2},   {"PC", 1, 1, 2},
    {"PS", 0, 1, 2},    {"R0", 0, 1, 2},    {"R1", 0, 1, 2},    {"R2", 0, 1, 2},    {"R3", 0, 1, 2},
    {"R4", 0, 1, 2},    {"R5", 0, 1, 2},    {"R6", 0, 1, 2},    {"R7", 0, 1, 2},    {"RW0", 1, 1, 2},
    {"RW1", 1, 1, 2},   {"RW2", 1, 1, 2},   {"RW3", 1, 1, 2},   {"RW4", 1, 1, 2},   {"RW5", 1, 1, 2},
    {"RW6", 1, 1, 2},   {"RW7", 1, 1, 2},   {"RL0", 0, 1, 2},   {"RL1", 0, 1, 2},   {"RL2", 0, 1, 2},
    {"RL3", 0, 1, 2},   {"SPB", 0, 1, 2},   {"USPCU", 0, 1, 2}, {"USPCL", 0, 1, 2}, {"SSPCU", 0, 1, 2},
    {"SSPCL", 0, 1, 2}, {"SPCU", 0, 1, 2},  {"SPCL", 0, 1, 2},  {"TBR", 1, 1, 2},
};
static_assert(std::size(kRegisterDisplay) == kRegisterRowCount);

constexpr bool display_rows_follow_the_table() {
  for (int i = 0; i < kRegisterRowCount; ++i)
    if (kRegisterDisplay[i].name != kRegisterRows[i].name) return false;
  return true;
}
static_assert(display_rows_follow_the_table());

// The three flags of each row as the session has them.
struct RegisterDisplayState {
  int32_t shown[kRegisterRowCount];
  int32_t shown_default[kRegisterRowCount];
  int32_t available[kRegisterRowCount];
  RegisterDisplayState();
};
RegisterDisplayState& register_display_state();

int reg_count();
// The row of an index, null outside the table.
const RegisterRow* reg_descriptor(int index);
const char* reg_name_by_code(uint16_t code);
// The code of the row whose name is the text exactly (case counts), 0xFFFF
// when none.
uint16_t reg_number_by_name(const char* name);
int reg_read_by_number(uint16_t code, uint32_t* value);
int reg_write_by_number(uint16_t code, uint32_t value);
// "%3s:" with the name, then the value in the row's format; the length of
// the name part in name_len and the whole length; 0 and an empty text
// outside the table.
int reg_format_line(int index, uint32_t value, char* buf, int* name_len);
// 1 with the value in the row's format, 0 when no row has the code.
int reg_format_value(uint16_t code, uint32_t value, char* buf);
int reg_get_shown(int index);
int reg_get_shown_default(int index);
int reg_get_available(int index);
// False only for a row of that name (case ignored) that the chip lacks:
// the names a user types are accepted only for registers that exist.
bool reg_name_available(const char* name);
void reg_set_shown(int index, int shown);
// The start of a session: the stack-check limits exist on chip 0x42, TBR
// on the simulator with chip 0x50 and on emulator 336; the cache is
// forgotten and every row shows what it shows by default. 0.
int reg_table_init();
