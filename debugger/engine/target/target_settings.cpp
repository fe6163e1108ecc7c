#include "debugger/engine/target/target_settings.h"

#include <cstdio>
#include <cstring>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/break_entries.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/target/mcu_setup.h"
#include "debugger/engine/target/menu_availability.h"

namespace {

bool emulator() { return DebInfoGetDebugType() == kDebugEmulator; }
bool voltage_model() {
  const int32_t m = model();
  return emulator() && (m == kModel320 || m == kModel328 || m == kModel336);
}

void put(char* out, size_t size, const char* text) {
  if (!out || size == 0) return;
  std::snprintf(out, size, "%s", text);
}

inline constexpr uint32_t kEvaChipNew[] = {0x43000000, 0x43010000};
inline constexpr int kCoverageCommands[] = {35204, 35212, 35404, 35466, 35467, 35468, 35469, 35470, 35471, 35521};

}  // namespace

TargetSettingsState& target_settings_state() {
  static TargetSettingsState s;
  return s;
}

// ---- Break map ----
int brkmap_count() {
  const int32_t m = model();
  return emulator() && (m == kModel320 || m == kModel328) ? 4 : 2;
}

int brkmap_get(WvdiMapRecord* area, int32_t number) {
  WvdiMapRecord table[kBrkmapTableAreas] = {};
  if (int32_t r = CallWvdi16BreakMapRead(table); r != 0) return r;
  if (number < 1 || number > kBrkmapTableAreas) return 0;
  *area = table[number - 1];
  return 0;
}

int brkmap_set(const WvdiMapRecord* area, int32_t number) {
  WvdiMapRecord current{};
  if (int32_t r = brkmap_get(&current, number); r != 0) return r;
  if (current.start.address == area->start.address && current.end == area->end && current.kind == area->kind) return 0;
  if (int r = brk_reset_all(); r != 0) return r;
  if (int r = xbrk_cancel(); r != 0) return r;
  if (int r = sbrk_cancel(); r != 0) return r;
  if (int r = cov_reset(); r != 0) return r;
  deb_addr_range range{area->start, {area->end, 0, 0}};
  return CallWvdi16BreakMapSet(&range, static_cast<uint16_t>(area->kind));
}

int brkmap_init() { return CallWvdi16BreakMapInitialize(); }

void brkmap_header(char* out, size_t size) { put(out, size, "Area no. Attribute   Bank no.  Address range"); }

void brkmap_line(int32_t number, const WvdiMapRecord* area, char* out, size_t size) {
  const char* name = number >= 1 && number <= 4 ? kBrkmapNames[number - 1] : "";
  if (area->kind == 0) return put(out, size, name);
  const int32_t m = model();
  const bool blank = emulator() && (m == kModel320 || m == kModel328);
  const char* attribute = blank || area->kind < 0 || area->kind > 4 ? kBrkmapAttributes[0] : kBrkmapAttributes[area->kind];
  char line[96];
  std::snprintf(line, sizeof line, "%s   %s     %02lX    (%06lX..%06lX)", name, attribute,
                static_cast<unsigned long>((area->start.address >> 16) & 0xFF),
                static_cast<unsigned long>(area->start.address & 0xFFFFFF), static_cast<unsigned long>(area->end & 0xFFFFFF));
  put(out, size, line);
}

// ---- Real-time memory monitor ----
int rtmem_area_count() { return 2; }

int rtmem_map_set(const deb_addr* area, int32_t number) {
  deb_addr current{};
  int32_t mode = 0;
  if (int32_t r = CallWvdi16MemReadRealtimeMonMap(number, &current, &mode); r != 0) return r;
  const int32_t wanted = run_is_normal() ? 3 : 2;
  if (current.address == area->address && mode == wanted) return 0;
  return CallWvdi16MemSetRealtimeMonMap(number, *area, wanted);
}

int rtmem_map_read(deb_addr* area, int32_t number) {
  int32_t mode = 0;
  return CallWvdi16MemReadRealtimeMonMap(number, area, &mode);
}

int rtmem_map_init() { return DebInfoGetDebugType() == kDebugSimulator ? 0 : CallWvdi16MemInitRealtimeMonMap(); }

void rtmem_display_set(int on) { target_settings_state().realtime_display = on != 0 ? 1 : 0; }

int rtmem_display_flag() { return target_settings_state().realtime_display && emulator() && model() == kModel328 ? 1 : 0; }

int rtmem_no_display() {
  for (int32_t n = 0; n < rtmem_area_count(); ++n) {
    const int32_t pending = err_count();
    deb_addr a{};
    const int r = rtmem_map_read(&a, n);
    while (err_count() > pending) err_remove(pending);
    if (r != 0 || a.address != 0xFFFFFFFFu) return 0;
  }
  return 1;
}

void rtmem_header(char* out, size_t size) { put(out, size, "Area no.  Address range"); }

void rtmem_line(int32_t number, const deb_addr* area, char* out, size_t size) {
  const char* name = number >= 1 && number <= 2 ? kRtmemNames[number - 1] : "";
  if (area->address == 0xFFFFFFFFu) return put(out, size, name);
  char line[64];
  std::snprintf(line, sizeof line, "%s     %06lX..%06lX", name, static_cast<unsigned long>(area->address),
                static_cast<unsigned long>(area->address + 255));
  put(out, size, line);
}

// ---- Power-on debug ----
int pwron_dbg_clear() {
  TargetSettingsState& s = target_settings_state();
  if (s.power_on == -1) return 0;
  s.power_on = 0;
  return CallWvdi16EnvSetPowerONDebugMode(0);
}

int pwron_dbg_set(int32_t mode) {
  TargetSettingsState& s = target_settings_state();
  if (s.power_on == -1) return 0;
  s.power_on = mode;
  const int32_t r = CallWvdi16EnvSetPowerONDebugMode(mode);
  if (r != 0) s.power_on = -1;
  return r;
}

int32_t power_on_debug_get() {
  const int32_t v = target_settings_state().power_on;
  return v == -1 ? 0 : v;
}

int pwron_dbg_available() { return target_settings_state().power_on != -1 ? 1 : 0; }

void pwron_dbg_withdraw() { target_settings_state().power_on = -1; }

// ---- Voltages ----
uint8_t volt_code(double volts) { return static_cast<uint8_t>(static_cast<int>(volts / 2.0 * 256.0 / 3.3)); }

int volt_user_read(int32_t* out) {
  if (!voltage_model()) {
    *out = 1;
    return 0;
  }
  return CallWvdi16EnvReadUserVolt(out);
}

int volt_watch_set(double volts) { return voltage_model() ? CallWvdi16EnvSetWatchVolt(volt_code(volts)) : 0; }

namespace {
// An upper code that wrapped to 0 stands for the largest.
uint8_t upper_code(double volts) {
  const uint8_t c = volt_code(volts);
  return c == 0 && volts != 0 ? 255 : c;
}
}  // namespace

int volt_watch_range_set(double upper, double lower) {
  if (!voltage_model()) return 0;
  const uint8_t hi = upper_code(upper), lo = volt_code(lower);
  if (lo >= hi) return -1;
  return CallWvdi16EnvSetWatchVoltEQ7098(hi, lo);
}

int volt_watch_apply() {
  if (!voltage_model()) return 0;
  const TargetSettingsState& s = target_settings_state();
  const uint8_t hi = upper_code(s.volt_upper), lo = volt_code(s.volt_lower);
  if (lo >= hi) return -1;
  return model() == kModel336 ? CallWvdi16EnvSetWatchVoltEQ7098(hi, lo) : CallWvdi16EnvSetWatchVolt(lo);
}

void volt_upper_set(double volts) { target_settings_state().volt_upper = volts; }
void volt_lower_set(double volts) { target_settings_state().volt_lower = volts; }
double volt_lower_get() { return target_settings_state().volt_lower; }
void volt_limits_get(double* upper, double* lower) {
  *upper = target_settings_state().volt_upper;
  *lower = target_settings_state().volt_lower;
}

// ---- Coverage memory mode ----
int cov_mem_mode_get(int32_t* out) {
  *out = CallWvdi16EnvReadCovMemMode();
  return 0;
}

int cov_mem_mode_set(int32_t mode) {
  if (mode == 0 && emulator())
    if (int32_t r = CallWvdi16MemInitMirrorMemoryMap(); r != 0) return r;
  constexpr uint32_t bits = 0x02 | 0x04 | 0x20 | 0x40;
  for (int id : kCoverageCommands) menu_word_change(id, mode ? bits : 0, mode ? 0 : bits);
  return CallWvdi16EnvSetCovMemMode(mode);
}

int cov_mem_mode_default() {
  if (emulator() && model() == kModel328) return cov_mem_mode_set(1);
  if (DebInfoGetDebugType() == kDebugSimulator) return cov_mem_mode_set(CallWvdi16EnvReadCovMemMode() != 0 ? 1 : 0);
  return 0;
}

// ---- Automatic wait ----
int32_t autowait_for_clock(int32_t clock) {
  if (!emulator()) return 0;
  const bool chip80 = CallWvdiEnvGetChip() == kChip80;
  const int32_t l = chip80 ? 33 : 25;
  if (clock >= 1 && clock <= l) return chip80 ? 0 : 1;
  if (clock > l && clock <= 2 * l) return 1;
  if (clock > 2 * l && clock <= 4 * l) return 3;
  if (clock > 4 * l && clock <= 8 * l) return 7;
  return chip80 ? 15 : 7;
}

namespace {
int32_t table_position(int32_t value) {
  int32_t position = 5;
  for (int32_t i = 0; i < 5; ++i)
    if (kAutoWaitTable[i] == value) position = i;
  return position;
}
void note_sent(int32_t value) {
  target_settings_state().autowait_sent = value;
  target_settings_state().autowait_known = true;
}
}  // namespace

int autowait_default_set(int32_t value) {
  const int32_t r = CallWvdi16EnvSetDefaultAutoWait(table_position(value));
  if (r == 0) note_sent(value);
  return r;
}

int autowait_set(int32_t value) {
  const int32_t r = CallWvdi16EnvSetAutoWait(table_position(value));
  if (r == 0) note_sent(value);
  return r;
}

int autowait_apply_clock(int32_t clock) {
  // No clock known yet (the session opens before its set-up's frequency is
  // read): the longest wait of chip 80 has no place in model 336's table,
  // and the emulator keeps the wait it has until the frequency arrives.
  if (clock <= 0 && emulator()) return 0;
  const int r = autowait_set(autowait_for_clock(clock));
  if (r == 0) target_settings_state().setup_clock = clock;
  return r;
}

int autowait_from_setup() { return autowait_apply_clock(target_settings_state().setup_clock); }

int autowait_default_from_clock(int32_t clock) {
  autowait_default_set(autowait_for_clock(clock));
  return 0;
}

int autowait_get(int32_t* value) {
  *value = target_settings_state().autowait_known ? target_settings_state().autowait_sent : 0;
  return 0;
}

// ---- Plain settings ----
int clk_probe_init() { return CallWvdi16CPUSetClockExternalProbe(0); }
int clk_set_external_probe(int32_t value) { return CallWvdi16CPUSetClockExternalProbe(value); }
int clk_get_external_probe(int32_t* out) { return CallWvdi16CPUReadClockExternalProbe(out); }
int probe_read_data(uint8_t* out) { return CallWvdi16CPUReadDataExternalProbe(out); }
int res_default() { return emulator() ? CallWvdi16EnvSetResource(0) : 0; }
int res_set(int32_t value) { return CallWvdi16EnvSetResource(value); }
int res_get(int32_t* out) { return CallWvdi16EnvReadResource(out); }
int extpin_default() { return emulator() ? CallWvdi16EnvSetExtPin(0) : 0; }
int extpin_set(int32_t value) { return CallWvdi16EnvSetExtPin(value); }
int extpin_get(int32_t* out) { return CallWvdi16EnvReadExtPin(out); }
int busw_init() { return CallWvdiMemInitAccessBusWidth(); }
int busw_init2() { return CallWvdiMemInitAccessBusWidth2(); }
int busw_set2(const deb_addr_range* area, int32_t width) { return CallWvdiMemSetAccessBusWidth2(area, width); }
int busw_get2(int32_t n, deb_addr_range* area, int32_t* width) { return CallWvdiMemGetAccessBusWidth2(n, area, width); }
const uint32_t* busw_table() { return CallWvdiMemGetAccessWidthTbl(); }
int access_area_init() { return CallWvdiMemInitAccessArea(); }
int access_area_set(const uint32_t* a, const uint32_t* b) { return CallWvdiMemSetAccessArea(a, b); }
int eva_chip_get(uint32_t* out) { return CallWvdiInitGetEvaChipID(out); }
int eva_chip_is_new() {
  uint32_t id = 0;
  if (CallWvdiInitGetEvaChipID(&id) != 0) return 0;
  return id == kEvaChipNew[0] || id == kEvaChipNew[1] ? 1 : 0;
}

int tgt_word_bits_get() { return 16; }
int tgt_register_count() { return ArchInfoGetRegisterCount(); }
int tgt_kind_has_map() {
  const int32_t t = DebInfoGetDebugType();
  return t == kDebugEmulator || t == kDebugSimulator ? 1 : 0;
}
void mon_combination_version_set(uint32_t version) { target_settings_state().monitor_version = version; }
int mon_combination_version_old() { return ((target_settings_state().monitor_version >> 8) & 0xFFFF) < 0x101 ? 1 : 0; }

int tgt_map_changed(int32_t flag) { return flag == 0 ? brk_reapply_all() : 0; }
