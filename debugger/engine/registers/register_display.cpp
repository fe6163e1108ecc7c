/*
 * Keeps, for each register row, whether it is shown and whether it is available, and formats
 * register names and values for display. The state starts from the display table; reg_table_init
 * then adapts it to the chip and the kind of target and puts the shown flags back to their
 * defaults. Reads and writes by number pass straight to the register cache.
 */
#include "debugger/engine/registers/register_display.h"

#include <cstdio>
#include <cstring>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/registers/register_cache.h"

namespace {

inline constexpr int32_t kChipStackCheck = 0x42, kChipTableBase = 0x50, kModel336 = 336;
inline constexpr std::string_view kStackCheckRows[] = {"USPCU", "USPCL", "SSPCU", "SSPCL", "SPCU", "SPCL"};
inline constexpr std::string_view kTableBaseRow = "TBR";

bool inside(int index) { return index >= 0 && index < kRegisterRowCount; }

// Names must match in case here, unlike in reg_id_of_name; a miss gives the row count, which
// inside refuses.
int row_of_name(std::string_view name) {
  for (int i = 0; i < kRegisterRowCount; ++i)
    if (kRegisterRows[i].name == name) return i;
  return kRegisterRowCount;
}

}  // namespace

RegisterDisplayState::RegisterDisplayState() {
  for (int i = 0; i < kRegisterRowCount; ++i) {
    shown[i] = shown_default[i] = kRegisterDisplay[i].shown_default;
    available[i] = kRegisterDisplay[i].available;
  }
}

// The state is built at the first call, and later calls share the same object.
RegisterDisplayState& register_display_state() {
  static RegisterDisplayState s;
  return s;
}

int reg_count() { return kRegisterRowCount; }

const RegisterRow* reg_descriptor(int index) { return inside(index) ? &kRegisterRows[index] : nullptr; }

const char* reg_name_by_code(uint16_t code) { return reg_name_of_id(code); }

uint16_t reg_number_by_name(const char* name) {
  if (!name) return kRegEndId;
  const int row = row_of_name(name);
  return row < kRegisterRowCount ? kRegisterRows[row].id : kRegEndId;
}

int reg_read_by_number(uint16_t code, uint32_t* value) { return reg_read(code, value); }
int reg_write_by_number(uint16_t code, uint32_t value) { return reg_write(code, value); }

int reg_format_line(int index, uint32_t value, char* buf, int* name_len) {
  buf[0] = 0;
  if (name_len) *name_len = 0;
  if (!inside(index)) return 0;
  // The name is right-aligned to 3 characters: PC gives " PC:" and a name length of 4, and the
  // value's text starts right there.
  const int n = std::sprintf(buf, "%3s:", kRegisterRows[index].name.data());
  if (name_len) *name_len = n;
  reg_value_text(kRegisterRows[index].text, value, buf + n);
  return static_cast<int>(std::strlen(buf));
}

int reg_format_value(uint16_t code, uint32_t value, char* buf) {
  const int row = reg_row_of_id(code);
  // For an unknown code buf is not touched, so the caller must look at the answer before using the
  // text.
  if (row >= kRegisterRowCount) return 0;
  reg_value_text(kRegisterRows[row].text, value, buf);
  return 1;
}

int reg_get_shown(int index) { return inside(index) ? register_display_state().shown[index] : 0; }
int reg_get_shown_default(int index) { return inside(index) ? register_display_state().shown_default[index] : 0; }
int reg_get_available(int index) { return inside(index) ? register_display_state().available[index] : 0; }

bool reg_name_available(const char* name) {
  const int row = reg_row_of_id(reg_id_of_name(name));
  // A name that matches no row counts as available; only a known register can be refused.
  return !inside(row) || register_display_state().available[row] != 0;
}

void reg_set_shown(int index, int shown) {
  if (inside(index)) register_display_state().shown[index] = shown;
}

int reg_table_init() {
  RegisterDisplayState& s = register_display_state();
  const int32_t chip = CallWvdiEnvGetChip();
  for (std::string_view name : kStackCheckRows) {
    const int row = row_of_name(name);
    // These rows start hidden even on the chip that has them; there they are merely available.
    s.shown[row] = s.shown_default[row] = 0;
    s.available[row] = chip == kChipStackCheck ? 1 : 0;
  }
  const int32_t kind = DebInfoGetDebugType();
  // TBR depends on the chip under the simulator but on the monitor's model under the emulator.
  // Where it exists it is also shown from the start.
  const bool table_base = (kind == kDebugSimulator && chip == kChipTableBase) ||
                          (kind == kDebugEmulator && CallWvdiEnvGetMonitorID() == kModel336);
  const int tbr = row_of_name(kTableBaseRow);
  s.shown[tbr] = s.shown_default[tbr] = s.available[tbr] = table_base ? 1 : 0;
  // Cached words may belong to the previous chip or target, so the next read has to fill again.
  reg_forget();
  // Choices made with reg_set_shown are lost here, for all rows.
  for (int i = 0; i < kRegisterRowCount; ++i) s.shown[i] = s.shown_default[i];
  return 0;
}
