/*
 * Keeps the engine's RAM checker settings and passes them on to the target. The setters work on
 * one shared state record, whose changed flag tells the window to refresh. Bit 0 of the FPGA
 * information decides whether the feature exists, and the calls that set up the target test it
 * first, mostly through refused. Switching the checker on or off also informs the execution
 * control through ramchk_notice. The last functions are independent of that state and turn sample
 * data into bytes and log lines.
 */
#include "debugger/engine/emulator/ram_checker.h"

#include <cstdio>
#include <iterator>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/host_services.h"

namespace {

inline constexpr uint32_t kErrParameter = 6;
inline constexpr uint32_t kErrNotThisFunction = 288;
inline constexpr int32_t kNotThisFunctionArgument = 4;
inline constexpr uint32_t kErrEventModeUnusable = 1050;
inline constexpr uint32_t kErrNeedsUsb = 300;
inline constexpr int32_t kCommunicationUsb = 2;
inline constexpr int32_t kModel328 = 328;
inline constexpr int32_t kEventModePerformance = 2;
inline constexpr int32_t kDefaultInterval = 0x9C3E;
// Bytes per area, indexed by the width code: code 0 is one byte, code 1 is two.
inline constexpr int32_t kAreaSizes[] = {1, 2};
inline constexpr int kGroupSize = 16;

RamCheckerState g_ramchk;

// An emulator whose capability bit is set has no RAM checker.
bool refused() {
  if ((CallWvdi16EnvReadFPGAInfo() & 1) == 0) return false;
  err_push_int(kErrNotThisFunction, kNotThisFunctionArgument);
  return true;
}

// Not the exact opposite of ramchk_mode_ok: when the event mode can't be read, both answer no.
bool performance_mode() {
  int32_t mode = 0;
  return evt_get_mode(&mode) == 0 && mode == kEventModePerformance;
}

}  // namespace

RamCheckerState& ramchk_state() { return g_ramchk; }

// The word is the execution controller's, reached through the host; a
// host without one leaves it with the engine.
void ramchk_notice(int32_t on) {
  // The host is looked up on each call, so one installed later is used from then on.
  const HostServices* host = installed_host_services();
  if (host && host->exec_thread_word) host->exec_thread_word(on ? 1 : 0);
  else exec_set_ram_checker_on(on);
}

// At every session start: an emulator without the feature keeps the
// settings and is told nothing, rather than an error each time.

int ramchk_init() {
  // The reset comes before the capability test, so the settings of the last session are dropped
  // for every emulator.
  g_ramchk = RamCheckerState{};
  g_ramchk.changed = 1;
  ramchk_notice(0);
  if (CallWvdi16EnvReadFPGAInfo() & 1) return 0;
  if (int r = CallWvdiRamChkInitialize(); r != 0) return r;
  // ramchk_enable and ramchk_set_interval reach the target, so they run only after it was
  // initialized and only when the feature can be used.
  if (ramchk_available()) {
    ramchk_enable(0);
    ramchk_set_interval(1);
  }
  g_ramchk.changed = 1;
  return 0;
}

// Needs USB, model 328 and a low byte above 2 in the second information word: 0x0103 passes,
// 0x0102 does not. The monitor information is read only once the first two hold.
int ramchk_option_enabled() {
  if (DebGetCommunicationKind() != kCommunicationUsb || CallWvdiEnvGetMonitorID() != kModel328) return 0;
  int32_t info[16] = {};
  if (CallWvdiInitReadMonInf(info) != 0) return 0;
  return (info[1] & 0xFF) > 2;
}

int ramchk_available() {
  return ramchk_option_enabled() && (CallWvdi16EnvReadFPGAInfo() & 1) == 0 && ramchk_max_channel() != 0;
}

int ramchk_mode_ok() {
  int32_t mode = 0;
  return evt_get_mode(&mode) == 0 && mode != kEventModePerformance;
}

// Mode 1, the default interval, is the only one taken; other intervals go through
// ramchk_set_interval_value.
int ramchk_set_interval(int32_t mode) {
  if (mode != 1) return -1;
  return ramchk_set_interval_value(kDefaultInterval);
}

int ramchk_set_interval_value(int32_t value) {
  if (refused()) return -1;
  g_ramchk.interval_set = 1;
  g_ramchk.interval = value;
  g_ramchk.changed = 1;
  return CallWvdiRamChkSetInterval(value);
}

int32_t ramchk_get_interval_mode() { return g_ramchk.interval_set; }
int32_t ramchk_get_interval_value() { return g_ramchk.interval; }

int ramchk_set_area(int32_t channel, const deb_addr* address, int32_t width) {
  if (refused()) return -1;
  if (width < 0 || width >= static_cast<int32_t>(std::size(kAreaSizes))) return err_push(kErrParameter);
  // Computed in 64 bits so that the sum can't wrap. Address 0xFFFFFF is accepted with width code
  // 0, but with code 1 the end is 0x1000000 and the area is refused.
  const uint64_t end = static_cast<uint64_t>(address->address) + static_cast<uint64_t>(kAreaSizes[width]) - 1;
  if (end > 0xFFFFFF) return err_push(kErrParameter);
  g_ramchk.changed = 1;
  // The target receives the width code, not the number of bytes.
  return CallWvdiRamChkSetAddr(channel, address, width);
}

int ramchk_get_area(int32_t channel, deb_addr* address, int32_t* width) {
  if (refused()) return -1;
  return CallWvdiRamChkGetAddr(channel, address, width);
}

int ramchk_cancel_area(int32_t channel) {
  if (refused()) return -1;
  g_ramchk.changed = 1;
  return CallWvdiRamChkCancelAddr(channel);
}

int ramchk_enable(int32_t on) {
  if (refused()) return -1;
  g_ramchk.changed = 1;
  // Switching off comes before the mode and connection tests, so it works in performance mode and
  // without USB too.
  if (!on) {
    g_ramchk.enabled = 0;
    ramchk_notice(0);
    return CallWvdiRamChkDisable();
  }
  if (performance_mode()) return err_push(kErrEventModeUnusable);
  if (DebGetCommunicationKind() != kCommunicationUsb) return err_push(kErrNeedsUsb);
  g_ramchk.enabled = 1;
  ramchk_notice(1);
  return CallWvdiRamChkEnable();
}

int32_t ramchk_is_enabled() { return g_ramchk.enabled; }

void ramchk_set_format(int32_t format) {
  g_ramchk.log_format = format;
  g_ramchk.changed = 1;
}
int32_t ramchk_get_format() { return g_ramchk.log_format; }
void ramchk_set_log_name(const char* name) {
  g_ramchk.log_name = name ? name : "";
  g_ramchk.changed = 1;
}
// The pointer is into the shared state and holds only until the name is set again or ramchk_init
// runs.
const char* ramchk_get_log_name() { return g_ramchk.log_name.c_str(); }

int32_t ramchk_max_channel() { return (CallWvdi16EnvReadFPGAInfo() & 1) ? 0 : CallWvdiRamChkGetMaxChannel(); }

// Answers -1 without pushing an error, unlike the calls that use refused.
int ramchk_get_data(uint8_t* buffer, int32_t* length) {
  if (CallWvdi16EnvReadFPGAInfo() & 1) return -1;
  return CallWvdiRamChkGetData(buffer, length);
}

int ramchk_changed() { return g_ramchk.changed ? 1 : 0; }
void ramchk_clear_changed() { g_ramchk.changed = 0; }

int ramchk_set_overwrite(int32_t mode) {
  if (mode != 0 && mode != 1) return -1;
  g_ramchk.overwrite = mode;
  return 0;
}

void ramchk_set_bits(const char* text) {
  // The second character is read only when the first is not the end of the text.
  const bool two = text && text[0] && text[1];
  g_ramchk.bits[0] = two ? text[0] : '0';
  g_ramchk.bits[1] = two ? text[1] : '1';
}

void ramchk_copy16(uint8_t* out, const uint8_t* in, int32_t flags) {
  const bool swap = flags & 1;
  // Both bytes are read before either is written, so out and in may be the same buffer. With bit 0
  // of flags set, 12 34 becomes 34 12.
  const uint8_t a = in[0], b = in[1];
  out[0] = swap ? b : a;
  out[1] = swap ? a : b;
}

void ramchk_log_line(uint8_t sample, const uint16_t* header, const uint16_t* values, uint16_t counter, int index,
                     char* buffer, size_t size) {
  // Keeps the index within one group of 16, so 18 is treated as 2. It picks both the bit of the
  // first header word and the same place in each of the five groups: index 3 reads the words 3,
  // 19, 35, 51 and 67, so values must hold 80 words.
  index &= kGroupSize - 1;
  const unsigned bit = (header[0] >> (index & 15)) & 1;
  std::snprintf(buffer, size, "%02X,%02X,%04X,%02X,%04X,%04X,%04X,%04X,%04X", bit, header[1], counter, sample,
                values[index], values[index + kGroupSize], values[index + 2 * kGroupSize],
                values[index + 3 * kGroupSize], values[index + 4 * kGroupSize]);
}

void ramchk_log_line_short(uint8_t sample, const uint16_t* values, int index, char* buffer, size_t size) {
  index &= kGroupSize - 1;
  std::snprintf(buffer, size, "%02X,%04X,%04X,%04X,%04X,%04X", sample, values[index], values[index + kGroupSize],
                values[index + 2 * kGroupSize], values[index + 3 * kGroupSize], values[index + 4 * kGroupSize]);
}
