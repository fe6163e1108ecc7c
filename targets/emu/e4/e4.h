// What the EQ7098 model's areas share inside its module.
#pragma once

#include <cstdint>

#include "targets/emu/command.h"
#include "targets/emu/e4/breaks.h"
#include "targets/emu/e4/memory_commands.h"
#include "targets/emu/records.h"

namespace emu::e4 {

// The emulator code of the model behind the EQ7098 adapter, its one chip
// code's selector byte and its USB product id.
inline constexpr int32_t kEmulatorCode = 336;
inline constexpr uint8_t kSelector = 0x50;
inline constexpr int kUsbProductId = 0x2002;
inline constexpr int32_t kRomAccess = 5;

// What this model keeps beside the layer's state.
struct E4State {
  RomAreas rom{};
  int32_t rom_access = kRomAccess;
  int32_t reset_vector[2] = {};
  int32_t guard = 0;
  // A stop by the trace (cause 8): the next run clears the trace first.
  bool trace_stop = false;
  uint32_t eva_chip_id = 0;
  bool external_trace_board = false;
  // The four settings the emulator takes together (command 0x18).
  uint8_t wait = 2;
  uint8_t resource = 0;
  uint8_t watchdog = 4;
  uint8_t ext_pin = 0;
  // The trace frames read so far are still the emulator's.
  bool trace_cached = false;
  // A frame was taken from the trace read cache since it was emptied.
  bool trace_data_read = false;
  Comparator comparator[kComparatorSlots]{};
  // Performance-trigger table: {start, end} words of the four sections'
  // pairs, set by a trigger and never cleared.
  uint32_t pfm_triggers[4][2] = {};
  // The run-mode flag (0: run mode 1), the trigger mode, the watch
  // voltages of the adapter and the coverage memory mode, kept.
  int32_t run_mode_flag = 0;
  int32_t trigger_mode = 0;
  int32_t trigger_find_logic = 0;
  uint8_t watch_volt[2] = {};
  int32_t cov_mem_mode = 0;
  // The trace settings the trace-mode command (0x60) carries.
  int32_t buffer_full_mode = 0;
  int32_t trace_control = 2;
  int32_t trace_event_mode = 0;
  int32_t buffer_full_trace_mode = 0;
};
E4State& state();

// Bytes of target memory read through the model's read command, cut at
// the bus-width areas; 0 or -1 with the reasons pushed.
int read_target_bytes(uint32_t address, uint8_t* out, int count);

// The layer's commands carry this model's selector where they carry one.
inline Command command(uint8_t code, int length) { return Command(code, kSelector, length); }
inline Command plain(uint8_t code, int length) { return Command(code, 0x00, length); }

// The combined settings (0x18) set to their initial values and sent.
int send_initial_settings();
// The execution status read (0x40) into the layer's cache; out may be
// null (the read of the initialisation).
int read_status(WvdiExecStatus* out);
// The trace read cache emptied: a run writes a new trace.
void clear_trace_cache();
// The trace-mode command (0x60) with the settings as given; the run
// mode travels in it.
int send_trace_mode(int32_t buffer_full, int32_t control, int32_t event_mode, int32_t full_trace);
// Before a run: a trace stopped by the trace is cleared (0x61).
int clear_stopped_trace();

}  // namespace emu::e4
