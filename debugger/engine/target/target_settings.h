// The emulator settings the set-up sheets, the emulator-feature commands
// and the session start read and change: the external-probe clock, the
// break map, the real-time memory monitor, the power-on debug, the watch
// voltages, the coverage memory mode, the automatic wait, resources,
// external pins, access bus widths and the chip identifiers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "targets/iface/records.h"

inline constexpr double kVoltUpperDefault = 5.75, kVoltLowerDefault = 2.0;

struct TargetSettingsState {
  int32_t power_on = -1;  // -1: unavailable
  double volt_upper = kVoltUpperDefault;
  double volt_lower = kVoltLowerDefault;
  uint32_t monitor_version = 0;
  int32_t setup_clock = 0;     // the session set-up's clock
  int32_t autowait_sent = 0;   // the table value last sent
  bool autowait_known = false;
  int32_t realtime_display = 0;  // the monitoring set-up's choice for the real-time memory window
};
TargetSettingsState& target_settings_state();

inline constexpr int32_t kAutoWaitTable[] = {0, 1, 3, 7, 15};
static_assert(std::size(kAutoWaitTable) == 5);

// Break map.
inline constexpr const char* kBrkmapNames[] = {"DEBUG1", "DEBUG2", "DEBUG3", "DEBUG4"};
inline constexpr const char* kBrkmapAttributes[] = {"           ", "/READ      ", "/WRITE     ", "/READ/WRITE",
                                                    "/CODE      "};
static_assert(std::size(kBrkmapAttributes) == 5);
inline constexpr int kBrkmapTableAreas = 4;
int brkmap_count();
int brkmap_get(WvdiMapRecord* area, int32_t number);
int brkmap_set(const WvdiMapRecord* area, int32_t number);
int brkmap_init();
void brkmap_header(char* out, size_t size);
void brkmap_line(int32_t number, const WvdiMapRecord* area, char* out, size_t size);

// Real-time memory monitor.
inline constexpr const char* kRtmemNames[] = {"AREA1", "AREA2"};
int rtmem_area_count();
int rtmem_map_set(const deb_addr* area, int32_t number);
int rtmem_map_read(deb_addr* area, int32_t number);
int rtmem_map_init();
void rtmem_header(char* out, size_t size);
void rtmem_line(int32_t number, const deb_addr* area, char* out, size_t size);
// The real-time memory display: whether it takes part in the runs (the
// monitoring set-up's choice, which counts only on the emulator that has
// the real-time monitor, model 328), and whether a go has nothing for it
// to follow (neither area set; an area whose start cannot be read counts
// as set, its messages dropped).
void rtmem_display_set(int on);
int rtmem_display_flag();
int rtmem_no_display();

// Power-on debug.
int pwron_dbg_clear();
int pwron_dbg_set(int32_t mode);
// The mode; 0 also where the target has no power-on debugging.
int32_t power_on_debug_get();
// 1 when the target has power-on debugging, 0 when it has none.
int pwron_dbg_available();
// The target at hand has none (a session's end: the next target's set-up
// says whether it has any).
void pwron_dbg_withdraw();

// Voltages.
uint8_t volt_code(double volts);
int volt_user_read(int32_t* out);
int volt_watch_set(double volts);
int volt_watch_range_set(double upper, double lower);
int volt_watch_apply();
void volt_upper_set(double volts);
void volt_lower_set(double volts);
double volt_lower_get();
void volt_limits_get(double* upper, double* lower);

// Coverage memory mode.
int cov_mem_mode_get(int32_t* out);
int cov_mem_mode_set(int32_t mode);
int cov_mem_mode_default();

// Automatic wait.
int32_t autowait_for_clock(int32_t clock);
int autowait_default_set(int32_t value);
int autowait_set(int32_t value);
int autowait_apply_clock(int32_t clock);
int autowait_from_setup();
int autowait_default_from_clock(int32_t clock);
// The table value last sent; 0 before any.
int autowait_get(int32_t* value);

// Plain settings.
int clk_probe_init();
int clk_set_external_probe(int32_t value);
int clk_get_external_probe(int32_t* out);
int probe_read_data(uint8_t* out);
int res_default();
int res_set(int32_t value);
int res_get(int32_t* out);
int extpin_default();
int extpin_set(int32_t value);
int extpin_get(int32_t* out);
int busw_init();
int busw_init2();
int busw_set2(const deb_addr_range* area, int32_t width);
int busw_get2(int32_t n, deb_addr_range* area, int32_t* width);
const uint32_t* busw_table();
int access_area_init();
int access_area_set(const uint32_t* a, const uint32_t* b);
int eva_chip_get(uint32_t* out);
int eva_chip_is_new();

int tgt_word_bits_get();
int tgt_register_count();
int tgt_kind_has_map();
void mon_combination_version_set(uint32_t version);
int mon_combination_version_old();
int tgt_map_changed(int32_t flag);

