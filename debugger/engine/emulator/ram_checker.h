// The RAM checker of the emulators: the engine's settings, whether the
// feature can be used, the settings sent to the target and the lines of
// its log file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "targets/iface/records.h"

struct RamCheckerState {
  int32_t enabled = 0;
  int32_t interval_set = 1;
  int32_t interval = 0x9C3E;
  int32_t monitor_interval = 100;
  int32_t overwrite = 0;
  std::string log_name;
  int32_t log_format = 0;  // 0 MERIDAX, 1 csv
  int32_t dump = 0;
  int32_t file_limit = 0;
  char bits[2] = {'0', '1'};
  int32_t changed = 0;
};
RamCheckerState& ramchk_state();

// Tells the execution control whether the RAM checker runs.
void ramchk_notice(int32_t on);
int ramchk_init();
int ramchk_available();
int ramchk_option_enabled();
int ramchk_mode_ok();
int ramchk_set_interval(int32_t mode);
int ramchk_set_interval_value(int32_t value);
int32_t ramchk_get_interval_mode();
int32_t ramchk_get_interval_value();
// 6 (pushed) for a width index other than 0 and 1 or an area past
// 0xFFFFFF.
int ramchk_set_area(int32_t channel, const deb_addr* address, int32_t width);
int ramchk_get_area(int32_t channel, deb_addr* address, int32_t* width);
int ramchk_cancel_area(int32_t channel);
int ramchk_enable(int32_t on);
int32_t ramchk_is_enabled();
void ramchk_set_format(int32_t format);
int32_t ramchk_get_format();
void ramchk_set_log_name(const char* name);
const char* ramchk_get_log_name();
int32_t ramchk_max_channel();
int ramchk_get_data(uint8_t* buffer, int32_t* length);
int ramchk_set_overwrite(int32_t mode);
// Whether a setting changed since the last window refresh; the core
// clears it after the refresh.
int ramchk_changed();
void ramchk_clear_changed();
// A text of two characters or more gives the first two, else "01".
void ramchk_set_bits(const char* text);
void ramchk_copy16(uint8_t* out, const uint8_t* in, int32_t flags);
// The log lines; values: five groups of 16 words, one a channel.
void ramchk_log_line(uint8_t sample, const uint16_t* header, const uint16_t* values, uint16_t counter, int index,
                     char* buffer, size_t size);
void ramchk_log_line_short(uint8_t sample, const uint16_t* values, int index, char* buffer, size_t size);
