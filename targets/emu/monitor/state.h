// All the state of the ROM-monitor target in one object: the interface
// layer's part, the session, the run and its cached stop report, the
// stepping decoder's scratch and the monitor's four break slots.
// Constant-initialised, so nothing runs when the module is loaded.
#pragma once

#include <cstdint>

#include "targets/emu/records.h"
#include "targets/iface/layer_state.h"

namespace mon {

inline constexpr int kBreakSlots = 4;
inline constexpr int kArchFileNameSize = 260;

struct BreakSlot {
  bool in_use = false;
  int32_t kind = 0;
  uint16_t number = 0;
  uint32_t address = 0;
};

struct RunState {
  uint32_t go_count = 0;
  bool pending = false;
  WvdiExecStatus cached{};
  int64_t key = -1;  // the go count the cached report was read at
  int32_t step_range = 0;
  int32_t skip_interrupt = 0;
};

// What one decode of the instruction at PC carries from step to step.
struct DecoderScratch {
  bool has_target = false;
  int32_t bank_override = 0;  // a register code; 0 none
  bool common_bank = false;
  bool far_interrupt = false;
};

struct Target {
  wvdi::LayerState layer{};
  int32_t chip = 0;
  bool session_open = false;
  emu::MonInfoRecord mon_info{};
  int32_t timeout = 0;
  RunState run{};
  DecoderScratch decoder{};
  BreakSlot slots[kBreakSlots]{};
  char arch_file[kArchFileNameSize] = {};
};

extern constinit Target g_target;
inline Target& target() { return g_target; }

// The monitor's register codes: the fifteen values of command 0x04 in
// order, by the debugger's register numbers.
int register_code(int32_t number);

// The reads and the break slots the stepping decoder uses.
int read_register(int32_t number, uint32_t* value);
// count elements of size index 0-2 at address into out (little-endian);
// 0 or the failure.
int read_memory(uint32_t address, int32_t size, uint16_t* count, uint8_t* out);
int set_slot_break(int32_t kind, uint16_t number, uint32_t address);
int cancel_slot_breaks(int32_t kind);

// The monitor's stop report read once without a record, as the open and
// the initialise do.
int read_status(WvdiExecStatus* out);

// The instruction-length tables of the stepping decoder.
int first_byte_entry(uint8_t b);
int second_byte_length(int table, uint8_t s);
// The length of the instruction these bytes begin (0: undefined).
int instruction_length(const uint8_t* bytes);

// Plants the temporary step breaks behind the instruction at pc.
int plant_step_breaks(uint32_t pc);

}  // namespace mon
