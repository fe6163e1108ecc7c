// All the state of the emulator target in one object: the interface
// layer's part, the session, execution, the CPU settings and the map, the
// breaks and the break map's areas, the real-time monitor and the mirror
// map, and the environment settings. Constant-initialised, so nothing
// runs when the module is loaded.
#pragma once

#include <cstdint>

#include "targets/emu/map_model.h"
#include "targets/emu/records.h"
#include "targets/iface/layer_state.h"

namespace emu {

// The emulator Wd513e2 serves, as its monitor environment names it (each
// module's own is its profile's).
inline constexpr int32_t kEmulatorCode = 328;
// The environment's native-check word when the check is on.
inline constexpr int32_t kNativeCheckOn = 2;

struct SessionState {
  bool open = false;
  bool mon_info_valid = false;
  MonInfoRecord mon_info{};
  int32_t timeout = 0;
  int32_t verify = 0;
  int32_t probe_first = 0;
  int32_t probe_second = 0;
  bool unit_variant = false;
  uint8_t fpga_info = 0;
};

struct ExecState {
  int32_t interrupt_setting[2] = {1, 1};  // of a go, of a step
  int32_t status_serial = -1;
  int32_t step_range_mode = 1;
  int32_t exec_mode = 2;
  int32_t skip_intp = 0;
  bool executing = false;
  bool stepping = false;
  uint32_t run_counter = 0;
  uint32_t reset_counter = 0;
  bool watchdog = true;
  WvdiExecStatus cached{};
};

struct CpuSettings {
  CpuMemConfig config{};
  uint32_t io_max = 0xBF;
  uint32_t in_ram_end = kNoAddress;
  bool single_chip = false;
  int32_t dynamic_bus = 1;
  int32_t ice_speed = 0;
};

inline constexpr int kComparators = 2;
inline constexpr int kDataBreaks = 6;

struct Comparator {
  bool in_use = false;
  int32_t kind = 0;
  uint16_t number = 0;
  uint32_t address = 0;
};

struct DataBreakEntry {
  bool in_use = false;
  uint32_t address = 0;
};

// The four areas of the coverage unit, which the break map reads.
struct CoverageAreas {
  uint32_t start[4] = {};
  uint32_t end[4] = {};
  uint8_t active = 0;  // bit n - 1 for area n
  bool measuring = false;
  int32_t memory_mode = 0;
};

struct BreakMapRecord {
  deb_addr start;
  uint32_t end;
  int32_t attribute;
  int32_t further[2];
};
static_assert(sizeof(BreakMapRecord) == 28);

struct BreakState {
  Comparator comparator[kComparators];
  DataBreakEntry data[kDataBreaks];  // the list by its numbers 1-6
  int data_count = 0;
  // Ordinary hardware breaks the emulator keeps by number because they
  // lie outside the member's break map, by list number 1-6.
  DataBreakEntry hard[kDataBreaks];
  int hard_count = 0;
  BreakMapRecord map[4]{};
};

inline constexpr int kWindows = 2;
inline constexpr int kWindowBytes = 256;
inline constexpr int kMirrorAreas = 16;

struct RealtimeWindow {
  deb_addr start{0xFFFFFFFF, 0, 0};
  uint32_t end = 0xFFFFFFFF;
  int32_t attribute = 3;
  uint8_t shadow[kWindowBytes] = {};
  uint8_t valid[kWindowBytes / 8] = {};
  uint8_t changed[kWindowBytes / 8] = {};
};

struct MirrorArea {
  uint32_t start;
  uint32_t words[2];
  uint32_t end;
};
static_assert(sizeof(MirrorArea) == 16);

struct RealtimeState {
  RealtimeWindow window[kWindows];
  bool read_flag = false;
  bool keep_flag = false;
  MirrorArea mirror[kMirrorAreas] = {{0, {0, 0}, 0xFFFF}};
  int mirror_count = 1;
};

inline constexpr int kArchFileNameSize = 260;

struct EnvironmentState {
  int32_t run_mode = 0;
  int32_t native_check = 2;  // kNativeCheckOn or 0
  int32_t timer_scale = 2;
  int32_t clock_probe = 0;
  uint8_t watch_volt = 0x4D;
  int32_t power_on_debug = 0;
  int32_t step_mode = 0;
  char arch_file[kArchFileNameSize] = {};
};

// The words the session and the stop handling clear or hand on to the
// event, trace and RAM-checker units.
struct UnitWords {
  int32_t event_table[3] = {};
  int32_t event_mode = 0;
  int32_t trace_effective = 0;
  uint16_t ram_check_channels = 0;
};

struct Target {
  wvdi::LayerState layer{};
  int32_t chip = 0;
  SessionState session{};
  ExecState exec{};
  CpuSettings cpu{};
  MapModel map{};
  BreakState breaks{};
  CoverageAreas coverage{};
  RealtimeState realtime{};
  EnvironmentState env{};
  UnitWords units{};
};

extern constinit Target g_target;
inline Target& target() { return g_target; }

// The map's checks as the current settings make them.
MapContext map_context();

}  // namespace emu
